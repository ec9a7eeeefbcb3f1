// TFileWriter: one output file written through a large buffer of ours over CreateFileA,
// WriteFile and CloseHandle. It remembers the first failure (a file that cannot be
// created, a full disk, a write to a file that is not open): from then on every write
// is refused and reports it, so a caller can end its work at once and cleanly. The log
// owns one writer per output file, from the start of a log to its end.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"

class TFileWriter {
 public:
  TFileWriter() = default;
  ~TFileWriter();
  TFileWriter(const TFileWriter&) = delete;
  TFileWriter& operator=(const TFileWriter&) = delete;

  bool Create(const std::string& name);
  bool Write(std::string_view text);
  // Room for at most `size` bytes written in place; Commit then keeps the first `used`.
  // Null once the writer has failed.
  char* Reserve(std::size_t size);
  void Commit(std::size_t used);
  bool Flush();
  bool Close();

  bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
  bool Failed() const { return failed_; }

  static constexpr std::size_t kBufferSize = 256 * 1024;

 private:
  bool fail();

  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};
