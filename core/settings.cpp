#include "core/settings.h"

#include <exception>
#include <utility>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "core/settings_file.h"
#include "core/settings_text.h"

TLiveSettings LiveSettings;
bool SettingsLoaded = false;

namespace {

const char kFileName[] = "Kestrun.ini";
// As long as the file's own name, so that every folder that can hold the one holds the other.
const char kTemporaryName[] = "Kestrun.in~";

// The directory part of the library's file name with its trailing backslash; false when
// the name cannot be had whole or names no folder, so that no file of the player's
// current folder is taken for the settings file.
bool libraryDirectory(HINSTANCE instance, std::string* dir) {
  char name[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(instance, name, MAX_PATH);
  if (length == 0 || length >= static_cast<DWORD>(MAX_PATH)) return false;
  std::string path(name, length);
  std::size_t backslash = path.rfind('\\');
  if (backslash == std::string::npos) return false;
  *dir = path.substr(0, backslash + 1);
  return true;
}

// The file keeps its text; only the values in memory are repaired.
void repair(TLiveSettings* s, const std::string& libraryDir) {
  if (!s->FileFormatFlash && !s->FileFormatPlain) s->FileFormatFlash = true;
  // A saved OutPath always ends with a backslash, which the check cuts off.
  if (s->OutPath.empty() || !DirectoryExists(s->OutPath.substr(0, s->OutPath.size() - 1))) s->OutPath = libraryDir;
}

// A file that exists but cannot be read counts as no file: nothing of it is known.
TLiveSettings fileSettings(const std::string& dir) {
  std::string text;
  if (ReadWholeFile(dir + kFileName, &text) != FileText::Read) return DefaultSettings(dir);
  return ReadLiveSettings(IniFile(std::move(text)), dir, DecimalSeparator());
}

// A file too large for memory is as good as unread: every value takes its default, and the
// repairs run as after any load (on the defaults they change nothing).
TLiveSettings loadedSettings(HINSTANCE instance) {
  std::string dir;
  if (!libraryDirectory(instance, &dir)) return DefaultSettings(dir);
  TLiveSettings s;
  try {
    s = fileSettings(dir);
  } catch (const std::exception&) {
    s = DefaultSettings(dir);
  }
  repair(&s, dir);
  return s;
}

}  // namespace

void LoadSettings(winampVisModule* module) {
  try {
    LiveSettings = loadedSettings(module->hDllInstance);
  } catch (...) {
    // Memory refused even the defaults' few bytes: the last values stay, in range.
    KeepInRange(&LiveSettings);
  }
  int delay = FrameDelay(LiveSettings.TargetRate);
  module->latencyMs = delay;
  module->delayMs = delay;
  SettingsLoaded = true;
}

void SaveSettings(winampVisModule* module) { SaveSettingsOf(module, LiveSettings); }

void SaveSettingsOf(winampVisModule* module, const TLiveSettings& settings) {
  try {
    std::string dir, text;
    if (!libraryDirectory(module->hDllInstance, &dir)) return;
    std::string path = dir + kFileName;
    // A file that cannot be read is not replaced: its foreign keys would be lost.
    if (ReadWholeFile(path, &text) == FileText::Unreadable) return;
    IniFile file(std::move(text));
    WriteLiveSettings(settings, dir, DecimalSeparator(), &file);
    ReplaceWholeFile(path, dir + kTemporaryName, file.Text());
  } catch (...) {
    // Nothing reaches the player, and the file stays as it was.
  }
}

// Rounded half to even; a rate below 1 has no delay of its own and gets the default's.
int FrameDelay(int targetRate) {
  if (targetRate < 1) targetRate = kDefaultTargetRate;
  return static_cast<int>(RoundHalfEven(1000.0 / targetRate));
}
