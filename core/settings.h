// The core's live settings: one member per key of the settings file "Kestrun.ini" plus the
// live band table, owned by the core for the library's whole life. LoadSettings fills them
// (Init, and Config before the first load), SaveSettings writes them (Config's OK, Quit).
#pragma once

#include <string>

#include "common/band_table.h"
#include "host/vis.h"

struct TLiveSettings {
  int xCoord = 50;
  int yCoord = 50;
  int Width = 0;
  int Height = 0;
  std::string PluginDir;
  bool AdvancedMode = false;
  int NBands = 0;
  int BandProcessing = 0;
  int AmpScaling = 0;
  bool ApplyFactor = false;
  double FullScale = 0;
  bool VUApplyFactor = false;
  bool LogData = false;
  int VUAmpScaling = 0;
  double VUFullScale = 0;
  std::string OutPath;
  int TargetRate = 0;
  bool FileFormatFlash = false;
  bool FileFormatPlain = false;
  int LoggingScheme = 0;
  int NumericFormat = 0;
  TBandTable BandTable{};
};

constexpr int kDefaultTargetRate = 40;

extern TLiveSettings LiveSettings;
extern bool SettingsLoaded;

void LoadSettings(winampVisModule* module);
void SaveSettings(winampVisModule* module);
// Saves the given settings in place of the live ones.
void SaveSettingsOf(winampVisModule* module, const TLiveSettings& settings);

// The player's frame delay in milliseconds for a frame rate.
int FrameDelay(int targetRate);
