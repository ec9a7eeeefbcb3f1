// Questions to the player, each one WM_USER message sent to its main window with the id
// in lParam. They keep no state; the callers pass the module's hwndParent.
#pragma once

#include <string>

#include "platform/platform.h"

bool IsPlaying(HWND player);
int GetListPos(HWND player);
std::string GetPlaylistFile(HWND player);
std::string GetPlaylistTitle(HWND player);
int GetSampleRate(HWND player);
