#include "platform/headless/shell_api.h"

namespace {

struct ShellState {
  std::vector<headless::ShellExecuteCall> calls;
  std::function<std::intptr_t(const headless::ShellExecuteCall&)> handler;
};

ShellState& state() {
  static ShellState s;
  return s;
}

}  // namespace

HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show) {
  auto& s = state();
  s.calls.push_back({owner, operation ? operation : "", file ? file : "", parameters != nullptr, directory != nullptr, show});
  std::intptr_t answer = s.handler ? s.handler(s.calls.back()) : 42;
  return reinterpret_cast<HINSTANCE>(answer);
}

namespace headless {

const std::vector<ShellExecuteCall>& ShellExecuteCalls() { return state().calls; }
void SetShellExecuteHandler(std::function<std::intptr_t(const ShellExecuteCall&)> handler) {
  state().handler = std::move(handler);
}
void ClearShellExecuteCalls() { state().calls.clear(); }

}  // namespace headless
