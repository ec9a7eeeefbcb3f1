// The preset file "Kestrun.bands" in the plug-in folder: named band layouts in fixed-size
// records of 196 bytes, without a header. The dialog's handlers call these functions while
// the dialog is open: the show and the layout choice read presets with ReadPresets, the two
// preset buttons write with SavePreset and DeletePreset. The file is opened and closed
// within each call. Failures that reach the user raise EInOutError (config/dialog_error.h)
// for the dialog's error report; questions and notes are message boxes owned by the
// window passed in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "common/band_table.h"
#include "platform/platform.h"

constexpr int kPresetNameLength = 30;

// A name as the file keeps it: a length byte and 30 characters, zero after the name.
struct TPresetName {
  std::uint8_t Length;
  char Chars[kPresetNameLength];
};

struct TBandPreset {
  std::uint8_t Deleted;  // 1 marks a deleted record; every other value is a preset in use
  TPresetName Name;
  std::int32_t NBands;
  TBandTable BandTable;  // all 20 rows, fractions of the maximum frequency
};

static_assert(sizeof(TBandPreset) == 196, "records of 196 bytes, no padding");
static_assert(offsetof(TBandPreset, Deleted) == 0, "deleted flag first");
static_assert(offsetof(TBandPreset, Name) == 1 && offsetof(TBandPreset, Name.Chars) == 2, "length, then characters");
static_assert(offsetof(TBandPreset, NBands) == 32, "band count after the 30 name characters");
static_assert(offsetof(TBandPreset, BandTable) == 36, "band table last");

// The file's full name in a folder held without a trailing backslash.
std::string PresetFilePath(const std::string& pluginDir);
bool PresetFileExists(const std::string& pluginDir);
// A record's name as every reader takes it: at most 30 characters, also when a damaged
// length byte says more.
std::string PresetName(const TBandPreset& preset);

// Calls visit for each preset in use, in file order, until it returns true. A damaged
// band count comes into the table first, as the settings file brings its own, so that
// what the dialog shows of a preset is what its OK stores.
using PresetVisitor = std::function<bool(const TBandPreset& preset)>;
void ReadPresets(const std::string& pluginDir, const PresetVisitor& visit);

// Saves the layout under the first 30 characters of text. True when it was written with
// no input/output error: the dialog then lists the name and enables its delete button.
bool SavePreset(HWND owner, const std::string& pluginDir, const std::string& text, int nBands,
                const TBandTable& table);
// Marks the preset named by text as deleted. True when the file was read (and written,
// on a match) with no input/output error: the dialog then drops the selected entry.
bool DeletePreset(HWND owner, const std::string& pluginDir, const std::string& text);
