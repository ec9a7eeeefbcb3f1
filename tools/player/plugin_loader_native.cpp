#include "core/vis_kestrun.h"
#include "tools/player/plugin_loader.h"

namespace player {

bool LoadPlugin(const std::string& path, LoadedPlugin* plugin, std::string*) {
  plugin->getHeader = winampVisGetHeader;
  plugin->instance = headless::AddModule(path);
  return true;
}

void UnloadPlugin(LoadedPlugin* plugin) { *plugin = LoadedPlugin{}; }

HINSTANCE PlayerInstance() {
  static HINSTANCE instance = headless::AddModule("player");
  return instance;
}

}  // namespace player
