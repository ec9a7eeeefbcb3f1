/*
 * Checks how the settings travel between the ini file and LiveSettings: defaults, repairs, number
 * and text forms, the exact bytes of a save, and what happens when reading or writing fails. A
 * test typically writes a file beside a library that exists in name only, loads it, looks at
 * LiveSettings and the module's delays, then saves and reads the file back. LiveSettings,
 * SettingsLoaded, the decimal separator and the write limit are shared between tests, so the
 * fixture or the test itself puts back what would disturb the next one. Failure cases also look at
 * the folder's contents and the number of open files, to show that nothing is left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "core/settings.h"
#include "tests/temp_folder.h"
#include "tests/unit/core/counted_heap.h"

namespace fs = std::filesystem;

namespace {

// The defaults' text of the band keys: each 32-bit edge with the 15 digits of its widened value.
const char kDefaultBandKeys[] =
    "band0L=0\r\nband0H=0.100000001490116\r\nband1L=0.100000001490116\r\nband1H=0.200000002980232\r\n"
    "band2L=0.200000002980232\r\nband2H=0.300000011920929\r\nband3L=0.300000011920929\r\n"
    "band3H=0.400000005960464\r\nband4L=0.400000005960464\r\nband4H=0.5\r\nband5L=0.5\r\n"
    "band5H=0.600000023841858\r\nband6L=0.600000023841858\r\nband6H=0.699999988079071\r\n"
    "band7L=0.699999988079071\r\nband7H=0.800000011920929\r\nband8L=0.800000011920929\r\n"
    "band8H=0.899999976158142\r\nband9L=0.899999976158142\r\nband9H=1\r\nband10L=1\r\n"
    "band10H=1.10000002384186\r\nband11L=1.10000002384186\r\nband11H=1.20000004768372\r\n"
    "band12L=1.20000004768372\r\nband12H=1.29999995231628\r\nband13L=1.29999995231628\r\n"
    "band13H=1.39999997615814\r\nband14L=1.39999997615814\r\nband14H=1.5\r\nband15L=1.5\r\n"
    "band15H=1.60000002384186\r\nband16L=1.60000002384186\r\nband16H=1.70000004768372\r\n"
    "band17L=1.70000004768372\r\nband17H=1.79999995231628\r\nband18L=1.79999995231628\r\n"
    "band18H=1.89999997615814\r\nband19L=1.89999997615814\r\nband19H=2\r\n";

// A library in a fresh folder of its own; the settings file lies beside it.
class Settings : public ::testing::Test {
 protected:
  // Gives each test a module in its own folder. The latency starts at 1, a value that no default
  // yields, so a test can tell that loading has set it.
  void SetUp() override {
    module_.hDllInstance = headless::AddModule(folder_ + "/vis_kestrun.dll");
    module_.latencyMs = 1;
    module_.delayMs = 25;
    headless::SetDecimalSeparator('.');
    // Cleared here so that a test that expects true sees the work of its own load and not that of
    // an earlier test.
    SettingsLoaded = false;
  }
  void TearDown() override {
    // A test that changes the separator may end early, so the point is restored here as well as in
    // SetUp.
    headless::SetDecimalSeparator('.');
  }

  // The library's directory as the plug-in names it, with its trailing backslash.
  std::string Dir() const { return headless::WindowsPath(folder_ + "/"); }
  std::string IniPath() const { return folder_ + "/Kestrun.ini"; }
  // Binary mode keeps the line ends as the test wrote them, and the stream closes at the end of
  // the statement, before the load opens the file.
  void WriteIni(const std::string& text) const { std::ofstream(IniPath(), std::ios::binary) << text; }
  std::string ReadIni() const {
    std::ifstream in(IniPath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Replaces the whole file and then loads it, so a second call in one test starts from the new
  // text alone.
  void Load(const std::string& text) {
    WriteIni(text);
    LoadSettings(&module_);
  }
  // What the folder holds: the library itself is only a name.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting allows a plain comparison with a list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Members are initialised in the order of declaration, so temp_ has to stand before folder_,
  // which takes its path from it.
  TempFolder temp_;
  const std::string folder_ = temp_.Path();
  winampVisModule module_{};
};

// Covers the defaults that do not depend on the file's presence. The two scale factors are left to
// the caller, because they are 10 with no file and 1 with an empty one.
void ExpectDefaultsBesideFactors(const TLiveSettings& s, const std::string& dir) {
  EXPECT_EQ(s.xCoord, 50);
  EXPECT_EQ(s.yCoord, 50);
  EXPECT_EQ(s.Width, 300);
  EXPECT_EQ(s.Height, 225);
  // PluginDir is held without the trailing backslash, OutPath with it.
  EXPECT_EQ(s.PluginDir, dir.substr(0, dir.size() - 1));
  EXPECT_FALSE(s.AdvancedMode);
  EXPECT_EQ(s.NBands, 20);
  EXPECT_EQ(s.BandProcessing, 0);
  EXPECT_EQ(s.AmpScaling, 0);
  EXPECT_FALSE(s.ApplyFactor);
  EXPECT_FALSE(s.VUApplyFactor);
  EXPECT_FALSE(s.LogData);
  EXPECT_EQ(s.VUAmpScaling, 0);
  EXPECT_EQ(s.OutPath, dir);
  EXPECT_EQ(s.TargetRate, 40);
  EXPECT_TRUE(s.FileFormatFlash);
  EXPECT_FALSE(s.FileFormatPlain);
  EXPECT_EQ(s.LoggingScheme, 0);
  EXPECT_EQ(s.NumericFormat, 0);
  for (int i = 0; i < kMaxBands; ++i) {
    // The division is done in double and then narrowed, the same rounding that the defaults need:
    // 3 / 10.0 becomes 0.300000011920929. One band's High equals the next band's Low.
    EXPECT_EQ(s.BandTable[i].Low, static_cast<float>(i / 10.0)) << i;
    EXPECT_EQ(s.BandTable[i].High, static_cast<float>((i + 1) / 10.0)) << i;
  }
}

// Without a file the factors keep their default of 10 although both switches are off; the rule
// that a switched-off factor reads as 1 applies only once a file has been read.
TEST_F(Settings, NoFileGivesTheDefaultsWithFactorsOfTenAndCreatesNoFile) {
  LoadSettings(&module_);
  ExpectDefaultsBesideFactors(LiveSettings, Dir());
  EXPECT_EQ(LiveSettings.FullScale, 10.0);
  EXPECT_EQ(LiveSettings.VUFullScale, 10.0);
  // The default rate of 40 frames a second gives 1000 / 40 = 25 ms for both latency and delay.
  EXPECT_EQ(module_.latencyMs, 25);
  EXPECT_EQ(module_.delayMs, 25);
  EXPECT_TRUE(SettingsLoaded);
  EXPECT_EQ(Entries(), std::vector<std::string>{}) << "loading creates no file";
}

// An empty file is still a file: its factor switches read as off, and that makes both factors 1.
TEST_F(Settings, EmptyFileGivesTheDefaultsWithFactorsOfOne) {
  Load("");
  ExpectDefaultsBesideFactors(LiveSettings, Dir());
  EXPECT_EQ(LiveSettings.FullScale, 1.0);
  EXPECT_EQ(LiveSettings.VUFullScale, 1.0);
  EXPECT_TRUE(SettingsLoaded);
}

TEST_F(Settings, SaveCreatesTheFileWithEveryKeyInItsOrder) {
  LoadSettings(&module_);
  SaveSettings(&module_);
  std::string dir = Dir();
  // Compares every byte, so section order, key order, CRLF line ends and the blank line after each
  // section are all fixed. The factors are 10 because the load before it found no file.
  EXPECT_EQ(ReadIni(), "[WindowPos]\r\nxCoord=50\r\nyCoord=50\r\nWidth=300\r\nHeight=225\r\n\r\n"
                       "[Bands]\r\n" + std::string(kDefaultBandKeys) + "NBands=20\r\n\r\n"
                       "[General]\r\nPluginDir=" + dir.substr(0, dir.size() - 1) + "\r\nAdvancedMode=0\r\n\r\n"
                       "[Amplitude]\r\nBandProcessing=0\r\nApplyFactor=0\r\nFullScale=10\r\nAmpScaling=0\r\n\r\n"
                       "[VU meter]\r\nApplyFactor=0\r\nFullScale=10\r\nAmpScaling=0\r\nLogData=0\r\n\r\n"
                       "[FileOptions]\r\nOutPath=" + dir + "\r\nTargetRate=40\r\nFileFormatFlash=1\r\n"
                       "FileFormatPlain=0\r\nLoggingScheme=0\r\nNumericFormat=0\r\n\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"Kestrun.ini"}) << "no temporary file is left";
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

// A save merges into the existing file. Sections and keys keep their places, absent keys are added
// at the end of their section, and absent sections follow at the end of the file. Comments and
// lines ahead of the first section are lost, and blanks around a key, its value and the equals
// sign are trimmed.
TEST_F(Settings, SaveOverAFileKeepsForeignLinesAndDropsSkippedOnes) {
  Load("; written by hand\r\nstray=1\r\n[Mine]\r\nkeep = this\r\n\r\n[FileOptions]\r\n  TargetRate = 30 \r\n"
       "no equals here\r\n; a note\r\nForeign=x\r\n[Bands]\r\nNBands=2\r\n");
  // One value differs from the loaded one, to show that the save takes its values from
  // LiveSettings.
  LiveSettings.Width = 320;
  SaveSettings(&module_);
  std::string dir = Dir();
  // The line without an equals sign survives in its place, while the comment after it does not.
  // NBands keeps its place ahead of the band keys because the file had it first.
  EXPECT_EQ(ReadIni(), "[Mine]\r\nkeep=this\r\n\r\n"
                       "[FileOptions]\r\nTargetRate=30\r\nno equals here\r\nForeign=x\r\nOutPath=" + dir +
                       "\r\nFileFormatFlash=1\r\nFileFormatPlain=0\r\nLoggingScheme=0\r\nNumericFormat=0\r\n\r\n"
                       "[Bands]\r\nNBands=2\r\n" + std::string(kDefaultBandKeys) + "\r\n"
                       "[WindowPos]\r\nxCoord=50\r\nyCoord=50\r\nWidth=320\r\nHeight=225\r\n\r\n"
                       "[General]\r\nPluginDir=" + dir.substr(0, dir.size() - 1) + "\r\nAdvancedMode=0\r\n\r\n"
                       "[Amplitude]\r\nBandProcessing=0\r\nApplyFactor=0\r\nFullScale=1\r\nAmpScaling=0\r\n\r\n"
                       "[VU meter]\r\nApplyFactor=0\r\nFullScale=1\r\nAmpScaling=0\r\nLogData=0\r\n\r\n");
}

TEST_F(Settings, FactorKeysAreReadOnlyWhileTheirFactorIsOn) {
  struct Case {
    const char* text;
    double fullScale;
    double vuFullScale;
    const char* why;
  };
  // The switch is read as a number, so 2 turns the factor on just as 1 does. An absent switch
  // counts as off, which is why the last row gives 1 for the VU meter.
  const Case cases[] = {
      {"[Amplitude]\r\nApplyFactor=1\r\n[VU meter]\r\nApplyFactor=1\r\n", 10.0, 10.0, "on, no key: 10"},
      {"[Amplitude]\r\nApplyFactor=0\r\nFullScale=50\r\n[VU meter]\r\nFullScale=50\r\n", 1.0, 1.0, "off: 1"},
      {"[Amplitude]\r\nApplyFactor=1\r\nFullScale=50\r\n[VU meter]\r\nApplyFactor=2\r\nFullScale=0.5\r\n", 50.0,
       0.5, "on: the key"},
      {"[Amplitude]\r\nApplyFactor=1\r\nFullScale=fifty\r\n", 10.0, 1.0, "unreadable: the default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Load(c.text);
    EXPECT_EQ(LiveSettings.FullScale, c.fullScale);
    EXPECT_EQ(LiveSettings.VUFullScale, c.vuFullScale);
  }
}

// With the switch off, the 50 in the file is never taken into memory; the factor there is 1, and
// the save writes that over the 50. The two keys keep the file's order.
TEST_F(Settings, SaveWritesTheFactorOfOneInPlaceOfTheFile) {
  Load("[Amplitude]\r\nFullScale=50\r\nApplyFactor=0\r\n");
  SaveSettings(&module_);
  EXPECT_NE(ReadIni().find("[Amplitude]\r\nFullScale=1\r\nApplyFactor=0\r\nBandProcessing=0\r\n"), std::string::npos)
      << ReadIni();
}

// At least one output form has to be on. If both are off, loading turns the Flash form on in
// LiveSettings, and the file changes only with the next save.
TEST_F(Settings, NeitherFormRepairsToTheFlashFormInMemoryOnly) {
  const std::string text = "[FileOptions]\r\nFileFormatFlash=0\r\nFileFormatPlain=0\r\n";
  Load(text);
  EXPECT_TRUE(LiveSettings.FileFormatFlash);
  EXPECT_FALSE(LiveSettings.FileFormatPlain);
  EXPECT_EQ(ReadIni(), text) << "loading never writes";
  SaveSettings(&module_);
  EXPECT_NE(ReadIni().find("FileFormatFlash=1\r\nFileFormatPlain=0\r\n"), std::string::npos);

  Load("[FileOptions]\r\nFileFormatFlash=0\r\nFileFormatPlain=1\r\n");
  EXPECT_FALSE(LiveSettings.FileFormatFlash) << "one form chosen needs no repair";
}

// The check cuts the last character of the path, whatever it is, and asks whether the rest is a
// directory. The value itself is kept as written when the check passes.
TEST_F(Settings, AnOutPathOfNoExistingDirectoryRepairsToTheLibrarysDirectory) {
  fs::create_directory(folder_ + "/out");
  // Exists for the row that gives the path without its backslash: cutting the last character of
  // .../out leaves .../ou, which must be a directory for the row to pass.
  fs::create_directory(folder_ + "/ou");
  std::ofstream(folder_ + "/afile") << "x";
  const std::string out = headless::WindowsPath(folder_ + "/out");
  const std::string afile = headless::WindowsPath(folder_ + "/afile");
  struct Case {
    std::string outPath;
    std::string want;
    const char* why;
  };
  const Case cases[] = {
      {out + "\\", out + "\\", "an existing directory with its backslash stays"},
      {out + "\\missing\\", Dir(), "a missing directory"},
      {"", Dir(), "empty"},
      {"\\", Dir(), "the backslash alone leaves nothing to check"},
      {out, out, "without its backslash the shortened text is checked: .../ou exists"},
      {out + "x", out + "x", "the same: .../out exists"},
      {afile + "\\", Dir(), "a file is no directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Load("[FileOptions]\r\nOutPath=" + c.outPath + "\r\n");
    EXPECT_EQ(LiveSettings.OutPath, c.want);
  }
  // With this folder gone, the same text that was accepted above is now replaced by the library's
  // directory.
  fs::remove(folder_ + "/ou");
  Load("[FileOptions]\r\nOutPath=" + out + "\r\n");
  EXPECT_EQ(LiveSettings.OutPath, Dir()) << "an existing directory without its backslash, .../ou missing";
}

TEST_F(Settings, FrameDelayIsTheRateRoundedHalfToEven) {
  struct Case {
    const char* rate;
    int targetRate;
    int delay;
    const char* why;
  };
  const Case cases[] = {
      {"40", 40, 25, "the default"},         {"30", 30, 33, "33.3"},
      {"60", 60, 17, "16.7"},                {"80", 80, 12, "12.5 to even"},
      {"16", 16, 62, "62.5 to even"},        {"2000", 2000, 0, "one half gives 0"},
      {"1", 1, 1000, "the slowest rate"},    {"$50", 80, 12, "hexadecimal"},
      {"0", 40, 25, "below 1: the default"}, {"-5", 40, 25, "negative: the default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Load(std::string("[FileOptions]\r\nTargetRate=") + c.rate + "\r\n");
    EXPECT_EQ(LiveSettings.TargetRate, c.targetRate);
    // Both fields of the module take the same number.
    EXPECT_EQ(module_.latencyMs, c.delay);
    EXPECT_EQ(module_.delayMs, c.delay);
  }
}

// Section and key names match in any letter case. Among duplicate keys the last one counts, for
// reading as well as for saving.
TEST_F(Settings, OtherLetterCaseAndDuplicateKeys) {
  Load("[fileoptions]\r\ntargetrate=80\r\n[windowpos]\r\nwidth=1\r\nWIDTH=2\r\n");
  EXPECT_EQ(LiveSettings.TargetRate, 80);
  EXPECT_EQ(LiveSettings.Width, 2) << "the last one is read";

  Load("[FileOptions]\r\nTargetRate=60\r\nTargetRate=80\r\n");
  EXPECT_EQ(LiveSettings.TargetRate, 80);
  LiveSettings.TargetRate = 30;
  SaveSettings(&module_);
  // Only the last duplicate changes to 30; the 60 before it stays, and reading the file again
  // gives 30 because the last one wins.
  EXPECT_NE(ReadIni().find("[FileOptions]\r\nTargetRate=60\r\nTargetRate=30\r\nOutPath="), std::string::npos)
      << "the last one is replaced:\n" << ReadIni();
}

// Each text is read by three keys at once: an integer with default 50, a boolean with default
// false and one with default true. An unreadable text such as 40fps gives 50, false and true, so a
// fallback to the default cannot be mistaken for a parsed 0 or 1.
TEST_F(Settings, IntegerAndBooleanTexts) {
  struct Case {
    const char* value;
    int xCoord;           // default 50
    bool advancedMode;    // default false
    bool fileFormatFlash; // default true
    const char* why;
  };
  const Case cases[] = {
      {"0x1E", 30, true, true, "0x hexadecimal"},  {"$1E", 30, true, true, "$ hexadecimal"},
      {"-7", -7, true, true, "a sign"},            {"40fps", 50, false, true, "trailing text: the default"},
      {"2147483648", 50, false, true, "beyond 32 bits: the default"},
      {"2", 2, true, true, "2 is true"},           {"-1", -1, true, true, "-1 is true"},
      {"0", 0, false, false, "0 is false"},        {"yes", 50, false, true, "a word: the default"},
      {"", 50, false, true, "empty: the default"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The plain form is on so that a Flash value of 0 can stand; with both forms off the repair
    // would turn Flash back on and hide the result.
    Load(std::string("[WindowPos]\r\nxCoord=") + c.value + "\r\n[General]\r\nAdvancedMode=" + c.value +
         "\r\n[FileOptions]\r\nFileFormatFlash=" + c.value + "\r\nFileFormatPlain=1\r\n");
    EXPECT_EQ(LiveSettings.xCoord, c.xCoord);
    EXPECT_EQ(LiveSettings.AdvancedMode, c.advancedMode);
    EXPECT_EQ(LiveSettings.FileFormatFlash, c.fileFormatFlash);
  }
}

// For strings a key that is present and empty differs from a missing one. PluginDir with nothing
// after its equals sign stays empty, while OutPath without an equals sign is not a key at all.
TEST_F(Settings, StringsAreTakenAsTheyStand) {
  Load("[General]\r\nPluginDir=\r\n[FileOptions]\r\nOutPath\r\n");
  EXPECT_EQ(LiveSettings.PluginDir, "") << "present and empty is no default";
  EXPECT_EQ(LiveSettings.OutPath, Dir()) << "a line without = is no key";

  Load("[General]\r\nPluginDir=C:\\Elsewhere \"quoted\"\r\n");
  EXPECT_EQ(LiveSettings.PluginDir, "C:\\Elsewhere \"quoted\"");
  SaveSettings(&module_);
  // The file gets the directory where the library lies and not the loaded value, which stays
  // unchanged in memory.
  EXPECT_NE(ReadIni().find("PluginDir=" + Dir().substr(0, Dir().size() - 1) + "\r\n"), std::string::npos)
      << "a save writes the library's directory";
  EXPECT_EQ(LiveSettings.PluginDir, "C:\\Elsewhere \"quoted\"") << "the loaded value serves on";
}

TEST_F(Settings, BandEdgesAreRoundedTo32BitsAndWrittenWithTheirDigits) {
  Load("[Bands]\r\nband1L=0.15\r\nband3H=-0.5\r\nband19H=1e3\r\n");
  EXPECT_EQ(LiveSettings.BandTable[1].Low, 0.15f);
  EXPECT_EQ(LiveSettings.BandTable[3].High, -0.5f);
  EXPECT_EQ(LiveSettings.BandTable[19].High, 1000.0f);
  SaveSettings(&module_);
  const std::string text = ReadIni();
  for (const char* line : {"band1L=0.150000005960464\r\n", "band3H=-0.5\r\n", "band19H=1000\r\n",
                           "band0L=0\r\n", "band6H=0.699999988079071\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

// Two policies stand side by side. A band count is pulled to the nearest end of its range, so 0
// becomes 1 and 25 becomes 20; window sizes, edges and factors outside their range fall back to
// their defaults.
TEST_F(Settings, ValuesOutsideTheirRangeAreBroughtIntoIt) {
  struct Case {
    const char* text;
    // Each row looks at different fields, so it brings its own check in place of an expected
    // value.
    std::function<void(const TLiveSettings&)> check;
    const char* why;
  };
  // The rows sit on both sides of each limit: 65535 stays and 65536 does not, an edge of 1000000
  // stays and 1000001 does not. A number too small for a double is no error and reads as 0,
  // whereas one too large takes the default.
  const Case cases[] = {
      {"[Bands]\r\nNBands=0\r\n", [](const TLiveSettings& s) { EXPECT_EQ(s.NBands, 1); }, "no band: one"},
      {"[Bands]\r\nNBands=-3\r\n", [](const TLiveSettings& s) { EXPECT_EQ(s.NBands, 1); }, "negative: one"},
      {"[Bands]\r\nNBands=25\r\n", [](const TLiveSettings& s) { EXPECT_EQ(s.NBands, 20); }, "beyond the table"},
      {"[Bands]\r\nNBands=1\r\n", [](const TLiveSettings& s) { EXPECT_EQ(s.NBands, 1); }, "1 stays"},
      {"[WindowPos]\r\nWidth=-1\r\nHeight=-225\r\n",
       [](const TLiveSettings& s) {
         EXPECT_EQ(s.Width, 300);
         EXPECT_EQ(s.Height, 225);
       },
       "negative sizes take the defaults"},
      {"[WindowPos]\r\nWidth=65536\r\nHeight=0x7FFFFFFF\r\n",
       [](const TLiveSettings& s) {
         EXPECT_EQ(s.Width, 300);
         EXPECT_EQ(s.Height, 225);
       },
       "sizes beyond a window's take the defaults"},
      {"[WindowPos]\r\nWidth=0\r\nHeight=65535\r\n",
       [](const TLiveSettings& s) {
         EXPECT_EQ(s.Width, 0);
         EXPECT_EQ(s.Height, 65535);
       },
       "the ends of the range stay"},
      {"[Bands]\r\nband2L=1e39\r\nband2H=-1e39\r\nband3L=1000001\r\nband3H=1e400\r\n",
       [](const TLiveSettings& s) {
         // These are the defaults of the particular edge, which differ from band to band: 0.2 and
         // 0.3 for band 2, 0.3 and 0.4 for band 3.
         EXPECT_EQ(s.BandTable[2].Low, 0.2f);
         EXPECT_EQ(s.BandTable[2].High, 0.3f);
         EXPECT_EQ(s.BandTable[3].Low, 0.3f);
         EXPECT_EQ(s.BandTable[3].High, 0.4f);
       },
       "edges beyond the limit take their defaults"},
      {"[Bands]\r\nband2L=1e-400\r\nband2H=-1e-400\r\n",
       [](const TLiveSettings& s) {
         EXPECT_EQ(s.BandTable[2].Low, 0.0f);
         EXPECT_EQ(s.BandTable[2].High, 0.0f);
       },
       "edges below the least double are 0"},
      {"[Amplitude]\r\nApplyFactor=1\r\nFullScale=1e-400\r\n",
       [](const TLiveSettings& s) { EXPECT_EQ(s.FullScale, 0.0); }, "a factor below the least double is 0"},
      {"[Bands]\r\nband2L=1000000\r\nband2H=-1000000\r\n",
       [](const TLiveSettings& s) {
         EXPECT_EQ(s.BandTable[2].Low, 1e6f);
         EXPECT_EQ(s.BandTable[2].High, -1e6f);
       },
       "edges at the limit stay"},
      {"[Amplitude]\r\nApplyFactor=1\r\nFullScale=1e300\r\n[VU meter]\r\nApplyFactor=1\r\nFullScale=-1e39\r\n",
       [](const TLiveSettings& s) {
         // 1e300 fits a double, yet it is refused because it lies outside the range of a 32-bit
         // float; -1e39 fails the same test on the negative side.
         EXPECT_EQ(s.FullScale, 10.0);
         EXPECT_EQ(s.VUFullScale, 10.0);
       },
       "factors beyond the 32-bit range take the default"},
      {"[Amplitude]\r\nApplyFactor=1\r\nFullScale=1e400\r\n",
       [](const TLiveSettings& s) { EXPECT_EQ(s.FullScale, 10.0); }, "beyond the 64-bit range"},
      {"[Amplitude]\r\nApplyFactor=1\r\nFullScale=3e38\r\n",
       [](const TLiveSettings& s) { EXPECT_EQ(s.FullScale, 3e38); }, "a large factor within range stays"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Load(c.text);
    c.check(LiveSettings);
  }
}

// The separator in force decides what counts as a number. The same file is read twice, under a
// comma and under a point, and each time the values written in the other style fall back to their
// defaults.
TEST_F(Settings, DecimalCommaForReadingAndWriting) {
  const std::string text =
      "[Amplitude]\r\nApplyFactor=1\r\nFullScale=12,5\r\n[VU meter]\r\nApplyFactor=1\r\nFullScale=2.5\r\n"
      "[Bands]\r\nband0H=0,25\r\n";
  headless::SetDecimalSeparator(',');
  Load(text);
  EXPECT_EQ(LiveSettings.FullScale, 12.5);
  EXPECT_EQ(LiveSettings.VUFullScale, 10.0) << "a point under a comma gives the default";
  EXPECT_EQ(LiveSettings.BandTable[0].High, 0.25f);
  SaveSettings(&module_);
  const std::string saved = ReadIni();
  // Saving uses the comma too, also for defaults that were never in the file.
  for (const char* line : {"FullScale=12,5\r\n", "band0H=0,25\r\n", "band1L=0,100000001490116\r\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line;

  headless::SetDecimalSeparator('.');
  // Writes the original text again, so the second reading does not start from the file saved
  // above.
  Load(text);
  EXPECT_EQ(LiveSettings.FullScale, 10.0) << "a comma under a point gives the default";
  EXPECT_EQ(LiveSettings.VUFullScale, 2.5);
  EXPECT_EQ(LiveSettings.BandTable[0].High, 0.1f);
}

// Kestrun.ini as a link to /proc/self/mem: it exists, opens, and fails at its first read, even for root.
TEST_F(Settings, AFileThatCannotBeReadCountsAsNoFileAndIsNotReplaced) {
  fs::create_symlink("/proc/self/mem", IniPath());
  // A leftover value from earlier use: the 40 expected below shows that a failed read still puts
  // the defaults in.
  LiveSettings.TargetRate = 80;
  LoadSettings(&module_);
  EXPECT_EQ(LiveSettings.TargetRate, 40);
  EXPECT_EQ(LiveSettings.FullScale, 10.0) << "as with no file";
  EXPECT_TRUE(SettingsLoaded);
  SaveSettings(&module_);
  // The save must not have replaced the link by a regular file, since that would destroy content
  // it was unable to read.
  EXPECT_TRUE(fs::is_symlink(IniPath()));
  EXPECT_EQ(Entries(), std::vector<std::string>{"Kestrun.ini"});
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

// Saving writes a temporary file named Kestrun.in~ first and falls back to writing the settings
// file directly when that name is taken. The rows make either way fail, and each time the old text
// must survive to the byte.
TEST_F(Settings, AFailedSaveLeavesTheFileAsItWas) {
  const std::string text = "; mine\r\n[FileOptions]\r\nTargetRate=30\r\n";
  struct Case {
    std::function<void(const std::string& folder)> arrange;
    std::vector<std::string> entries;
    const char* why;
  };
  // Writes to /dev/full fail for lack of space although it opens, so the first row breaks the
  // temporary file, and the link that stood for it must be gone afterwards. A folder under that
  // name closes the first way, and the write limits then break the second one, at its start or
  // after a part of the text.
  const Case cases[] = {
      {[](const std::string& folder) { fs::create_symlink("/dev/full", folder + "/Kestrun.in~"); },
       {"Kestrun.ini"}, "a full disk: the new text goes nowhere"},
      {[](const std::string& folder) {
         fs::create_directory(folder + "/Kestrun.in~");
         headless::FailWritesAfter(0);
       },
       {"Kestrun.ini", "Kestrun.in~"}, "no room for the new text, nor a temporary file for it"},
      {[](const std::string& folder) {
         fs::create_directory(folder + "/Kestrun.in~");
         headless::FailWritesAfter(100);
       },
       {"Kestrun.ini", "Kestrun.in~"}, "room for a part of the new text and no temporary file"},
      {[](const std::string& folder) {
         fs::permissions(folder + "/Kestrun.ini", fs::perms::owner_read | fs::perms::group_read);
       },
       {"Kestrun.ini"}, "a read-only file is not replaced"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Emptied for each row, because links, folders and permissions from the row before would
    // change the outcome.
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    Load(text);
    // Done after the load, so that the obstacle meets the save alone.
    c.arrange(folder_);
    // Differs from the file's 30; a save that got through would be noticed in the text.
    LiveSettings.TargetRate = 60;
    SaveSettings(&module_);
    // Lifts the write limit again, before the checks and before the next row writes its file.
    headless::FailWritesAfter(-1);
    EXPECT_EQ(ReadIni(), text);
    EXPECT_EQ(Entries(), c.entries);
    EXPECT_EQ(headless::OpenFileCount(), 0);
  }
}

// A folder of the temporary file's name, or a name that no file can take (nothing can be
// made in /proc, even by root): the settings file itself takes the new text.
TEST_F(Settings, ASaveWithoutATemporaryFileRewritesTheFileInPlace) {
  struct Case {
    std::function<void(const std::string& folder)> arrange;
    std::string before;  // empty: no settings file yet
    const char* why;
  };
  const auto folderInTheWay = [](const std::string& folder) { fs::create_directory(folder + "/Kestrun.in~"); };
  const auto nameThatTakesNoFile = [](const std::string& folder) {
    // The link's target does not exist and cannot be created, so opening the temporary file
    // through it fails.
    fs::create_symlink("/proc/self/kestrun", folder + "/Kestrun.in~");
  };
  const auto readOnlyFileInTheWay = [](const std::string& folder) {
    std::ofstream(folder + "/Kestrun.in~") << "stale";
    fs::permissions(folder + "/Kestrun.in~", fs::perms::owner_read | fs::perms::group_read);
  };
  const Case cases[] = {
      {folderInTheWay, "; mine\r\n[FileOptions]\r\nTargetRate=30\r\nMine=kept\r\n", "a folder in the way"},
      {readOnlyFileInTheWay, "; mine\r\n[FileOptions]\r\nTargetRate=30\r\n", "a read-only file in the way"},
      {nameThatTakesNoFile, "; mine\r\n[FileOptions]\r\nTargetRate=30\r\nMine=kept\r\n", "a name that takes no file"},
      {folderInTheWay, "", "no settings file yet"},
      {folderInTheWay, "[Mine]\r\n" + std::string(20000, ';'), "a longer old text: the new one is cut to its length"},
  };
  // Each row saves twice from the same starting text: first with the way clear, to get the
  // reference, then with the obstacle in place. Comparing the two files shows that the detour
  // changes nothing in the result.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    if (!c.before.empty()) WriteIni(c.before);
    LoadSettings(&module_);
    LiveSettings.TargetRate = 60;
    SaveSettings(&module_);
    const std::string landed = ReadIni();
    // Removed so that the second save starts from the same state as the first, including the row
    // that has no settings file at all.
    fs::remove(IniPath());
    if (!c.before.empty()) WriteIni(c.before);
    c.arrange(folder_);
    SaveSettings(&module_);
    // In the row with 20000 semicolons the old file is longer than the new text. An in-place write
    // that did not cut the file would leave a tail of semicolons, and this comparison would fail.
    EXPECT_EQ(ReadIni(), landed) << "as a save with a temporary file writes it";
    EXPECT_NE(landed.find("TargetRate=60\r\n"), std::string::npos);
    // The obstacle is still there under its own name: the save neither removed nor replaced it.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Kestrun.ini", "Kestrun.in~"}));
    EXPECT_EQ(headless::OpenFileCount(), 0);
  }
}

// As the 32-bit library meets a huge file: memory refuses the block for its text. Nothing of
// it is read, so every value takes its default, and a save leaves the file as it is.
TEST_F(Settings, AFileThatMemoryRefusesGivesTheDefaults) {
  std::string text = "[FileOptions]\r\nTargetRate=80\r\nFileFormatFlash=0\r\n[Bands]\r\nNBands=3\r\n";
  // 40000 lines of 5 bytes make 200000 bytes, well above the 64 KiB at which blocks are refused.
  for (int i = 0; i < 40000; ++i) text += "[x]\r\n";
  WriteIni(text);
  LiveSettings = TLiveSettings{};  // as before the first load
  counted_heap::RefuseBlocksFrom(64 * 1024);
  LoadSettings(&module_);
  SaveSettings(&module_);
  // Must come before the checks: reading the file back needs a block of the refused size itself.
  counted_heap::Reset();
  ExpectDefaultsBesideFactors(LiveSettings, Dir());
  EXPECT_EQ(LiveSettings.FullScale, 10.0);
  EXPECT_EQ(LiveSettings.VUFullScale, 10.0);
  EXPECT_EQ(module_.delayMs, 25);
  // The save had nothing to merge with, and writing only the known keys would have wiped out the
  // rest of the file.
  EXPECT_EQ(ReadIni(), text);
  EXPECT_EQ(Entries(), std::vector<std::string>{"Kestrun.ini"});
}

// Sections by the million, most of them empty: the load reads every value and repairs as
// always, with the memory of a few times the file at its peak, and a save keeps them all.
TEST_F(Settings, AFileOfAMillionSectionsLoadsInAFewTimesItsSize) {
  const int sections = 1000000;
  // Carries two values that need repair, a switched-off Flash form with no plain form beside it
  // and a folder that does not exist, to show that the repairs also work at this size.
  std::string text = "[FileOptions]\r\nTargetRate=80\r\nFileFormatFlash=0\r\nOutPath=C:\\Nowhere\\\r\n";
  for (int i = 0; i < sections; ++i) text += "[a]\r\n";
  text += "[Bands]\r\nNBands=3\r\n[a]\r\nk=v\r\n";
  WriteIni(text);
  const std::size_t fileSize = text.size();
  // Swapping with an empty string frees the block, which clear() need not do.
  std::string().swap(text);
  counted_heap::Reset();
  // The baseline: memory already in use before the load is subtracted from the peak.
  const std::size_t before = counted_heap::BytesInUse();
  LoadSettings(&module_);
  // An empty section takes 5 bytes in the file, so three times the file size leaves about 15 bytes
  // for each. A separate heap object per section would soon exceed that.
  EXPECT_LE(counted_heap::PeakBytes() - before, 3 * fileSize);
  EXPECT_EQ(LiveSettings.TargetRate, 80);
  EXPECT_EQ(LiveSettings.NBands, 3);
  EXPECT_TRUE(LiveSettings.FileFormatFlash) << "repaired";
  EXPECT_EQ(LiveSettings.OutPath, Dir()) << "repaired";
  SaveSettings(&module_);
  const std::string saved = ReadIni();
  std::size_t empty = 0;
  // An empty section is saved as its header and a blank line, 7 bytes in all, and the search moves
  // on by that length. The last [a] is not counted, since its key follows the header directly.
  for (std::size_t at = 0; (at = saved.find("[a]\r\n\r\n", at)) != std::string::npos; at += 7) ++empty;
  EXPECT_EQ(empty, static_cast<std::size_t>(sections));
  EXPECT_NE(saved.find("[a]\r\nk=v\r\n\r\n"), std::string::npos) << "the last one keeps its key";
}

// With no folder to look in, loading must still deliver working defaults and saving must quietly
// do nothing.
TEST_F(Settings, ALibraryWithoutAUsableFolderReadsDefaultsAndWritesNothing) {
  struct Case {
    std::string modulePath;
    const char* why;
  };
  const Case cases[] = {
      {folder_ + "/missing/vis_kestrun.dll", "a folder that does not exist"},
      {"vis_kestrun.dll", "a name without a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Replaces the module from SetUp, whose path does have a usable folder.
    module_.hDllInstance = headless::AddModule(c.modulePath);
    LoadSettings(&module_);
    EXPECT_EQ(LiveSettings.TargetRate, 40);
    EXPECT_EQ(module_.delayMs, 25);
    SaveSettings(&module_);
    EXPECT_EQ(Entries(), std::vector<std::string>{});
    // A library name without a folder would turn the settings path into a relative one, and the
    // file would land in the directory the tests run from.
    EXPECT_FALSE(fs::exists("Kestrun.ini")) << "nothing in the current folder";
  }
}

}  // namespace
