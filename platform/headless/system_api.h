// Headless process and user services: module file names, the process heap, the regional
// decimal separator and message boxes, each with a setting or a record that tests reach
// through headless::.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/types.h"

using LCID = DWORD;
using LCTYPE = DWORD;
constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCTYPE LOCALE_SDECIMAL = 0x0000000E;

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
HANDLE GetProcessHeap();
LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes);
BOOL HeapFree(HANDLE heap, DWORD flags, LPVOID memory);
int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR buffer, int size);
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

namespace headless {

// A module with this host path (its Windows form is what GetModuleFileNameA gives).
HMODULE AddModule(const std::string& hostPath);
void SetDecimalSeparator(char separator);
// A test's moment of short memory: after `allocations` more blocks from HeapAlloc, the next
// one is refused, once; a negative value refuses none.
void FailOneAllocationAfter(long long allocations);

struct MessageBoxCall {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};
// Every box asked for, in order; the answer comes from the handler, IDOK without one.
const std::vector<MessageBoxCall>& MessageBoxes();
void SetMessageBoxHandler(std::function<int(const MessageBoxCall&)> handler);
void ClearMessageBoxes();

}  // namespace headless
