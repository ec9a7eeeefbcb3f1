// The live settings as the keys of the settings file: their defaults, their typed reading
// with the range every later step relies on, and their writing in the fixed key order.
// Pure, over an IniFile; LoadSettings and SaveSettings (core/settings.cpp) add the files,
// the library's directory and the regional decimal separator.
#pragma once

#include <string>

#include "core/ini_file.h"
#include "core/settings.h"

// libraryDir is the library's directory with its trailing backslash.
TLiveSettings DefaultSettings(const std::string& libraryDir);
TLiveSettings ReadLiveSettings(const IniFile& file, const std::string& libraryDir, char separator);
void WriteLiveSettings(const TLiveSettings& settings, const std::string& libraryDir, char separator, IniFile* file);

// Brings every value that a later step divides by, counts with or converts into its range.
void KeepInRange(TLiveSettings* settings);
