#include "config/preset_file.h"

#include <algorithm>
#include <cstring>

#include "config/dialog_error.h"
#include "config/preset_record_file.h"

namespace {

const char kFileName[] = "\\Kestrun.bands";
const char kUserDefined[] = "User defined";

TBandPreset namedRecord(const std::string& text, bool deleted) {
  TBandPreset record;
  std::memset(&record, 0, sizeof record);
  record.Deleted = deleted ? 1 : 0;
  record.Name.Length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), kPresetNameLength));
  std::memcpy(record.Name.Chars, text.data(), record.Name.Length);
  return record;
}

bool inUse(const TBandPreset& record) { return record.Deleted != 1; }

// The writers' scan: the first record in use with the same name, letter case counting.
// Leaves the file just after it; false at the end of the file or at a failing step.
bool findInUse(TPresetRecordFile& file, const std::string& name) {
  TBandPreset record;
  while (!file.Eof()) {
    if (!file.Read(&record)) return false;
    if (inUse(record) && PresetName(record) == name) return true;
  }
  return false;
}

bool askYes(HWND owner, const std::string& text, const char* caption, UINT icon) {
  return MessageBoxA(owner, text.c_str(), caption, icon | MB_YESNO) == IDYES;
}

// The writers' course in an existing file: a match is written over once confirmed (any
// answer but Yes changes nothing); without one the record is appended if asked. True
// when the file was closed with a zero input/output result and no question was declined.
bool writeOverMatch(const std::string& pluginDir, const TBandPreset& record, bool appendWithoutMatch,
                    const std::function<bool()>& confirmed) {
  TPresetRecordFile file(PresetFilePath(pluginDir), OPEN_EXISTING);
  const bool matched = findInUse(file, PresetName(record));
  if (matched && !confirmed()) {
    file.Close();
    return false;
  }
  if (matched) file.Seek(file.Position() - 1);
  else if (appendWithoutMatch) file.SeekEnd();
  if (matched || appendWithoutMatch) file.Write(record);
  file.Close();
  return file.Result() == 0;
}

}  // namespace

std::string PresetFilePath(const std::string& pluginDir) { return pluginDir + kFileName; }

bool PresetFileExists(const std::string& pluginDir) {
  DWORD attributes = GetFileAttributesA(PresetFilePath(pluginDir).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string PresetName(const TBandPreset& preset) {
  return std::string(preset.Name.Chars, std::min<std::size_t>(preset.Name.Length, kPresetNameLength));
}

// The reading rules: a missing file is no error; the first failing step ends the reading,
// the file is closed, and the step's error is raised (a failed open, whose close fails
// too, raises "file not open").
void ReadPresets(const std::string& pluginDir, const PresetVisitor& visit) {
  if (!PresetFileExists(pluginDir)) return;
  TPresetRecordFile file(PresetFilePath(pluginDir), OPEN_EXISTING);
  TBandPreset record;
  bool stop = false;
  while (!stop && !file.Eof() && file.Read(&record)) {
    if (!inUse(record)) continue;
    record.NBands = BandCountInTable(record.NBands);
    stop = visit(record);
  }
  const int result = file.Result();
  file.Close();
  if (result != 0) throw EInOutError(result);
}

bool SavePreset(HWND owner, const std::string& pluginDir, const std::string& text, int nBands,
                const TBandTable& table) {
  if (text == kUserDefined) {
    MessageBoxA(owner, "Please select a preset name.", "Info", MB_ICONINFORMATION | MB_OK);
    return false;
  }
  TBandPreset record = namedRecord(text, false);
  record.NBands = nBands;
  record.BandTable = table;
  if (!PresetFileExists(pluginDir)) {
    // Made only when missing: a file that appeared meanwhile is not truncated.
    TPresetRecordFile file(PresetFilePath(pluginDir), CREATE_NEW);
    file.Write(record);
    file.Close();
    return file.Result() == 0;
  }
  return writeOverMatch(pluginDir, record, true, [&] {
    return askYes(owner, "The preset \"" + text + "\" already exists.\n\rShall I overwrite it?", "Warning",
                  MB_ICONWARNING);
  });
}

bool DeletePreset(HWND owner, const std::string& pluginDir, const std::string& text) {
  if (!PresetFileExists(pluginDir)) return false;
  return writeOverMatch(pluginDir, namedRecord(text, true), false, [&] {
    return askYes(owner, "Are you sure you want to delete the preset \"" + text + "\" ?", "Confirm", MB_ICONQUESTION);
  });
}
