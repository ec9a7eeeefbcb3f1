// The files of the real DLL under Wine read by real consumers: the "#include" form run as
// a script by Node.js, the "loadVars()" form parsed as URL-encoded pairs, and Kestrun.ini
// read back through the system's own profile calls. The frames are known, so every value
// a consumer finds is held against the value of the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "tests/e2e/consumers/consumers.h"
#include "tests/e2e/wine_player.h"
#include "tools/player/frame_source.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBands = 3;
// One bin inside each band of the settings below (bins 0-57, 57-287, 287-575).
constexpr int kPeakBins[kBands] = {10, 100, 400};

// Per channel: the one bin that is lit in each band, and the VU level.
struct KnownFrame {
  int peak[2][kBands];
  int level[2];
};
const KnownFrame kFrames[] = {
    {{{3, 4, 0}, {1, 2, 5}}, {3, 7}},
    {{{255, 0, 12}, {0, 255, 1}}, {200, 200}},  // the largest VU level of both channels
    {{{0, 0, 0}, {0, 0, 0}}, {0, 0}},
    {{{7, 9, 11}, {13, 1, 2}}, {99, 1}},
};
constexpr int kFrameCount = sizeof kFrames / sizeof kFrames[0];
constexpr double kVUFactor = 250.5 / 200.0;
const char kTrackFile[] = "C:/Music/Known frames.mp3";

// A waveform of `level` steps of 144 gives that VU level.
player::Frame frameOf(const KnownFrame& known) {
  player::Frame frame;
  frame.channels = 2;
  frame.sampleRate = 44100;
  for (int c = 0; c < 2; ++c) {
    for (int b = 0; b < kBands; ++b) frame.spectrum[c][kPeakBins[b]] = static_cast<std::uint8_t>(known.peak[c][b]);
    for (int i = 0; i < player::kBins; ++i) frame.waveform[c][i] = static_cast<std::uint8_t>(std::min(i, known.level[c]) % 2 * 144);
  }
  return frame;
}

void writeFrames(const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  for (const KnownFrame& known : kFrames) {
    const std::vector<std::uint8_t> bytes = player::EncodeRawFrame(frameOf(known));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

// Linear amplitudes, so a band's value is the square of its lit bin; VU values normalised
// to 250.5, which the integer header rounds to 250 (a half goes to the even neighbour).
std::string settings(int numericFormat, int loggingScheme) {
  return "[Bands]\r\nNBands=3\r\nband0L=0\r\nband0H=0.1\r\nband1L=0.1\r\nband1H=0.5\r\nband2L=0.5\r\nband2H=1\r\n"
         "[Amplitude]\r\nAmpScaling=1\r\n"
         "[VU meter]\r\nApplyFactor=1\r\nFullScale=250.5\r\nLogData=1\r\nAmpScaling=1\r\n"
         "[FileOptions]\r\nTargetRate=30\r\nFileFormatFlash=1\r\nFileFormatPlain=1\r\nNumericFormat=" +
         std::to_string(numericFormat) + "\r\nLoggingScheme=" + std::to_string(loggingScheme) + "\r\n";
}

float mean(float a, float b) { return static_cast<float>((static_cast<double>(a) + b) / 2.0); }

// The log's values for one file: channel 0 or 1, or (-1) the mix of both.
struct FileValues {
  std::vector<std::vector<float>> rows;
  std::vector<float> vu;
};
FileValues logValues(int channel) {
  auto pick = [channel](int left, int right) {
    return channel < 0 ? mean(float(left), float(right)) : float(channel == 0 ? left : right);
  };
  FileValues values;
  for (const KnownFrame& f : kFrames) {
    std::vector<float> row;
    for (int b = 0; b < kBands; ++b) row.push_back(pick(f.peak[0][b] * f.peak[0][b], f.peak[1][b] * f.peak[1][b]));
    values.rows.push_back(row);
    values.vu.push_back(static_cast<float>(pick(f.level[0], f.level[1]) * kVUFactor));
  }
  return values;
}

// A value as the log writes it: truncated, or the widened float to 15 significant digits.
std::string number(float value, bool integer) {
  if (integer) return std::to_string(static_cast<long long>(std::trunc(value)));
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", static_cast<double>(value));
  return text;
}

std::string joined(const std::vector<std::string>& items, const char* separator, const char* open,
                   const char* close) {
  std::string text = open;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
  return text + close;
}

// How one reader gives the values back: the script as JSON, the pairs as the text written.
struct Reader {
  const char* bandsKey;
  const char* separator;
  const char* rowOpen;
  const char* rowClose;
  bool endMarker;
};
const Reader kScript{"bandRanges", ",", "[", "]", false};
const Reader kPairs{"bands", ", ", "(", ")", true};

std::string rowsText(const FileValues& values, bool integer, const Reader& s) {
  std::vector<std::string> rows;
  for (const auto& row : values.rows) {
    std::vector<std::string> items;
    for (float v : row) items.push_back(number(v, integer));
    rows.push_back(joined(items, s.separator, s.rowOpen, s.rowClose));
  }
  return joined(rows, s.separator, s.rowOpen, s.rowClose);
}

std::string vuText(const FileValues& values, bool integer, const Reader& s) {
  std::vector<std::string> items;
  for (float v : values.vu) items.push_back(number(v, integer));
  return joined(items, s.separator, s.rowOpen, s.rowClose);
}

// Header items 2 to 8 as name and text, the band list with the given separator. The edge
// 0.1 of 22050 Hz shows the digits of its 32-bit fraction.
std::vector<std::string> headerItems(bool integer, const char* bandsKey, const char* separator) {
  const std::string edge = integer ? "2205" : "2205.00003285706";
  const std::string bands = joined({joined({"0", edge}, separator, "[", "]"), joined({edge, "11025"}, separator, "[", "]"),
                                    joined({"11025", "22050"}, separator, "[", "]")},
                                   separator, "[", "]");
  std::vector<std::string> items = {"fps=30", "spectrumScale=1", std::string("vuScale=") + (integer ? "250" : "250.5"),
                                    "lowLimit=0", "highLimit=22050"};
  if (integer) items.push_back("numBands=3");
  items.push_back(std::string(bandsKey) + "=" + bands);
  return items;
}

struct OutputFile {
  const char* suffix;
  int channel;
  const char* spectrumKey;
  const char* vuKey;
};
const OutputFile kPerChannel[] = {{"_L.txt", 0, "spectrumLeft", "vuDataLeft"}, {"_R.txt", 1, "spectrumRight", "vuDataRight"}};
const OutputFile kMixed[] = {{"_mix.txt", -1, "spectrum", "vuData"}};

// Every item of the header and both arrays as the reader gives them back.
std::vector<std::string> wanted(const OutputFile& file, bool integer, const Reader& reader) {
  const FileValues values = logValues(file.channel);
  std::vector<std::string> lines = {std::string("file=\"") + kTrackFile + "\""};
  for (const std::string& item : headerItems(integer, reader.bandsKey, reader.separator)) lines.push_back(item);
  lines.push_back(std::string(file.spectrumKey) + "=" + rowsText(values, integer, reader));
  lines.push_back(std::string(file.vuKey) + "=" + vuText(values, integer, reader));
  if (reader.endMarker) lines.push_back("ampDone=1");
  return lines;
}

std::string knownScenario(const std::string& rawPath) {
  return std::string("watch-boxes\nentry file=\"") + kTrackFile + "\" title=\"Known\" source=raw:" + rawPath +
         "\ninit\nplay\nrender " + std::to_string(kFrameCount) + "\nstop\nrender 1\nquit\n";
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ConsumersUnderWine, AScriptAndAPairReaderFindEveryValueOfTheLog) {
  for (int numericFormat : {0, 1})
    for (int loggingScheme : {0, 1}) {
      const std::string name = "consumers_" + std::to_string(numericFormat) + std::to_string(loggingScheme);
      SCOPED_TRACE(name);
      const fs::path folder = e2e::MakePluginFolder(name);
      std::ofstream(folder / "Kestrun.ini", std::ios::binary) << settings(numericFormat, loggingScheme);
      writeFrames(folder / "frames.raw");
      const e2e::PlayerRun run = e2e::RunPlayer(folder.string(), knownScenario(e2e::WinePath((folder / "frames.raw").string())));
      ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
      EXPECT_FALSE(Holds(run.report, "box=")) << run.report;

      const bool integer = numericFormat == 0;
      const std::vector<OutputFile> files = loggingScheme == 0 ? std::vector<OutputFile>(std::begin(kPerChannel), std::end(kPerChannel))
                                                               : std::vector<OutputFile>(std::begin(kMixed), std::end(kMixed));
      for (const OutputFile& file : files) {
        const std::string include = (folder / (std::string("Known_include") + file.suffix)).string();
        const std::string loadVars = (folder / (std::string("Known_loadvars") + file.suffix)).string();
        SCOPED_TRACE(file.suffix);
        const e2e::ConsumerRun script = e2e::IncludeCheck(include);
        EXPECT_EQ(script.exitCode, 0);
        EXPECT_EQ(script.lines, wanted(file, integer, kScript));
        const e2e::ConsumerRun pairs = e2e::LoadVarsCheck(loadVars);
        EXPECT_EQ(pairs.exitCode, 0);
        EXPECT_EQ(pairs.lines, wanted(file, integer, kPairs));
      }
    }
}

// The file item stands as the player gave it, nothing escaped: what each reader then makes
// of a file name that holds its own special characters.
TEST(ConsumersUnderWine, AFileNameReachesTheReadersAsItStands) {
  struct Case {
    const char* file;
    const char* scriptSees;
    std::vector<std::string> pairsSee;
    const char* why;
  };
  const Case cases[] = {
      {"C:\\Music\\song.mp3", "file=\"C:Musicsong.mp3\"", {"file=\"C:\\Music\\song.mp3\""},
       "a script takes each backslash as the start of an escape; the pairs keep it"},
      {"C:\\users\\song.mp3", "error=SyntaxError: Invalid Unicode escape sequence", {"file=\"C:\\users\\song.mp3\""},
       "a backslash before a u is no escape a script can read: the whole file fails"},
      {"C:/Rock & Roll/a+b%41.mp3", "file=\"C:/Rock & Roll/a+b%41.mp3\"", {"file=\"C:/Rock ", " Roll/a bA.mp3\"="},
       "the pairs split at an ampersand and decode a plus and a percent sign"},
  };
  const fs::path folder = e2e::MakePluginFolder("file_names");
  std::ofstream(folder / "Kestrun.ini", std::ios::binary) << "[FileOptions]\r\nFileFormatPlain=1\r\nLoggingScheme=1\r\n";
  std::string scenario = "watch-boxes\n";
  for (std::size_t i = 0; i < std::size(cases); ++i)
    scenario += std::string("entry file=\"") + cases[i].file + "\" title=Case" + std::to_string(i) + " seconds=0.1\n";
  scenario += "init\nplay\nrender 1\nnext\nrender 1\nnext\nrender 1\nstop\nrender 1\nquit\n";
  const e2e::PlayerRun run = e2e::RunPlayer(folder.string(), scenario);
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  EXPECT_FALSE(Holds(run.report, "box=")) << run.report;

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.why);
    const std::string base = (folder / ("Case" + std::to_string(i))).string();
    const e2e::ConsumerRun script = e2e::IncludeCheck(base + "_include_mix.txt");
    ASSERT_FALSE(script.lines.empty());
    EXPECT_EQ(script.lines[0], c.scriptSees);
    const e2e::ConsumerRun pairs = e2e::LoadVarsCheck(base + "_loadvars_mix.txt");
    std::vector<std::string> beforeFps;
    for (const std::string& line : pairs.lines) {
      if (line.rfind("fps=", 0) == 0) break;
      beforeFps.push_back(line);
    }
    EXPECT_EQ(beforeFps, c.pairsSee);
  }
}

// Every key the plug-in saves, in the order of a file that a save creates.
std::vector<std::string> savedKeys() {
  std::vector<std::string> keys = {"WindowPos|xCoord", "WindowPos|yCoord", "WindowPos|Width", "WindowPos|Height"};
  for (int i = 0; i < 20; ++i)
    for (const char* edge : {"L", "H"}) keys.push_back("Bands|band" + std::to_string(i) + edge);
  for (const char* key : {"Bands|NBands", "General|PluginDir", "General|AdvancedMode", "Amplitude|BandProcessing",
                          "Amplitude|ApplyFactor", "Amplitude|FullScale", "Amplitude|AmpScaling", "VU meter|ApplyFactor",
                          "VU meter|FullScale", "VU meter|AmpScaling", "VU meter|LogData", "FileOptions|OutPath",
                          "FileOptions|TargetRate", "FileOptions|FileFormatFlash", "FileOptions|FileFormatPlain",
                          "FileOptions|LoggingScheme", "FileOptions|NumericFormat"})
    keys.push_back(key);
  return keys;
}

// "SECTION|KEY" to the text after "=", read from the file's lines as they stand.
std::map<std::string, std::string> writtenValues(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  std::string section;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto eq = line.find('=');
    if (!line.empty() && line.front() == '[') section = line.substr(1, line.size() - 2);
    else if (eq != std::string::npos) values[section + "|" + line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

bool isInteger(const std::string& text) {
  return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
}

TEST(ConsumersUnderWine, TheSystemsProfileCallsSeeEveryKeyOfTheSettingsFile) {
  // A blank in the folder's name, so the paths carry one.
  const std::string folder = e2e::MakePluginFolder("profile check");
  std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << "[FileOptions]\r\nTargetRate=60\r\nNumericFormat=1\r\n";
  const e2e::PlayerRun run = e2e::RunPlayer(folder, "watch-boxes\ninit\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  EXPECT_FALSE(Holds(run.report, "box=")) << run.report;
  const std::map<std::string, std::string> written = writtenValues(e2e::ReadFile(folder + "/Kestrun.ini"));

  const e2e::ConsumerRun profile = e2e::ProfileCheck(folder + "/Kestrun.ini");
  ASSERT_EQ(profile.exitCode, 0);
  std::vector<std::string> seen;
  for (const std::string& line : profile.lines) {
    SCOPED_TRACE(line);
    std::vector<std::string> parts;
    std::istringstream fields(line);
    for (std::string part; std::getline(fields, part, '|');) parts.push_back(part);
    ASSERT_EQ(parts.size(), 4u);
    const std::string key = parts[0] + "|" + parts[1];
    seen.push_back(key);
    ASSERT_EQ(written.count(key), 1u) << "a key the file holds";
    EXPECT_EQ(parts[2], written.at(key));
    if (isInteger(parts[2])) {
      EXPECT_EQ(parts[3], parts[2]) << "the number of an integer key";
    }
  }
  // The existing section keeps its place; the keys it lacked follow its lines.
  std::vector<std::string> want = savedKeys();
  std::vector<std::string> fileOptions = {"FileOptions|TargetRate", "FileOptions|NumericFormat", "FileOptions|OutPath",
                                          "FileOptions|FileFormatFlash", "FileOptions|FileFormatPlain",
                                          "FileOptions|LoggingScheme"};
  want.erase(std::remove_if(want.begin(), want.end(), [](const std::string& k) { return k.rfind("FileOptions|", 0) == 0; }),
             want.end());
  want.insert(want.begin(), fileOptions.begin(), fileOptions.end());
  EXPECT_EQ(seen, want);

  const std::string dir = e2e::WinePath(folder);
  const std::map<std::string, std::string> known = {{"FileOptions|TargetRate", "60"}, {"FileOptions|NumericFormat", "1"},
                                                    {"General|PluginDir", dir},         {"FileOptions|OutPath", dir + "\\"},
                                                    {"WindowPos|Width", "300"},         {"Bands|band6H", "0.699999988079071"},
                                                    {"Bands|NBands", "20"}};
  for (const auto& [key, value] : known) {
    SCOPED_TRACE(key);
    ASSERT_EQ(written.count(key), 1u);
    EXPECT_EQ(written.at(key), value);
  }
}

}  // namespace
