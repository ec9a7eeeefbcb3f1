// Loads the plug-in as the player does: natively it is linked in, on Windows the DLL is
// loaded and its one export looked up by name.
#pragma once

#include <string>

#include "host/vis.h"

namespace player {

struct LoadedPlugin {
  VisGetHeaderFunc getHeader = nullptr;
  HINSTANCE instance = nullptr;
};

// path: the plug-in's file; natively only the place it stands in (its folder must exist).
bool LoadPlugin(const std::string& path, LoadedPlugin* plugin, std::string* error);
void UnloadPlugin(LoadedPlugin* plugin);
HINSTANCE PlayerInstance();

}  // namespace player
