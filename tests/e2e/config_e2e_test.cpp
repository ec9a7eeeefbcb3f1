// The configuration dialog of the real DLL under Wine, used as a user uses it: the test
// player calls Config and acts on the real controls (pages, edits, boxes, lists, the
// preset buttons, the mode switches, OK and Cancel). What OK stores reaches Kestrun.ini,
// the preset reaches Kestrun.bands, and the next track's files follow the new settings;
// Cancel leaves Kestrun.ini as it was, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/wine_player.h"
#include "tests/report_lines.h"

namespace fs = std::filesystem;

namespace {

const char kTrack[] = "entry file=\"C:\\Music\\a.mp3\" title=\"Track A\" seconds=0.5\n";

// Every page of the mode shown, each tab clicked and the dialog saved as mode_Caption.png.
std::string screenshots(const std::string& folder, const std::string& mode, const std::vector<std::string>& pages) {
  std::string steps;
  for (const std::string& page : pages) {
    std::string file = mode + "_" + page + ".png";
    for (char& c : file) c = c == ' ' ? '_' : c;
    steps += "ui select-page \"" + page + "\"\n";
    steps += "ui screenshot \"" + e2e::WinePath((fs::path(folder) / file).string()) + "\"\n";
  }
  return steps;
}

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const std::string& path) {
  std::string bytes = e2e::ReadFile(path);
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto at = [&](std::size_t i) {
    return int(std::uint8_t(bytes[i])) << 24 | int(std::uint8_t(bytes[i + 1])) << 16 |
           int(std::uint8_t(bytes[i + 2])) << 8 | int(std::uint8_t(bytes[i + 3]));
  };
  return {at(16), at(20)};
}

// "Section/Key" -> value, from the settings file's text.
std::map<std::string, std::string> iniValues(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  std::string line, section;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 1 && line.front() == '[') section = line.substr(1, line.size() - 2);
    else if (auto eq = line.find('='); eq != std::string::npos)
      values[section + "/" + line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

float floatAt(const std::string& bytes, std::size_t offset) {
  float f = 0;
  std::memcpy(&f, bytes.data() + offset, sizeof f);
  return f;
}

std::int32_t intAt(const std::string& bytes, std::size_t offset) {
  std::int32_t n = 0;
  std::memcpy(&n, bytes.data() + offset, sizeof n);
  return n;
}

// The report's lines of the dialog's actions and boxes, without the screenshots (which the
// native player does not take).
std::string uiLines(const std::string& report) {
  std::istringstream lines(report);
  std::string line, kept;
  while (std::getline(lines, line))
    if (line.rfind("ui.", 0) == 0 && line.rfind("ui.screenshot=", 0) != 0) kept += line + "\n";
  return kept;
}

// The settings file without the lines that name the plug-in's folder.
std::string withoutFolders(const std::string& ini) {
  std::istringstream lines(ini);
  std::string line, kept;
  while (std::getline(lines, line))
    if (line.rfind("PluginDir=", 0) != 0 && line.rfind("OutPath=", 0) != 0) kept += line + "\n";
  return kept;
}

// The same scenario in the native player, on the headless dialog, in a folder of its own
// that starts with the same settings text: the same actions and answers, the same settings.
void expectNativePlayerAgrees(const fs::path& native, const std::string& scenario, const e2e::PlayerRun& wine,
                              const std::string& folder, const std::string& settings = "") {
  fs::remove_all(native);
  fs::create_directories(native);
  if (!settings.empty()) std::ofstream((native / "Kestrun.ini").string(), std::ios::binary) << settings;
  e2e::PlayerRun here = e2e::RunNativePlayer(native.string(), scenario);
  ASSERT_EQ(here.exitCode, 0) << here.report << here.errors;
  EXPECT_EQ(uiLines(here.report), uiLines(wine.report));
  EXPECT_EQ(withoutFolders(e2e::ReadFile((native / "Kestrun.ini").string())),
            withoutFolders(e2e::ReadFile(folder + "/Kestrun.ini")));
}

TEST(ConfigUnderWine, OkStoresTheUsersChoicesAndTheNextTrackFollowsThem) {
  const std::string folder = e2e::MakePluginFolder("config_ok");
  std::string scenario = kTrack;
  // Opened in basic mode (no settings file yet), then switched to advanced mode.
  scenario += screenshots(folder, "basic", {"Basic mode", "About"});
  scenario += "ui select-page \"Basic mode\"\nui click bbtnSwitchAdvanced\n";
  scenario += screenshots(folder, "advanced", {"Band processing", "VU meter", "File options", "About", "Band Span"});
  scenario += R"(ui select-page pgCtrlBands "High bands"
ui screenshot ")" + e2e::WinePath(folder + "/advanced_High_bands.png") + R"("
ui select-page pgCtrlBands "Low bands"
ui choose cmBxNBands 12
ui choose cmBxBandLayout "Linear Scale"
ui type ed0H 500
ui focus ed0L
ui type cmBxBandLayout "My bands"
ui click sbtnSavePreset
ui answer yes
ui click sbtnSavePreset
ui select-page "Band processing"
ui choose rgrpBandProcessing "RMS value"
ui tick chkBxApplyFactor
ui type edFactor 50
ui click rbtnLinear
ui select-page "VU meter"
ui tick chkBxLogVU
ui select-page "File options"
ui type edFPS 2x
ui answer ok
ui focus chkBxPlainFile
ui type edFPS 20
ui tick chkBxPlainFile
ui untick chkBxFlashFile
ui choose rgrpNumericFormat "Floating point"
ui click bbtnOk
config
init
play
play-through
stop
render 1
quit
)";
  e2e::PlayerRun run = e2e::RunPlayer(folder, scenario);
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  const std::string& r = run.report;
  ExpectLinesInOrder(r, {"ui.click=bbtnSwitchAdvanced:clicked", "ui.choose=cmBxNBands:12",
                         "ui.choose=cmBxBandLayout:Linear Scale", "ui.type=ed0H:500", "ui.focus=ed0L:ed0L",
                         "ui.type=cmBxBandLayout:My bands", "ui.click=sbtnSavePreset:clicked", "ui.answer=yes",
                         "ui.box=yes|Warning|The preset \"My bands\" already exists.\\n\\rShall I overwrite it?",
                         "ui.click=sbtnSavePreset:clicked", "ui.choose=rgrpBandProcessing:RMS value",
                         "ui.tick=chkBxApplyFactor:1", "ui.type=edFactor:50", "ui.tick=chkBxLogVU:1",
                         "ui.type=edFPS:2x", "ui.box=ok|Oops!|\"2x\" is not a valid integer value.", "ui.type=edFPS:20",
                         "ui.tick=chkBxPlainFile:1", "ui.untick=chkBxFlashFile:0",
                         "ui.choose=rgrpNumericFormat:Floating point", "ui.click=bbtnOk:clicked", "ui.dialog=gone",
                         "config=done", "init.delayMs=50", "quit=done"});
  EXPECT_EQ(r.find("ui.left="), std::string::npos) << r;
  EXPECT_EQ(r.find("ui.answers-left="), std::string::npos) << r;

  for (const char* page : {"basic_Basic_mode", "basic_About", "advanced_Band_Span", "advanced_Band_processing",
                           "advanced_VU_meter", "advanced_File_options", "advanced_About", "advanced_High_bands"}) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pngSize(folder + "/" + page + ".png"), std::make_pair(392, 319));
  }

  auto ini = iniValues(e2e::ReadFile(folder + "/Kestrun.ini"));
  const std::pair<const char*, const char*> stored[] = {
      {"General/AdvancedMode", "1"},       {"Bands/NBands", "12"},          {"Amplitude/BandProcessing", "3"},
      {"Amplitude/ApplyFactor", "1"},      {"Amplitude/FullScale", "50"},   {"Amplitude/AmpScaling", "1"},
      {"VU meter/LogData", "1"},           {"FileOptions/TargetRate", "20"}, {"FileOptions/FileFormatFlash", "0"},
      {"FileOptions/FileFormatPlain", "1"}, {"FileOptions/NumericFormat", "1"}, {"FileOptions/LoggingScheme", "0"},
  };
  for (const auto& [key, want] : stored) EXPECT_EQ(ini[key], want) << key;
  EXPECT_NEAR(std::stod(ini["Bands/band0H"]), 500.0 / 22050, 1e-6) << "the edge typed into ed0H";
  EXPECT_NEAR(std::stod(ini["Bands/band1L"]), 1.0 / 12, 1e-4) << "the linear layout";

  // One record, written over by the second save: deleted flag, name, band count, table.
  const std::string bands = e2e::ReadFile(folder + "/Kestrun.bands");
  ASSERT_EQ(bands.size(), 196u);
  EXPECT_EQ(bands[0], 0);
  EXPECT_EQ(bands.substr(1, 9), std::string("\x08My bands"));
  EXPECT_EQ(bands.substr(10, 22), std::string(22, '\0'));
  EXPECT_EQ(intAt(bands, 32), 12);
  EXPECT_NEAR(floatAt(bands, 40), 500.0f / 22050, 1e-6);

  // Plain files only, per channel, floating-point values, 12 bands at 20 frames a second.
  EXPECT_FALSE(fs::exists(folder + "/Track A_loadvars_L.txt"));
  const std::string left = e2e::ReadFile(folder + "/Track A_include_L.txt");
  EXPECT_TRUE(fs::exists(folder + "/Track A_include_R.txt"));
  ASSERT_FALSE(left.empty());
  EXPECT_NE(left.find("fps=20;"), std::string::npos) << left.substr(0, 400);
  EXPECT_NE(left.find("spectrumScale=50;"), std::string::npos) << left.substr(0, 400);
  EXPECT_EQ(left.find("numBands="), std::string::npos) << "floating-point files carry no band count";
  std::size_t list = left.find("bandRanges=[["), end = left.find("]];", list);
  ASSERT_NE(end, std::string::npos) << left.substr(0, 400);
  std::string ranges = left.substr(list, end - list);
  int pairs = 1;
  for (std::size_t at = 0; (at = ranges.find("], [", at)) != std::string::npos; ++at) ++pairs;
  EXPECT_EQ(pairs, 12) << ranges;
  std::size_t rows = left.find("spectrumLeft=[[");
  ASSERT_NE(rows, std::string::npos);
  EXPECT_NE(left.find('.', rows), std::string::npos) << "floating-point values";

  // The same scenario in the native player, on the headless dialog: the same actions, the
  // same answers, the same settings and preset.
  const fs::path native = fs::path(folder).parent_path() / "config_ok_native";
  expectNativePlayerAgrees(native, scenario, run, folder);
  EXPECT_EQ(e2e::ReadFile((native / "Kestrun.bands").string()), bands);
}

TEST(ConfigUnderWine, CancelAfterChangesLeavesTheSettingsFileAsItWas) {
  const std::string folder = e2e::MakePluginFolder("config_cancel");
  const std::string settings =
      "[General]\r\nAdvancedMode=1\r\n[FileOptions]\r\nTargetRate=30\r\nFileFormatFlash=1\r\nFileFormatPlain=0\r\n";
  std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << settings;
  e2e::PlayerRun run = e2e::RunPlayer(folder, std::string(kTrack) + R"ui(ui select-page "File options"
ui type edFPS 15
ui tick chkBxPlainFile
ui choose rgrpLogging "1 unique file (mix if not mono)"
ui select-page "Band Span"
ui choose cmBxNBands 5
ui type cmBxBandLayout Kept
ui click sbtnSavePreset
ui click sbtnBasicMode
ui tick chkBxStereoBasic
ui click BitBtn2
config
)ui");
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  ExpectLinesInOrder(run.report, {"ui.type=edFPS:15", "ui.tick=chkBxPlainFile:1", "ui.choose=cmBxNBands:5",
                                  "ui.click=sbtnSavePreset:clicked", "ui.click=sbtnBasicMode:clicked",
                                  "ui.click=BitBtn2:clicked", "ui.dialog=gone", "config=done"});
  EXPECT_EQ(e2e::ReadFile(folder + "/Kestrun.ini"), settings);
  // A preset saved before Cancel stays saved.
  const std::string bands = e2e::ReadFile(folder + "/Kestrun.bands");
  ASSERT_EQ(bands.size(), 196u);
  EXPECT_EQ(bands.substr(1, 5), std::string("\x04Kept"));
  EXPECT_EQ(intAt(bands, 32), 5);
}

// The user opens the configuration while the plug-in runs, as the player offers it: refused
// while a track is logged, driven to OK once playback has stopped; the next track's files
// follow the new settings, the track before keeps the old ones.
TEST(ConfigUnderWine, WhileThePluginRunsConfigIsRefusedDuringALogAndOkReachesTheNextTrack) {
  const std::string folder = e2e::MakePluginFolder("config_running");
  const std::string scenario = R"(entry file="C:\Music\a.mp3" title="Track A" seconds=0.25
entry file="C:\Music\b.mp3" title="Track B" seconds=0.25
init
play
render 2
config
stop
render 1
ui click bbtnSwitchAdvanced
ui select-page "File options"
ui type edFPS 20
ui tick chkBxPlainFile
ui click bbtnOk
config
next
play
play-through
stop
render 1
quit
)";
  e2e::PlayerRun run = e2e::RunPlayer(folder, scenario);
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  ExpectLinesInOrder(run.report, {"init=0",
                                  "ui.box=ok|Quorvan is logging!|Currently logging!.\\n\\rConfiguration must be made "
                                  "when not logging.\\n\\rPress stop first and then configure plugin.",
                                  "ui.dialog=gone", "config=done", "ui.click=bbtnSwitchAdvanced:clicked",
                                  "ui.select-page=File options", "ui.type=edFPS:20", "ui.tick=chkBxPlainFile:1",
                                  "ui.click=bbtnOk:clicked", "ui.dialog=gone", "config=done", "quit=done"});
  EXPECT_EQ(run.report.find("ui.left="), std::string::npos) << run.report;

  auto ini = iniValues(e2e::ReadFile(folder + "/Kestrun.ini"));
  EXPECT_EQ(ini["FileOptions/TargetRate"], "20");
  EXPECT_EQ(ini["FileOptions/FileFormatPlain"], "1");
  EXPECT_NE(e2e::ReadFile(folder + "/Track A_loadvars_L.txt").find("&fps=40&"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder + "/Track A_include_L.txt")) << "the plain form came after track A";
  EXPECT_NE(e2e::ReadFile(folder + "/Track B_loadvars_L.txt").find("&fps=20&"), std::string::npos);
  EXPECT_NE(e2e::ReadFile(folder + "/Track B_include_L.txt").find("fps=20;"), std::string::npos);

  // The native player on the headless dialog: the same actions, answers and settings.
  expectNativePlayerAgrees(fs::path(folder).parent_path() / "config_running_native", scenario, run, folder);
}

// A band edit that holds no number keeps the focus when the user clicks into another edit:
// the keys typed then reach no edit, in both players, and OK stores the edge that was there.
TEST(ConfigUnderWine, KeysTypedWhileTheEditBeingLeftKeepsTheFocusReachNoEdit) {
  const std::string scenario =
      "ui click bbtnSwitchAdvanced\nui type ed1L abc\nui type ed2L 5\nui type ed1L 20\nui click bbtnOk\nconfig\n";
  const std::string folder = e2e::MakePluginFolder("config_refused_type");
  const fs::path native = fs::path(folder).parent_path() / "config_refused_type_native";
  fs::remove_all(native);
  fs::create_directories(native);
  for (const e2e::PlayerRun& run : {e2e::RunPlayer(folder, scenario), e2e::RunNativePlayer(native.string(), scenario)}) {
    ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
    ExpectLinesInOrder(run.report, {"ui.type=ed1L:abc", "ui.box=ok|Error|'abc' is not a valid floating point value.",
                                    "ui.type=ed2L:refused", "ui.type=ed1L:20", "ui.click=bbtnOk:clicked",
                                    "ui.dialog=gone"});
  }
  for (const std::string& ini : {folder + "/Kestrun.ini", (native / "Kestrun.ini").string()}) {
    SCOPED_TRACE(ini);
    auto values = iniValues(e2e::ReadFile(ini));
    EXPECT_NEAR(std::stod(values["Bands/band1L"]) * 22050, 20.0, 1e-3) << "the edge typed once the focus could move";
    EXPECT_NEAR(std::stod(values["Bands/band2L"]) * 22050, 21.594, 1e-3) << "the edge of the layout, nothing typed";
  }
}

// Advanced mode with both factors in use, a factor of 10 and a rate of 40.
const char kFocusSettings[] =
    "[General]\r\nAdvancedMode=1\r\n[Amplitude]\r\nApplyFactor=1\r\nFullScale=10\r\n"
    "[VU meter]\r\nApplyFactor=1\r\n[FileOptions]\r\nTargetRate=40\r\n";

// What a switch hides goes unchecked: a factor or a rate typed into the edit that held
// the focus is neither stored nor reported when the focus moves on, here and in the
// native player alike.
TEST(ConfigUnderWine, ASwitchDropsWhatTheEditWithTheFocusHeld) {
  const std::string folder = e2e::MakePluginFolder("config_switch_focus");
  const std::string settings = kFocusSettings;
  std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << settings;
  const std::string scenario = R"ui(ui select-page "Band processing"
ui type edFactor 55
ui click SpeedButton2
ui click bbtnSwitchAdvanced
ui select-page "VU meter"
ui type edVUFactor xyz
ui click SpeedButton4
ui click bbtnSwitchAdvanced
ui select-page "File options"
ui type edFPS 5
ui click SpeedButton5
ui click bbtnSwitchAdvanced
ui click bbtnOk
config
)ui";
  e2e::PlayerRun run = e2e::RunPlayer(folder, scenario);
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  ExpectLinesInOrder(run.report, {"ui.type=edFactor:55", "ui.type=edVUFactor:xyz", "ui.type=edFPS:5",
                                  "ui.click=bbtnOk:clicked", "ui.dialog=gone", "config=done"});
  EXPECT_EQ(run.report.find("ui.box="), std::string::npos) << run.report;
  auto ini = iniValues(e2e::ReadFile(folder + "/Kestrun.ini"));
  EXPECT_EQ(ini["FileOptions/TargetRate"], "40");
  EXPECT_EQ(ini["Amplitude/FullScale"], "10");
  EXPECT_EQ(ini["VU meter/FullScale"], "10");

  expectNativePlayerAgrees(fs::path(folder).parent_path() / "config_switch_focus_native", scenario, run, folder,
                           settings);
}

// A click on a tab takes the focus first, so the edit left is checked while it shows: a
// refused factor's box comes at that click and none later, a rate typed before it is
// stored, and a band edit that holds no number keeps its page until it is mended.
TEST(ConfigUnderWine, ATabClickChecksTheEditLeftWhileItShows) {
  const std::string folder = e2e::MakePluginFolder("config_tab_focus");
  const std::string settings = kFocusSettings;
  std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << settings;
  const std::string scenario = R"ui(ui select-page "Band processing"
ui type edFactor xyz
ui select-page "File options"
ui type edFPS 5
ui select-page "Band Span"
ui type ed1H abc
ui select-page pgCtrlBands "High bands"
ui type ed1H 3000
ui select-page pgCtrlBands "High bands"
ui click bbtnOk
config
)ui";
  e2e::PlayerRun run = e2e::RunPlayer(folder, scenario);
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  ExpectLinesInOrder(run.report, {"ui.type=edFactor:xyz", "ui.box=ok|Oops!|\"xyz\" is not a valid factor.",
                                  "ui.select-page=File options", "ui.type=edFPS:5", "ui.type=ed1H:abc",
                                  "ui.box=ok|Error|'abc' is not a valid floating point value.",
                                  "ui.select-page=pgCtrlBands:High bands", "ui.type=ed1H:3000",
                                  "ui.click=bbtnOk:clicked", "ui.dialog=gone", "config=done"});
  std::size_t boxes = 0;
  for (std::size_t at = 0; (at = run.report.find("ui.box=", at)) != std::string::npos; ++at) ++boxes;
  EXPECT_EQ(boxes, 2u) << run.report;
  auto ini = iniValues(e2e::ReadFile(folder + "/Kestrun.ini"));
  EXPECT_EQ(ini["FileOptions/TargetRate"], "5");
  EXPECT_EQ(ini["Amplitude/FullScale"], "10");
  EXPECT_EQ(ini["Bands/band1H"], "0.136054426431656") << "3000 Hz of 22050";

  expectNativePlayerAgrees(fs::path(folder).parent_path() / "config_tab_focus_native", scenario, run, folder,
                           settings);
}

// A band edit that holds no number keeps OK from closing, one box a click, and never
// keeps Cancel from closing; Kestrun.ini stays as it was.
TEST(ConfigUnderWine, ABandEditThatIsNoNumberShowsOneBoxAClickAndCancelCloses) {
  const std::string folder = e2e::MakePluginFolder("config_band_cancel");
  const std::string settings = "[General]\r\nAdvancedMode=1\r\n";
  std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << settings;
  e2e::PlayerRun run = e2e::RunPlayer(folder, R"ui(ui type ed1L abc
ui click bbtnOk
ui click BitBtn2
config
)ui");
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  const std::string box = "ui.box=ok|Error|'abc' is not a valid floating point value.";
  ExpectLinesInOrder(run.report, {"ui.type=ed1L:abc", box, "ui.click=bbtnOk:clicked", box,
                                  "ui.click=BitBtn2:clicked", "ui.dialog=gone", "config=done"});
  std::size_t boxes = 0;
  for (std::size_t at = 0; (at = run.report.find("ui.box=", at)) != std::string::npos; ++at) ++boxes;
  EXPECT_EQ(boxes, 2u) << run.report;
  EXPECT_EQ(run.report.find("ui.auto-close="), std::string::npos) << run.report;
  EXPECT_EQ(e2e::ReadFile(folder + "/Kestrun.ini"), settings);
}

// A combo box that the band edit being left refuses the focus gets none: each move into
// it shows the box again, the focus stays in the edit, and a pick in it changes nothing,
// in a list and in an editable combo alike, as in the native player.
TEST(ConfigUnderWine, EachMoveIntoAComboThatTheEditLeftRefusesShowsTheBox) {
  const std::string folder = e2e::MakePluginFolder("config_refused_combo");
  const std::string settings = "[General]\r\nAdvancedMode=1\r\n";
  std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << settings;
  const std::string scenario =
      "ui type ed1L abc\nui focus cmBxNBands\nui focus cmBxNBands\nui choose cmBxNBands 5\nui focus cmBxBandLayout\n"
      "ui focus cmBxBandLayout\nui choose cmBxBandLayout \"Linear Scale\"\nui type ed1L 20\nui focus cmBxNBands\n"
      "ui click bbtnOk\nconfig\n";
  e2e::PlayerRun run = e2e::RunPlayer(folder, scenario);
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  const std::string box = "ui.box=ok|Error|'abc' is not a valid floating point value.";
  ExpectLinesInOrder(run.report, {"ui.type=ed1L:abc", box, "ui.focus=cmBxNBands:ed1L", box,
                                  "ui.focus=cmBxNBands:ed1L", box, "ui.choose=cmBxNBands:20", box,
                                  "ui.focus=cmBxBandLayout:ed1L", box, "ui.focus=cmBxBandLayout:ed1L", box,
                                  "ui.choose=cmBxBandLayout:User defined", "ui.type=ed1L:20",
                                  "ui.focus=cmBxNBands:cmBxNBands", "ui.dialog=gone"});
  auto ini = iniValues(e2e::ReadFile(folder + "/Kestrun.ini"));
  EXPECT_EQ(ini["Bands/NBands"], "20") << "the refused pick stores no band count";
  EXPECT_NEAR(std::stod(ini["Bands/band1L"]) * 22050, 20.0, 1e-3);

  expectNativePlayerAgrees(fs::path(folder).parent_path() / "config_refused_combo_native", scenario, run, folder,
                           settings);
}

// The layout list finds a preset name whatever the case of its accented letters
// (Windows-1252), so the show lists "\xC9t\xE9" once for two records.
TEST(ConfigUnderWine, TheLayoutListIgnoresTheCaseOfAccentedLetters) {
  const std::string folder = e2e::MakePluginFolder("config_accents");
  std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << "[General]\r\nAdvancedMode=1\r\n";
  std::string records;
  for (const char* name : {"\xC9t\xE9", "\xE9T\xC9"}) {
    std::string record(196, '\0');
    record[1] = 3;
    record.replace(2, 3, name);
    record[32] = 4;  // four bands
    records += record;
  }
  std::ofstream(folder + "/Kestrun.bands", std::ios::binary) << records;
  const std::string scenario =
      "ui choose cmBxBandLayout \"\xE9T\xC9\"\nui choose cmBxBandLayout \"\xC9t\xE9\"\nui esc\nconfig\n";
  e2e::PlayerRun run = e2e::RunPlayer(folder, scenario);
  ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;
  ExpectLinesInOrder(run.report, {"ui.choose=cmBxBandLayout:none", "ui.choose=cmBxBandLayout:\xC9t\xE9",
                                  "ui.dialog=gone"});
  e2e::PlayerRun here = e2e::RunNativePlayer(folder, scenario);
  ASSERT_EQ(here.exitCode, 0) << here.report << here.errors;
  EXPECT_EQ(uiLines(here.report), uiLines(run.report));
}

}  // namespace
