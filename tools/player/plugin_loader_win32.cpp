/*
 * Fills the plug-in record only once both the DLL and its export are found, and clears it after
 * freeing the handle, so a second UnloadPlugin does nothing.
 */
#include "tools/player/plugin_loader.h"

namespace player {

bool LoadPlugin(const std::string& path, LoadedPlugin* plugin, std::string* error) {
  HMODULE dll = LoadLibraryA(path.c_str());
  if (!dll) {
    *error = "LoadLibraryA failed for " + path + " with error " + std::to_string(GetLastError());
    return false;
  }
  auto getHeader = reinterpret_cast<VisGetHeaderFunc>(reinterpret_cast<void*>(GetProcAddress(dll, "winampVisGetHeader")));
  if (!getHeader) {
    *error = path + " does not export winampVisGetHeader";
    // The record does not hold this handle yet, so UnloadPlugin could not free it later.
    FreeLibrary(dll);
    return false;
  }
  plugin->getHeader = getHeader;
  plugin->instance = dll;
  return true;
}

void UnloadPlugin(LoadedPlugin* plugin) {
  if (plugin->instance) FreeLibrary(plugin->instance);
  *plugin = LoadedPlugin{};
}

HINSTANCE PlayerInstance() { return GetModuleHandleA(nullptr); }

}  // namespace player
