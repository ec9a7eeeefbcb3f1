#include "core/settings_text.h"

#include <cmath>

#include "common/factor_range.h"

namespace {

const char kWindowPos[] = "WindowPos";
const char kGeneral[] = "General";
const char kBands[] = "Bands";
const char kAmplitude[] = "Amplitude";
const char kVUMeter[] = "VU meter";
const char kFileOptions[] = "FileOptions";

constexpr int kDefaultWidth = 300;
constexpr int kDefaultHeight = 225;
constexpr double kDefaultFullScale = 10.0;
// A window reports its size in 16 bits, so no display grows beyond this.
constexpr int kMaxDisplaySize = 65535;
// Far above the spectrum's top (1.0), yet an edge times 575 still fits the 32-bit bin
// numbers of the analysis.
constexpr double kMaxEdge = 1e6;

float defaultLow(int band) { return static_cast<float>(band * 0.1); }
float defaultHigh(int band) { return static_cast<float>(band * 0.1 + 0.1); }

std::string edgeKey(int band, char side) { return "band" + std::to_string(band) + side; }

// The library's directory without its trailing backslash, except at a drive's root.
std::string withoutTrailingBackslash(const std::string& dir) {
  bool driveRoot = dir.size() == 3 && dir[1] == ':';
  return dir.empty() || driveRoot ? dir : dir.substr(0, dir.size() - 1);
}

// Read as a 64-bit float, then rounded to the nearest 32-bit one; an edge that is not a
// number or lies beyond the limit (infinities and texts beyond the 32-bit range among
// them) takes its key's default.
float readEdge(const IniFile& file, const std::string& key, float defaultValue, char separator) {
  double value = file.ReadFloat(kBands, key, defaultValue, separator);
  return std::fabs(value) <= kMaxEdge ? static_cast<float>(value) : defaultValue;
}

int sizeInRange(int size, int defaultSize) { return size >= 0 && size <= kMaxDisplaySize ? size : defaultSize; }

}  // namespace

TLiveSettings DefaultSettings(const std::string& libraryDir) {
  TLiveSettings s;
  s.xCoord = 50;
  s.yCoord = 50;
  s.Width = kDefaultWidth;
  s.Height = kDefaultHeight;
  s.PluginDir = withoutTrailingBackslash(libraryDir);
  s.AdvancedMode = false;
  s.NBands = kMaxBands;
  s.BandProcessing = 0;
  s.AmpScaling = 0;
  s.ApplyFactor = false;
  s.FullScale = kDefaultFullScale;
  s.VUApplyFactor = false;
  s.LogData = false;
  s.VUAmpScaling = 0;
  s.VUFullScale = kDefaultFullScale;
  s.OutPath = libraryDir;
  s.TargetRate = kDefaultTargetRate;
  s.FileFormatFlash = true;
  s.FileFormatPlain = false;
  s.LoggingScheme = 0;
  s.NumericFormat = 0;
  for (int i = 0; i < kMaxBands; ++i) s.BandTable[i] = {defaultLow(i), defaultHigh(i)};
  return s;
}

TLiveSettings ReadLiveSettings(const IniFile& file, const std::string& libraryDir, char separator) {
  TLiveSettings s = DefaultSettings(libraryDir);
  s.xCoord = file.ReadInteger(kWindowPos, "xCoord", s.xCoord);
  s.yCoord = file.ReadInteger(kWindowPos, "yCoord", s.yCoord);
  s.Width = file.ReadInteger(kWindowPos, "Width", s.Width);
  s.Height = file.ReadInteger(kWindowPos, "Height", s.Height);
  s.PluginDir = file.ReadString(kGeneral, "PluginDir", s.PluginDir);
  s.AdvancedMode = file.ReadBool(kGeneral, "AdvancedMode", s.AdvancedMode);
  s.NBands = file.ReadInteger(kBands, "NBands", s.NBands);
  s.BandProcessing = file.ReadInteger(kAmplitude, "BandProcessing", s.BandProcessing);
  s.AmpScaling = file.ReadInteger(kAmplitude, "AmpScaling", s.AmpScaling);
  s.ApplyFactor = file.ReadBool(kAmplitude, "ApplyFactor", s.ApplyFactor);
  s.FullScale = s.ApplyFactor ? file.ReadFloat(kAmplitude, "FullScale", kDefaultFullScale, separator) : 1.0;
  s.VUApplyFactor = file.ReadBool(kVUMeter, "ApplyFactor", s.VUApplyFactor);
  s.LogData = file.ReadBool(kVUMeter, "LogData", s.LogData);
  s.VUAmpScaling = file.ReadInteger(kVUMeter, "AmpScaling", s.VUAmpScaling);
  s.VUFullScale = s.VUApplyFactor ? file.ReadFloat(kVUMeter, "FullScale", kDefaultFullScale, separator) : 1.0;
  s.OutPath = file.ReadString(kFileOptions, "OutPath", s.OutPath);
  s.TargetRate = file.ReadInteger(kFileOptions, "TargetRate", s.TargetRate);
  s.FileFormatFlash = file.ReadBool(kFileOptions, "FileFormatFlash", s.FileFormatFlash);
  s.FileFormatPlain = file.ReadBool(kFileOptions, "FileFormatPlain", s.FileFormatPlain);
  s.LoggingScheme = file.ReadInteger(kFileOptions, "LoggingScheme", s.LoggingScheme);
  s.NumericFormat = file.ReadInteger(kFileOptions, "NumericFormat", s.NumericFormat);
  for (int i = 0; i < kMaxBands; ++i) {
    s.BandTable[i].Low = readEdge(file, edgeKey(i, 'L'), defaultLow(i), separator);
    s.BandTable[i].High = readEdge(file, edgeKey(i, 'H'), defaultHigh(i), separator);
  }
  KeepInRange(&s);
  return s;
}

// A count beyond the table means all of it, one below it the least there is; a rate, a
// size or a factor without a usable value takes its default, as a text that is no number does.
void KeepInRange(TLiveSettings* s) {
  s->NBands = BandCountInTable(s->NBands);
  if (s->TargetRate < 1) s->TargetRate = kDefaultTargetRate;
  s->Width = sizeInRange(s->Width, kDefaultWidth);
  s->Height = sizeInRange(s->Height, kDefaultHeight);
  if (!IsUsableFactor(s->FullScale)) s->FullScale = kDefaultFullScale;
  if (!IsUsableFactor(s->VUFullScale)) s->VUFullScale = kDefaultFullScale;
}

void WriteLiveSettings(const TLiveSettings& s, const std::string& libraryDir, char separator, IniFile* file) {
  file->WriteInteger(kWindowPos, "xCoord", s.xCoord);
  file->WriteInteger(kWindowPos, "yCoord", s.yCoord);
  file->WriteInteger(kWindowPos, "Width", s.Width);
  file->WriteInteger(kWindowPos, "Height", s.Height);
  for (int i = 0; i < kMaxBands; ++i) {
    file->WriteFloat(kBands, edgeKey(i, 'L'), s.BandTable[i].Low, separator);
    file->WriteFloat(kBands, edgeKey(i, 'H'), s.BandTable[i].High, separator);
  }
  file->Write(kGeneral, "PluginDir", withoutTrailingBackslash(libraryDir));
  file->WriteBool(kGeneral, "AdvancedMode", s.AdvancedMode);
  file->WriteInteger(kBands, "NBands", s.NBands);
  file->WriteInteger(kAmplitude, "BandProcessing", s.BandProcessing);
  file->WriteBool(kAmplitude, "ApplyFactor", s.ApplyFactor);
  file->WriteFloat(kAmplitude, "FullScale", s.FullScale, separator);
  file->WriteInteger(kAmplitude, "AmpScaling", s.AmpScaling);
  file->WriteBool(kVUMeter, "ApplyFactor", s.VUApplyFactor);
  file->WriteFloat(kVUMeter, "FullScale", s.VUFullScale, separator);
  file->WriteInteger(kVUMeter, "AmpScaling", s.VUAmpScaling);
  file->WriteBool(kVUMeter, "LogData", s.LogData);
  file->Write(kFileOptions, "OutPath", s.OutPath);
  file->WriteInteger(kFileOptions, "TargetRate", s.TargetRate);
  file->WriteBool(kFileOptions, "FileFormatFlash", s.FileFormatFlash);
  file->WriteBool(kFileOptions, "FileFormatPlain", s.FileFormatPlain);
  file->WriteInteger(kFileOptions, "LoggingScheme", s.LoggingScheme);
  file->WriteInteger(kFileOptions, "NumericFormat", s.NumericFormat);
}
