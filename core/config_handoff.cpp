#include "core/config_handoff.h"

#include <memory>
#include <optional>

#include "config/dConfig.h"
#include "core/log.h"
#include "core/player_messages.h"
#include "core/settings.h"
#include "core/vis_kestrun.h"

namespace {

const char kLoggingCaption[] = "Quorvan is logging!";
const char kLoggingText[] =
    "Currently logging!.\n\rConfiguration must be made when not logging.\n\rPress stop first and then configure plugin.";

// What OK chose while a log was open, with the record whose frame delay follows it.
struct THeldSettings {
  TWorkingSettings Working;
  bool BasicMode;
  winampVisModule* Module;
};
std::optional<THeldSettings> Held;

bool isDirectory(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void copyIn(winampVisModule* module) {
  const TLiveSettings& live = LiveSettings;
  TWorkingSettings& w = WorkingSettings;
  w.OutPath = live.OutPath.empty() ? std::string() : live.OutPath.substr(0, live.OutPath.size() - 1);
  w.PluginDir = live.PluginDir;
  w.BandTable = live.BandTable;
  w.NBands = live.NBands;
  MaxFrequency = GetSampleRate(module->hwndParent) / 2;
  w.BandProcessing = live.BandProcessing;
  w.ApplyFactor = live.ApplyFactor;
  w.VUApplyFactor = live.VUApplyFactor;
  w.LogData = live.LogData;
  BasicMode = !live.AdvancedMode;
  w.FullScale = live.FullScale;
  w.VUFullScale = live.VUFullScale;
  w.AmpScaling = live.AmpScaling;
  w.VUAmpScaling = live.VUAmpScaling;
  w.TargetRate = live.TargetRate;
  w.FileFormatFlash = live.FileFormatFlash;
  w.FileFormatPlain = live.FileFormatPlain;
  w.LoggingScheme = live.LoggingScheme;
  w.NumericFormat = live.NumericFormat;
}

// A rate below 1 has no frame delay: the live rate stays.
void copyBack(const TWorkingSettings& w, bool basicMode, TLiveSettings& live) {
  if (!w.OutPath.empty() && isDirectory(w.OutPath)) live.OutPath = w.OutPath + "\\";
  live.BandTable = w.BandTable;
  // A damaged preset file can bring any count; the live one stays within the table.
  live.NBands = BandCountInTable(w.NBands);
  live.BandProcessing = w.BandProcessing;
  live.ApplyFactor = w.ApplyFactor;
  live.FullScale = w.ApplyFactor ? w.FullScale : 1.0;
  live.AmpScaling = w.AmpScaling;
  if (w.TargetRate >= 1) live.TargetRate = w.TargetRate;
  live.FileFormatFlash = w.FileFormatFlash;
  live.FileFormatPlain = w.FileFormatPlain;
  live.VUApplyFactor = w.VUApplyFactor;
  live.LogData = w.LogData;
  live.VUFullScale = w.VUFullScale;
  live.VUAmpScaling = w.VUAmpScaling;
  live.AdvancedMode = !basicMode;
  live.LoggingScheme = w.LoggingScheme;
  live.NumericFormat = w.NumericFormat;
}

void setFrameDelay(winampVisModule* module) {
  module->latencyMs = 1;
  module->delayMs = FrameDelay(LiveSettings.TargetRate);
}

// The file gets what OK chose at once; the live settings wait while a log is open.
void acceptDialog(winampVisModule* module) {
  if (!Logging) {
    copyBack(WorkingSettings, BasicMode, LiveSettings);
    setFrameDelay(module);
    SaveSettings(module);
    return;
  }
  Held = THeldSettings{WorkingSettings, BasicMode, module};
  TLiveSettings chosen = LiveSettings;
  copyBack(WorkingSettings, BasicMode, chosen);
  SaveSettingsOf(module, chosen);
}

void configure(winampVisModule* module) {
  if (!SettingsLoaded) LoadSettings(module);
  if (Logging) {
    MessageBoxA(nullptr, kLoggingText, kLoggingCaption, MB_ICONWARNING);
    return;
  }
  copyIn(module);
  std::unique_ptr<TConfigDialog> dialog(new TConfigDialog(nullptr));
  ConfigDialog = dialog.get();
  if (dialog->ShowModal() == 1) acceptDialog(module);
}

}  // namespace

void ApplyHeldSettings() {
  if (!Held) return;
  THeldSettings held = *Held;
  Held.reset();
  copyBack(held.Working, held.BasicMode, LiveSettings);
  setFrameDelay(held.Module);
}

// Nothing may escape into the player; the dialog is freed on every path.
void VIS_CDECL VisConfig(winampVisModule* module) {
  try {
    configure(module);
  } catch (...) {
  }
  ConfigDialog = nullptr;
}
