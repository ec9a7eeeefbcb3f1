// The per-track output files: their names, the plain "#include" form and the Flash
// "loadVars()" form with every key, bracket and separator, and the two number formats.
// Pure text work over the log's values (the title's characters are those of the
// platform's ANSI code page); the log (core/log.h) decides when each piece is written and
// owns the files, which it hands in as open writers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/band_table.h"
#include "core/file_writer.h"
#include "core/history.h"

// NumericFormat 0 gives integer numbers; the separator serves the general form.
struct TNumberFormat {
  bool Integer;
  char Separator;
};

// One of the two text forms: what stands around items, arrays and rows.
struct TFileForm {
  const char* NameStem;
  const char* ItemStart;
  const char* ItemEnd;
  const char* BandsKey;
  const char* ArrayOpen;
  const char* ArrayClose;
  const char* SpectrumEnd;
  char RowOpen;
  char RowClose;
  const char* EndMarker;
};
extern const TFileForm kPlainForm;
extern const TFileForm kFlashForm;

enum class TChannel { Left, Right };

// Takes the place of every character a file name cannot hold, and stands before a title
// that names a device.
constexpr char kTitleSubstitute = '_';
std::string MakeFileNameComponent(std::string title);
std::string OutputFileName(const std::string& outPath, const std::string& title, const TFileForm& form,
                           TChannel channel, int loggingScheme);

const char* SpectrumKey(TChannel channel, int loggingScheme);
const char* VUKey(TChannel channel, bool logStereo);

struct TBandLimits {
  float Low;
  float High;
};
TBandLimits GetBandLimits(const TBandTable& table, int count);

// What the header of every output file of one log shows.
struct THeader {
  std::string TrackFile;
  int TargetRate;
  bool ApplyFactor;
  double FullScale;
  bool VUApplyFactor;
  double VUFullScale;
  int Nyquist;
  const TBandTable* Bands;
  int NBands;
  TNumberFormat Format;
};
std::string HeaderText(const THeader& header, const TFileForm& form);
// The opening of an array item: the spectrum at the start, the VU list at the end.
std::string ArrayOpening(const TFileForm& form, const char* key);

// Row and VU values (truncated or general); at most kMaxNumberText bytes, no terminator.
std::size_t FormatValue(float value, TNumberFormat format, char* out);

// The open files that take one channel's rows; null for a form that is not enabled.
struct TChannelFiles {
  TFileWriter* Plain;
  TFileWriter* Flash;
};
bool WriteBandRows(const THistory& history, int nBands, TNumberFormat format, TChannelFiles left,
                   const TChannelFiles* right);
bool WriteValueList(TFileWriter& file, const THistory& values, std::string_view prefix,
                    std::string_view suffix, TNumberFormat format);
