// The player's visualisation plug-in records and callback types. The player reads and
// writes these records in place, so on the 32-bit build every offset is fixed and checked.
#pragma once

#include <cstddef>

#include "platform/platform.h"

#ifdef _WIN32
// The callbacks cross from one binary into another, so both sides must agree on who clears the
// stack. With another convention on the 32-bit build, each call through these pointers would leave
// the stack pointer wrong.
#define VIS_CDECL __cdecl
#else
#define VIS_CDECL
#endif

constexpr int VIS_HDRVER = 0x101;
constexpr int VIS_BINS = 576;
constexpr int VIS_CHANNELS = 2;

struct winampVisModule;

using VisConfigFunc = void(VIS_CDECL*)(winampVisModule*);
using VisInitFunc = int(VIS_CDECL*)(winampVisModule*);
using VisRenderFunc = int(VIS_CDECL*)(winampVisModule*);
using VisQuitFunc = void(VIS_CDECL*)(winampVisModule*);
using VisGetModuleFunc = winampVisModule*(VIS_CDECL*)(int);

// The order and width of the fields are the contract here, so a field added, moved or retyped
// shifts everything behind it for the other side.
struct winampVisModule {
  char* description;
  HWND hwndParent;
  HINSTANCE hDllInstance;
  int sRate;
  int nCh;
  int latencyMs;
  int delayMs;
  int spectrumNch;
  int waveformNch;
  // Each channel fills its 576 bytes before the next begins, so one array takes 2 * 576 = 1152
  // bytes. That puts waveformData at 36 + 1152 = 1188 and Config at 1188 + 1152 = 2340.
  unsigned char spectrumData[VIS_CHANNELS][VIS_BINS];
  unsigned char waveformData[VIS_CHANNELS][VIS_BINS];
  VisConfigFunc Config;
  VisInitFunc Init;
  VisRenderFunc Render;
  VisQuitFunc Quit;
  void* userData;
};

struct winampVisHeader {
  int version;
  char* description;
  VisGetModuleFunc getModule;
};

using VisGetHeaderFunc = winampVisHeader*(VIS_CDECL*)();

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(winampVisHeader) == 12, "header record");
static_assert(offsetof(winampVisHeader, description) == 4);
static_assert(offsetof(winampVisHeader, getModule) == 8);
// The five pointers after the sample arrays take 20 bytes: 2340 + 20 = 2360. Wider pointers would
// move these offsets, so the checks are compiled for 32-bit Windows alone.
static_assert(sizeof(winampVisModule) == 2360, "module record");
static_assert(offsetof(winampVisModule, hwndParent) == 4);
static_assert(offsetof(winampVisModule, hDllInstance) == 8);
static_assert(offsetof(winampVisModule, sRate) == 12);
static_assert(offsetof(winampVisModule, nCh) == 16);
static_assert(offsetof(winampVisModule, latencyMs) == 20);
static_assert(offsetof(winampVisModule, delayMs) == 24);
static_assert(offsetof(winampVisModule, spectrumNch) == 28);
static_assert(offsetof(winampVisModule, waveformNch) == 32);
static_assert(offsetof(winampVisModule, spectrumData) == 36);
static_assert(offsetof(winampVisModule, waveformData) == 1188);
static_assert(offsetof(winampVisModule, Config) == 2340);
static_assert(offsetof(winampVisModule, Init) == 2344);
static_assert(offsetof(winampVisModule, Render) == 2348);
static_assert(offsetof(winampVisModule, Quit) == 2352);
static_assert(offsetof(winampVisModule, userData) == 2356);
#endif
