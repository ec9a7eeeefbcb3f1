#include <filesystem>

#include "core/vis_kestrun.h"
#include "tools/player/plugin_loader.h"

namespace player {

// The module's name is a whole path, as the system gives a loaded library's: a bare file
// name would leave the plug-in no folder for its settings file.
bool LoadPlugin(const std::string& path, LoadedPlugin* plugin, std::string* error) {
  std::error_code failed;
  const std::filesystem::path whole = std::filesystem::absolute(path, failed);
  if (failed) {
    *error = "cannot make a whole path of " + path + ": " + failed.message();
    return false;
  }
  plugin->getHeader = winampVisGetHeader;
  plugin->instance = headless::AddModule(whole.lexically_normal().string());
  return true;
}

void UnloadPlugin(LoadedPlugin* plugin) { *plugin = LoadedPlugin{}; }

HINSTANCE PlayerInstance() {
  static HINSTANCE instance = headless::AddModule("player");
  return instance;
}

}  // namespace player
