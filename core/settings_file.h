// The settings file on disk: its whole text read at once and replaced at once, and the
// file-system questions of the settings. A thin layer over the platform's file calls; the
// text itself is core/ini_file.h's. Called by LoadSettings and SaveSettings only.
#pragma once

#include <string>

enum class FileText { Missing, Unreadable, Read };

FileText ReadWholeFile(const std::string& path, std::string* text);
bool ReplaceWholeFile(const std::string& path, const std::string& temporaryPath, const std::string& text);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
