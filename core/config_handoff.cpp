// The hand-off into the configuration dialog. For now the dialog opens on the working
// settings' defaults; the copy of the live settings in and out comes with the settings.
#include <memory>
#include <string>

#include "config/dConfig.h"
#include "core/vis_kestrun.h"

namespace {

// The folder of the library, without a trailing backslash.
std::string pluginFolder(HINSTANCE instance) {
  char path[MAX_PATH + 1] = {};
  DWORD n = GetModuleFileNameA(instance, path, MAX_PATH);
  std::string folder(path, n);
  std::size_t slash = folder.find_last_of('\\');
  return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

void fillDefaults(winampVisModule* module) {
  WorkingSettings = TWorkingSettings{};
  WorkingSettings.PluginDir = pluginFolder(module ? module->hDllInstance : nullptr);
  WorkingSettings.OutPath = WorkingSettings.PluginDir;
  WorkingSettings.NBands = 10;
  for (int i = 0; i < kMaxBands; ++i) WorkingSettings.BandTable[i] = {i / 20.0f, (i + 1) / 20.0f};
  WorkingSettings.FullScale = WorkingSettings.VUFullScale = 100.0;
  WorkingSettings.TargetRate = 30;
  WorkingSettings.FileFormatFlash = true;
  MaxFrequency = 0;
  BasicMode = true;
}

}  // namespace

// Nothing may escape into the player: a failure to build or run the dialog ends it quietly.
void VIS_CDECL VisConfig(winampVisModule* module) {
  try {
    fillDefaults(module);
    std::unique_ptr<TConfigDialog> dialog(new TConfigDialog(nullptr));
    ConfigDialog = dialog.get();
    dialog->ShowModal();
  } catch (...) {
  }
  ConfigDialog = nullptr;
}
