#include "core/output_formats.h"

#include <algorithm>
#include <cstring>

#include "common/decimal_digits.h"
#include "common/number_text.h"
#include "platform/platform.h"

const TFileForm kPlainForm = {"_include", "", ";\n", "bandRanges", "=[", "];", "\r\n", '[', ']', ""};
const TFileForm kFlashForm = {"_loadvars", "&", "", "bands", "=(", ")", "", '(', ')', "&ampDone=1"};

namespace {

// The table holds twenty ranges and a row has room for twenty values, whatever NBands says.
int usedBands(int nBands) { return std::clamp(nBands, 0, kMaxBands); }

bool cannotStandInName(unsigned char c) { return c < 32 || std::strchr("\\/:*?\"<>|", c) != nullptr; }

// A character of two bytes in the ANSI code page, whose trail byte may be that of a
// backslash or a vertical bar. Every trail byte is 0x40 or more, so a byte below that
// after a lead byte is a character of its own.
std::size_t characterLength(const std::string& title, std::size_t at) {
  const bool pair = at + 1 < title.size() && IsDBCSLeadByte(static_cast<unsigned char>(title[at])) &&
                    static_cast<unsigned char>(title[at + 1]) >= 0x40;
  return pair ? 2 : 1;
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool isDeviceStem(std::string_view stem) {
  std::string upper(stem);
  std::transform(upper.begin(), upper.end(), upper.begin(), upperAscii);
  if (upper.size() == 3) return upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL";
  const std::string_view port = std::string_view(upper).substr(0, 3);
  return upper.size() == 4 && (port == "COM" || port == "LPT") && upper[3] >= '1' && upper[3] <= '9';
}

// Windows opens a device for a file name whose part before its first dot, trailing blanks
// aside, names one. The rule looks at the title, so a title without a dot counts whole,
// although its suffix alone would keep it clear of the device.
bool namesDevice(std::string_view title) {
  std::string_view stem = title.substr(0, title.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  return isDeviceStem(stem);
}

std::string headerNumber(double value, TNumberFormat format) {
  return format.Integer ? FormatRounded(value) : FormatGeneral(value, format.Separator);
}

// The integer and the 32-bit fraction multiplied in extended precision, only then formatted.
std::string edgeText(int nyquist, float fraction, TNumberFormat format) {
  long double hz = static_cast<long double>(nyquist) * static_cast<long double>(fraction);
  return headerNumber(static_cast<double>(hz), format);
}

std::string scaleText(bool applied, double scale, TNumberFormat format) {
  return applied ? headerNumber(scale, format) : "1";
}

std::string bandList(const THeader& header) {
  const int n = usedBands(header.NBands);
  std::string list;
  for (int b = 0; b < n; ++b) {
    const TBandRange& range = (*header.Bands)[b];
    if (b > 0) list += ", ";
    list += "[" + edgeText(header.Nyquist, range.Low, header.Format) + ", " +
            edgeText(header.Nyquist, range.High, header.Format) + "]";
  }
  return n > 1 ? "[" + list + "]" : list;
}

constexpr std::size_t kMaxRowText = kMaxBands * (kMaxNumberText + 2);

// The two value forms as types, so that the loops over millions of values call the
// formatter directly. Row and VU values are never rounded: integers are cut towards zero.
// A log's values fit 32 bits, so the common case stays inline and in 32-bit arithmetic.
struct TruncatedText {
  std::size_t operator()(float value, char* out) const {
    if (!(value > -2147483648.0f && value < 2147483648.0f)) return FormatTruncated(value, out);
    const std::int32_t whole = static_cast<std::int32_t>(value);
    char* p = out;
    if (whole < 0) *p++ = '-';
    const std::uint32_t magnitude = whole < 0 ? 0u - static_cast<std::uint32_t>(whole) : static_cast<std::uint32_t>(whole);
    return static_cast<std::size_t>(WriteUnsigned32(magnitude, p) - out);
  }
};
struct GeneralText {
  char separator;
  std::size_t operator()(float value, char* out) const { return FormatGeneralFloat(value, separator, out); }
};

// One channel's values of one frame, joined by ", ".
template <typename Text>
std::size_t composeRow(const float* values, int count, int step, Text text, char* out) {
  char* p = out;
  for (int b = 0; b < count; ++b) {
    if (b > 0) {
      *p++ = ',';
      *p++ = ' ';
    }
    p += text(values[b * step], p);
  }
  return static_cast<std::size_t>(p - out);
}

// The row goes to its file in one piece, bracketed when it holds more than one value.
bool writeRow(TFileWriter* file, const TFileForm& form, std::string_view row, bool brackets, bool last) {
  if (!file) return true;
  char* start = file->Reserve(row.size() + 4);
  if (!start) return false;
  char* p = start;
  if (brackets) *p++ = form.RowOpen;
  std::memcpy(p, row.data(), row.size());
  p += row.size();
  if (brackets) *p++ = form.RowClose;
  if (!last) {
    *p++ = ',';
    *p++ = ' ';
  }
  file->Commit(static_cast<std::size_t>(p - start));
  return true;
}

}  // namespace

// Characters are replaced, never the bytes of a two-byte one, and a title that names a
// device gets the substitute before it; nothing else changes, so the files always lie
// directly in OutPath.
std::string MakeFileNameComponent(std::string title) {
  for (std::size_t at = 0; at < title.size();) {
    const std::size_t length = characterLength(title, at);
    if (length == 1 && cannotStandInName(static_cast<unsigned char>(title[at]))) title[at] = kTitleSubstitute;
    at += length;
  }
  if (namesDevice(title)) title.insert(title.begin(), kTitleSubstitute);
  return title;
}

std::string OutputFileName(const std::string& outPath, const std::string& title, const TFileForm& form,
                           TChannel channel, int loggingScheme) {
  const char* tail = channel == TChannel::Right ? "_R.txt" : loggingScheme == 1 ? "_mix.txt" : "_L.txt";
  return outPath + MakeFileNameComponent(title) + form.NameStem + tail;
}

const char* SpectrumKey(TChannel channel, int loggingScheme) {
  if (channel == TChannel::Right) return "spectrumRight";
  return loggingScheme == 1 ? "spectrum" : "spectrumLeft";
}

// A one-channel log with one file per channel pairs "spectrumLeft" with "vuData".
const char* VUKey(TChannel channel, bool logStereo) {
  if (channel == TChannel::Right) return "vuDataRight";
  return logStereo ? "vuDataLeft" : "vuData";
}

// The ranges need not be in order: these are the extremes.
TBandLimits GetBandLimits(const TBandTable& table, int count) {
  TBandLimits limits{table[0].Low, table[0].High};
  for (int i = 1; i < usedBands(count); ++i) {
    if (table[i].High > limits.High) limits.High = table[i].High;
    if (table[i].Low < limits.Low) limits.Low = table[i].Low;
  }
  return limits;
}

std::string HeaderText(const THeader& header, const TFileForm& form) {
  const TBandLimits limits = GetBandLimits(*header.Bands, header.NBands);
  std::string text;
  auto item = [&](const char* key, const std::string& value) {
    text.append(form.ItemStart).append(key).append("=").append(value).append(form.ItemEnd);
  };
  item("file", "\"" + header.TrackFile + "\"");
  item("fps", FormatInteger(header.TargetRate));
  item("spectrumScale", scaleText(header.ApplyFactor, header.FullScale, header.Format));
  item("vuScale", scaleText(header.VUApplyFactor, header.VUFullScale, header.Format));
  item("lowLimit", edgeText(header.Nyquist, limits.Low, header.Format));
  item("highLimit", edgeText(header.Nyquist, limits.High, header.Format));
  if (header.Format.Integer) item("numBands", FormatInteger(usedBands(header.NBands)));
  item(form.BandsKey, bandList(header));
  return text;
}

std::string ArrayOpening(const TFileForm& form, const char* key) {
  return std::string(form.ItemStart) + key + form.ArrayOpen;
}

std::size_t FormatValue(float value, TNumberFormat format, char* out) {
  return format.Integer ? TruncatedText{}(value, out) : GeneralText{format.Separator}(value, out);
}

namespace {

// Per-channel stereo interleaves left and right per band, so each channel reads every
// second value; a trailing part of a frame is never read. A frame may straddle two chunks
// of the history.
template <typename Text>
bool writeBandRows(const THistory& history, int n, Text text, TChannelFiles left,
                   const TChannelFiles* right) {
  const int channels = right ? 2 : 1;
  const std::size_t stride = static_cast<std::size_t>(n) * channels;
  const std::size_t frames = history.size() / stride;
  const bool brackets = n > 1;
  char leftRow[kMaxRowText];
  char rightRow[kMaxRowText];
  float scratch[2 * kMaxBands];
  for (std::size_t k = 0; k < frames; ++k) {
    const float* frame = history.Values(k * stride, stride, scratch);
    const bool last = k + 1 == frames;
    const std::string_view l(leftRow, composeRow(frame, n, channels, text, leftRow));
    const std::string_view r =
        right ? std::string_view(rightRow, composeRow(frame + 1, n, 2, text, rightRow)) : std::string_view();
    if (!writeRow(left.Plain, kPlainForm, l, brackets, last)) return false;
    if (right && !writeRow(right->Plain, kPlainForm, r, brackets, last)) return false;
    if (!writeRow(left.Flash, kFlashForm, l, brackets, last)) return false;
    if (right && !writeRow(right->Flash, kFlashForm, r, brackets, last)) return false;
  }
  return true;
}

template <typename Text>
bool writeValues(TFileWriter& file, const THistory& values, Text text) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    char* p = file.Reserve(kMaxNumberText + 2);
    if (!p) return false;
    std::size_t length = 0;
    if (i > 0) {
      p[length++] = ',';
      p[length++] = ' ';
    }
    length += text(values[i], p + length);
    file.Commit(length);
  }
  return true;
}

}  // namespace

bool WriteBandRows(const THistory& history, int nBands, TNumberFormat format, TChannelFiles left,
                   const TChannelFiles* right) {
  const int n = usedBands(nBands);
  if (n == 0) return true;
  return format.Integer ? writeBandRows(history, n, TruncatedText{}, left, right)
                        : writeBandRows(history, n, GeneralText{format.Separator}, left, right);
}

bool WriteValueList(TFileWriter& file, const THistory& values, std::string_view prefix,
                    std::string_view suffix, TNumberFormat format) {
  if (!file.Write(prefix)) return false;
  const bool written = format.Integer ? writeValues(file, values, TruncatedText{})
                                      : writeValues(file, values, GeneralText{format.Separator});
  return written && file.Write(suffix);
}
