#include "core/life_cycle.h"

#include <algorithm>
#include <cmath>

#include "core/analysis.h"
#include "core/display_window.h"
#include "core/log.h"
#include "core/player_messages.h"
#include "core/settings.h"
#include "core/vis_kestrun.h"

winampVisModule* ActiveModule = nullptr;
std::unique_ptr<TPlotter> Plotter;

namespace {

void startOrClear(winampVisModule* module) {
  if (!StartLogging(module)) StopLogging(module);
}

bool createRenderer() {
  Plotter = TPlotter::Create(LiveSettings.Width, LiveSettings.Height);
  if (!Plotter) return false;
  Plotter->SetBandCount(LiveSettings.NBands);
  HDC screen = GetDC(nullptr);
  if (screen) Plotter->SetColorDepth(GetDeviceCaps(screen, BITSPIXEL));
  ReleaseDC(nullptr, screen);
  return true;
}

void freeRenderer() { Plotter.reset(); }

// A failed Init gives back what it had obtained, and the frame of an Init that no Quit
// followed, so that no window outlives the plug-in and a later Init starts clean.
int failInit(winampVisModule* module, HWND earlierFrame, const char* text, UINT style) {
  MessageBoxA(module->hwndParent, text, "Error", style);
  DestroyDisplayWindow(module);
  if (earlierFrame && earlierFrame != EmbedState.me) DestroyWindow(earlierFrame);
  EmbedState.me = nullptr;
  UnregisterDisplayClass(module);
  freeRenderer();
  return 1;
}

// A log still open from an earlier Init ends first, as at Quit, with the settings it began
// with; so a failing Init leaves no log open either.
int init(winampVisModule* module) {
  ActiveModule = module;
  StopLogging(module);
  // Only a running plug-in has a renderer, and then the frame is its own.
  const HWND earlierFrame = Plotter ? EmbedState.me : nullptr;
  LoadSettings(module);
  // Only when memory is exhausted; there is nothing to show a box with then.
  if (!createRenderer()) return 1;
  switch (CreateDisplayWindow(module)) {
    case TDisplayResult::NoEmbedFunction:
      return failInit(module, earlierFrame, "This plugin requires Winamp 5.0+", MB_ICONERROR);
    case TDisplayResult::ClassNotRegistered:
      return failInit(module, earlierFrame, "Error registering window class", MB_OK);
    case TDisplayResult::WindowNotCreated: return failInit(module, earlierFrame, "Error creating window", MB_OK);
    case TDisplayResult::Created: break;
  }
  if (IsPlaying(module->hwndParent)) startOrClear(module);
  return 0;
}

// Keeps the log while the player plays the file it began with; otherwise finishes it and,
// if the player plays, opens the next one with this frame as its first.
void followPlayer(winampVisModule* module) {
  HWND player = module->hwndParent;
  if (IsPlaying(player) && !Logging) startOrClear(module);
  if (Logging && GetPlaylistFile(player) == TrackFile && IsPlaying(player)) {
    AnalyzeFrame(module);
    return;
  }
  StopLogging(module);
  if (!IsPlaying(player)) return;
  if (StartLogging(module)) AnalyzeFrame(module);
  else StopLogging(module);
}

// Values of a frame that the log could not keep may pass its maxima: they show at the top.
unsigned char scaled(float value, double scale) {
  return static_cast<unsigned char>(std::min(std::trunc(value * scale), 254.0));
}

// The newest frame's band values, scaled to 0..254 by the larger maximum.
void bandsToRenderer() {
  const double scale = 255.0 / (std::max(BandMaxL, BandMaxR) + 1.0);
  const int n = std::clamp(LiveSettings.NBands, 0, kMaxBands);
  for (int i = 0; i < n; ++i) {
    Plotter->SetLeft(i, scaled(NewestBands.Left[i], scale));
    Plotter->SetRight(i, LogStereo ? scaled(NewestBands.Right[i], scale) : Plotter->GetLeft(i));
  }
}

// Only a running plug-in renders: a player that calls Render before Init gets nothing done.
int render(winampVisModule* module) {
  if (!Plotter) return 0;
  followPlayer(module);
  if (!Logging) return 0;
  bandsToRenderer();
  AnalyzeVU(module, &Plotter->VULeft, &Plotter->VURight);
  HDC dc = GetDC(VisWindow);
  if (dc) Plotter->Paint(dc);
  ReleaseDC(VisWindow, dc);
  return 0;
}

void quit(winampVisModule* module) {
  if (Logging) StopLogging(module);
  SendMessageA(module->hwndParent, WM_USER, 0, IPC_SETVISWND);
  SaveSettings(module);
  DestroyDisplayWindow(ActiveModule ? ActiveModule : module);
  freeRenderer();
  UnregisterDisplayClass(module);
}

}  // namespace

// No exception may cross into the player: a callback that meets one ends as it would on
// failure.
int VIS_CDECL VisInit(winampVisModule* module) {
  try {
    return init(module);
  } catch (...) {
    return 1;
  }
}

int VIS_CDECL VisRender(winampVisModule* module) {
  try {
    return render(module);
  } catch (...) {
    return 0;
  }
}

void VIS_CDECL VisQuit(winampVisModule* module) {
  try {
    quit(module);
  } catch (...) {
  }
}
