// The player's window-message interface as the plug-in uses it: message ids sent as
// WM_USER with the id in lParam, and the state record of the embedded skinned frame.
#pragma once

#include <cstddef>

#include "host/vis.h"

constexpr LPARAM IPC_ISPLAYING = 104;
constexpr LPARAM IPC_GETLISTPOS = 125;
constexpr LPARAM IPC_GETINFO = 126;
constexpr LPARAM IPC_GETPLAYLISTFILE = 211;
constexpr LPARAM IPC_GETPLAYLISTTITLE = 212;
constexpr LPARAM IPC_GET_EMBEDIF = 505;
constexpr LPARAM IPC_SETVISWND = 611;

struct embedWindowState {
  HWND me;
  int flags;
  RECT r;
  void* user_ptr;
  int extra_data[64];
};

// The player's function that creates an embedded skinned frame (the answer to 505).
using EmbedWindowFunc = HWND(VIS_CDECL*)(embedWindowState*);

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(embedWindowState) == 284, "embed state record");
static_assert(offsetof(embedWindowState, flags) == 4);
static_assert(offsetof(embedWindowState, r) == 8);
static_assert(offsetof(embedWindowState, user_ptr) == 24);
static_assert(offsetof(embedWindowState, extra_data) == 28);
#endif
