// Errors raised inside the dialog's handlers. The dialog's event dispatch catches them
// as std::exception and shows their text; the handler that raised one ends there.
#pragma once

#include <stdexcept>
#include <string>

// Codes of the run-time library's input/output result.
constexpr int kInOutEndOfFile = 100;
constexpr int kInOutDiskFull = 101;
constexpr int kInOutFileNotOpen = 103;

// An input/output error with its code: the run-time library's text for the codes that
// have one of their own, "I/O error %d" for the others.
class EInOutError : public std::runtime_error {
 public:
  explicit EInOutError(int code) : std::runtime_error(InOutErrorText(code)), ErrorCode(code) {}
  static std::string InOutErrorText(int code);
  const int ErrorCode;
};
