/*
 * Answers module, heap, locale and message box calls from one static state that the headless::
 * functions fill. AddModule must run before GetModuleFileNameA can name a module, since the handle
 * is a position in the module list. Heap blocks come straight from malloc, with one countdown that
 * can refuse a block.
 */
#include "platform/headless/system_api.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/headless/file_api.h"

namespace {

struct SystemState {
  std::vector<std::string> modules;
  char decimalSeparator = '.';
  long long allocationsBeforeFailure = -1;
  std::vector<headless::MessageBoxCall> boxes;
  std::function<int(const headless::MessageBoxCall&)> boxHandler;
};

SystemState& state() {
  static SystemState s;
  return s;
}

// Copies like the Win32 text getters: cut to the buffer, always terminated.
DWORD copyText(const std::string& text, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  // One byte is kept for the terminator: "abcdef" into 4 bytes gives "abc" and returns 3.
  DWORD n = std::min<DWORD>(static_cast<DWORD>(text.size()), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return n;
}

}  // namespace

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  auto index = reinterpret_cast<std::uintptr_t>(module);
  auto& modules = state().modules;
  // Handles count from 1, so handle 1 reads modules[0] and a null handle is refused.
  if (index == 0 || index > modules.size()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return copyText(headless::WindowsPath(modules[index - 1]), buffer, size);
}

// One heap, the C library's; its handle only has to be distinct from no handle.
HANDLE GetProcessHeap() { return &state(); }

LPVOID HeapAlloc(HANDLE, DWORD, SIZE_T bytes) {
  long long& left = state().allocationsBeforeFailure;
  // Set to 2, the counter lets two blocks through (2 to 1, 1 to 0); the third sees 0, is refused
  // and leaves -1, which switches the countdown off.
  if (left >= 0 && left-- == 0) return nullptr;
  return std::malloc(bytes);
}

BOOL HeapFree(HANDLE, DWORD, LPVOID memory) {
  std::free(memory);
  return TRUE;
}

int GetLocaleInfoA(LCID, LCTYPE type, LPSTR buffer, int size) {
  if (type != LOCALE_SDECIMAL) return 0;
  std::string text(1, state().decimalSeparator);
  // Size 0 asks for the room needed, here 2: the separator and its terminator. A buffer of 1 gets
  // 0 and is left untouched.
  if (size == 0) return static_cast<int>(text.size() + 1);
  return size < 2 ? 0 : static_cast<int>(copyText(text, buffer, static_cast<DWORD>(size)) + 1);
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  auto& s = state();
  s.boxes.push_back({owner, text ? text : "", caption ? caption : "", type});
  return s.boxHandler ? s.boxHandler(s.boxes.back()) : IDOK;
}

namespace headless {

HMODULE AddModule(const std::string& hostPath) {
  auto& modules = state().modules;
  modules.push_back(hostPath);
  return reinterpret_cast<HMODULE>(static_cast<std::uintptr_t>(modules.size()));
}

void SetDecimalSeparator(char separator) { state().decimalSeparator = separator; }
void FailOneAllocationAfter(long long allocations) { state().allocationsBeforeFailure = allocations; }

const std::vector<MessageBoxCall>& MessageBoxes() { return state().boxes; }
void SetMessageBoxHandler(std::function<int(const MessageBoxCall&)> handler) { state().boxHandler = std::move(handler); }
void ClearMessageBoxes() { state().boxes.clear(); }

}  // namespace headless
