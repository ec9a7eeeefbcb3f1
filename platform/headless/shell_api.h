// Headless shell: ShellExecuteA records what was asked to be opened and answers from a
// hook that a test can set (by default the success value 42, above 32 as the shell's).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/types.h"

HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show);

namespace headless {

struct ShellExecuteCall {
  HWND owner;
  std::string operation, file;
  bool hasParameters, hasDirectory;
  int show;
};
const std::vector<ShellExecuteCall>& ShellExecuteCalls();
void SetShellExecuteHandler(std::function<std::intptr_t(const ShellExecuteCall&)> handler);
void ClearShellExecuteCalls();

}  // namespace headless
