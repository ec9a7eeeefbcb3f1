// Bad input for the real DLL in player.exe under Wine: a plug-in folder that cannot be
// written, an output folder that vanishes while a track plays, titles that no file name
// can hold or that name a device, titles in a double-byte code page, factors beyond the
// integer range, and a player that answers nil or 0 to every question. In each the player's
// run ends normally, no message box shows (the player watches for boxes and reports each
// one), the files that should exist do, and no other file is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "tests/e2e/consumers/consumers.h"
#include "tests/e2e/wine_player.h"
#include "tools/player/frame_source.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void expectCleanRun(const e2e::PlayerRun& run) {
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(Holds(run.report, "quit=done\n")) << run.report;
  EXPECT_FALSE(Holds(run.report, "box=")) << run.report;
}

bool waitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

fs::path runsFolder(const std::string& name) { return fs::path(KESTRUN_WINE_PREFIX).parent_path() / "e2e-runs" / name; }

// The "no box" checks mean something only if a box that shows is seen.
TEST(BadInputUnderWine, TheWatchReportsABoxThatShows) {
  const std::string folder = e2e::MakePluginFolder("box_watch");
  const e2e::PlayerRun run = e2e::RunPlayer(folder, "watch-boxes\nanswer embed=none\ninit\nquit\n");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(Holds(run.report, "box=Error|This plugin requires Winamp 5.0+\ninit=1\n")) << run.report;
}

// Root writes through every permission bit, and a folder's read-only attribute does not
// keep files from being made in it (on Windows neither). The immutable attribute does,
// for root too: set on the folder and on Kestrun.ini, nothing can be made, renamed or
// changed there. Only the player's own report files stay writable.
class ReadOnly {
 public:
  explicit ReadOnly(const fs::path& folder) : folder_(folder) {
    ok_ = std::system(("chattr +i " + paths()).c_str()) == 0;
  }
  ~ReadOnly() { Clear(folder_); }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;
  bool Ok() const { return ok_; }
  static void Clear(const fs::path& folder) {
    if (fs::exists(folder)) std::system(("chattr -R -i " + e2e::ShellQuote(folder.string()) + " 2>/dev/null").c_str());
  }

 private:
  std::string paths() const {
    std::string list = e2e::ShellQuote(folder_.string());
    for (const char* name : {"Kestrun.ini", "vis_kestrun.dll"})
      if (fs::exists(folder_ / name)) list += " " + e2e::ShellQuote((folder_ / name).string());
    return list;
  }
  fs::path folder_;
  bool ok_ = false;
};

TEST(BadInputUnderWine, APluginFolderThatCannotBeWrittenKeepsItsSettingsAndShowsNothing) {
  struct Case {
    bool outputElsewhere;
    bool settingsFile;
    const char* why;
  };
  const Case cases[] = {
      {true, true, "the output folder can be written: the track is logged there"},
      {false, true, "the output goes to the plug-in folder: no log can start"},
      {false, false, "no settings file: none is made"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string name = std::string("read_only_") + (c.outputElsewhere ? "out" : "here") + (c.settingsFile ? "_ini" : "");
    ReadOnly::Clear(runsFolder(name));
    const fs::path folder = e2e::MakePluginFolder(name);
    const fs::path out = runsFolder(name + "_output");
    fs::remove_all(out);
    fs::create_directories(out);
    const std::string settings = "[FileOptions]\r\nFileFormatPlain=1\r\nTargetRate=50\r\n" +
                                 (c.outputElsewhere ? "OutPath=" + e2e::WinePath(out.string()) + "\\\r\n" : "");
    if (c.settingsFile) std::ofstream(folder / "Kestrun.ini", std::ios::binary) << settings;
    for (const char* report : {"scenario.txt", "player.out", "player.err"}) std::ofstream(folder / report) << "";
    const Names before = e2e::FilesBelow(folder.string());

    ReadOnly readOnly(folder);
    if (!readOnly.Ok()) GTEST_SKIP() << "chattr +i is refused here: no way to make a folder that root cannot write";
    const e2e::PlayerRun run = e2e::RunPlayer(folder.string(),
                                              "watch-boxes\nentry file=\"C:/Music/a.mp3\" title=Track\n"
                                              "init\nplay\nrender 5\nstop\nrender 1\nplay\nrender 2\nquit\n");
    expectCleanRun(run);
    EXPECT_EQ(e2e::FilesBelow(folder.string()), before) << "nothing made in the plug-in folder";
    if (c.settingsFile) {
      EXPECT_EQ(e2e::ReadFile((folder / "Kestrun.ini").string()), settings) << "the settings as they were";
    }
    const Names logged = {"Track_include_L.txt", "Track_include_R.txt", "Track_loadvars_L.txt", "Track_loadvars_R.txt"};
    EXPECT_EQ(e2e::FilesBelow(out.string()), c.outputElsewhere ? logged : Names{});
  }
}

TEST(BadInputUnderWine, AnOutputFolderThatVanishesWhileATrackPlaysEndsTheLogQuietly) {
  const fs::path folder = e2e::MakePluginFolder("vanishing");
  const fs::path out = folder / "out";
  fs::create_directories(out);
  std::ofstream(folder / "Kestrun.ini", std::ios::binary)
      << "[FileOptions]\r\nFileFormatPlain=1\r\nOutPath=" + e2e::WinePath(out.string()) + "\\\r\n";
  const fs::path gone = folder / "gone.txt";
  // The player waits while the test removes the folder under the open log.
  const std::string scenario = "watch-boxes\nentry file=\"C:/Music/a.mp3\" title=First seconds=10\n"
                               "entry file=\"C:/Music/b.mp3\" title=Second seconds=10\n"
                               "init\nplay\nrender 5\nwait-file " + e2e::WinePath(gone.string()) +
                               "\nrender 5\nnext\nrender 5\nstop\nrender 1\nquit\n";
  e2e::PlayerRun run;
  std::thread player([&] { run = e2e::RunPlayer(folder.string(), scenario); });
  // The headers reach the disk when the log opens.
  const bool opened = waitFor([&] { return fs::exists(out / "First_loadvars_L.txt"); });
  fs::remove_all(out);
  std::ofstream(gone) << "";
  player.join();
  ASSERT_TRUE(opened) << run.report << run.errors;

  expectCleanRun(run);
  EXPECT_TRUE(Holds(run.report, "wait-file=")) << run.report;
  EXPECT_FALSE(fs::exists(out)) << "the plug-in makes no folder";
  EXPECT_EQ(e2e::FilesBelow(folder.string()),
            (Names{"Kestrun.ini", "gone.txt", "player.err", "player.out", "scenario.txt", "vis_kestrun.dll"}));
  EXPECT_TRUE(Holds(e2e::ReadFile((folder / "Kestrun.ini").string()), "\r\nOutPath=" + e2e::WinePath(out.string()) + "\\\r\n"))
      << "Quit still saves the settings";
}

std::string hex(const std::string& text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) out += std::string{digits[c >> 4], digits[c & 15]};
  return out;
}

// One playlist entry a title, each played for two frames in turn.
std::string playEachTitle(const std::vector<std::string>& titles) {
  std::string scenario = "watch-boxes\n";
  for (std::size_t i = 0; i < titles.size(); ++i)
    scenario += "entry file=\"C:/Music/" + std::to_string(i) + ".mp3\" title-hex=" + hex(titles[i]) + "\n";
  scenario += "init\nplay\nrender 2\n";
  for (std::size_t i = 1; i < titles.size(); ++i) scenario += "next\nrender 2\n";
  return scenario + "stop\nrender 1\nquit\n";
}

TEST(BadInputUnderWine, TitlesThatNoFileNameCanHold) {
  const fs::path folder = e2e::MakePluginFolder("titles");
  const fs::path out = folder / "out";
  fs::create_directories(out);
  const std::string outPath = e2e::WinePath(out.string()) + "\\";
  std::ofstream(folder / "Kestrun.ini", std::ios::binary) << "[FileOptions]\r\nLoggingScheme=1\r\nOutPath=" + outPath + "\r\n";
  const std::string suffix = "_loadvars_mix.txt";
  std::string forbidden;
  for (char c = 1; c < 32; ++c) forbidden += c;
  forbidden += "\\/:*?\"<>|";
  struct Case {
    std::string title;
    Names files;
    const char* why;
  };
  const std::string longest(259 - outPath.size() - suffix.size(), 'L');
  const Case cases[] = {
      {"A" + forbidden + "Z", {"A" + std::string(forbidden.size(), '_') + "Z" + suffix},
       "each character a name cannot hold becomes one underscore, in the output folder itself"},
      {std::string(300, 'T'), {}, "a full name beyond 259 characters: no log starts, nothing shows"},
      {longest, {longest + suffix}, "a full name of 259 characters is still made"},
      {"con.abc", {"_con.abc" + suffix}, "a title that names the console: the file, not the device"},
      {"LPT1.txt", {"_LPT1.txt" + suffix}, "a printer port likewise"},
      {"nul .x", {"_nul .x" + suffix}, "trailing blanks before the dot aside"},
  };
  std::vector<std::string> titles;
  for (const Case& c : cases) titles.push_back(c.title);
  const std::string scenario = playEachTitle(titles);
  const e2e::PlayerRun run = e2e::RunPlayer(folder.string(), scenario);
  expectCleanRun(run);

  Names want;
  for (const Case& c : cases) want.insert(want.end(), c.files.begin(), c.files.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(e2e::FilesBelow(out.string()), want);
}

// Under the Japanese ANSI code page 932 the second byte of a character may be that of a
// backslash or a vertical bar; Wine names the file on disk in UTF-8.
TEST(BadInputUnderWine, TitlesInADoubleByteCodePageKeepTheirCharacters) {
  ASSERT_NE(e2e::CommandOutput("locale -a").find("ja_JP.utf8"), std::string::npos)
      << "scripts/setup generates the locale ja_JP.UTF-8";
  const fs::path folder = e2e::MakePluginFolder("double_byte_titles");
  const fs::path out = folder / "out";
  fs::create_directories(out);
  std::ofstream(folder / "Kestrun.ini", std::ios::binary)
      << "[FileOptions]\r\nLoggingScheme=1\r\nOutPath=" + e2e::WinePath(out.string()) + "\\\r\n";
  struct Case {
    std::string title;  // in code page 932
    std::string file;   // the name on disk, in UTF-8
    const char* why;
  };
  const Case cases[] = {
      {"\x95\x5C\x8E\x8E", "\xE8\xA1\xA8\xE8\xA9\xA6", "a trail byte 0x5C"},
      {"\x83\x5C|\x83\x7C", "\xE3\x82\xBD_\xE3\x83\x9D", "a trail byte 0x5C, a real vertical bar, a trail byte 0x7C"},
      {"\xB1\\", "\xEF\xBD\xB1_", "a one-byte katakana, then a real backslash"},
  };
  std::vector<std::string> titles;
  for (const Case& c : cases) titles.push_back(c.title);
  const std::string scenario = playEachTitle(titles);
  const e2e::PlayerRun run = e2e::RunPlayer(folder.string(), scenario, "LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8");
  expectCleanRun(run);

  Names want;
  for (const Case& c : cases) want.push_back(c.file + "_loadvars_mix.txt");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(e2e::FilesBelow(out.string()), want);
}

// Factors set by hand beyond the 64-bit range: the 32-bit DLL writes the exact integers,
// the same bytes as the native player.
TEST(BadInputUnderWine, FactorsBeyondTheIntegerRangeGiveExactIntegers) {
  const std::string settings =
      "[Amplitude]\r\nApplyFactor=1\r\nFullScale=1e19\r\n[VU meter]\r\nApplyFactor=1\r\nLogData=1\r\n"
      "FullScale=-1e19\r\n[FileOptions]\r\nFileFormatPlain=1\r\nFileFormatFlash=0\r\nLoggingScheme=1\r\n";
  const std::string scenario = "watch-boxes\nentry file=\"C:/Music/a.mp3\" title=Loud\ninit\nplay\nrender 4\nstop\n"
                               "render 1\nquit\n";
  const fs::path folder = e2e::MakePluginFolder("huge_factors");
  const fs::path native = runsFolder("huge_factors_native");
  fs::remove_all(native);
  fs::create_directories(native);
  for (const fs::path& f : {folder, native}) std::ofstream(f / "Kestrun.ini", std::ios::binary) << settings;
  expectCleanRun(e2e::RunPlayer(folder.string(), scenario));
  expectCleanRun(e2e::RunNativePlayer(native.string(), scenario));

  const std::string text = e2e::ReadFile((folder / "Loud_include_mix.txt").string());
  EXPECT_TRUE(Holds(text, "\nspectrumScale=10000000000000000000;\nvuScale=-10000000000000000000;\n")) << text;
  EXPECT_TRUE(Holds(text, "[9999999980506447872, ")) << "the largest band value is the 32-bit scale";
  EXPECT_TRUE(Holds(text, "\r\nvuData=[-")) << "negative VU values";
  EXPECT_FALSE(Holds(text, "922337203685477580")) << "nothing saturates";
  EXPECT_EQ(e2e::ReadFile((native / "Loud_include_mix.txt").string()), text);
}

TEST(BadInputUnderWine, APlayerThatAnswersNilOrZeroToEveryQuestion) {
  const fs::path folder = e2e::MakePluginFolder("nil_answers");
  std::ofstream(folder / "Kestrun.ini", std::ios::binary) << "[FileOptions]\r\nFileFormatPlain=1\r\n";
  // Frames without channels or a sample rate, their rows full of values nobody may read.
  std::ofstream frames(folder / "frames.raw", std::ios::binary);
  for (int f = 0; f < 3; ++f) {
    player::Frame frame;
    for (std::uint8_t* row : {&frame.spectrum[0][0], &frame.waveform[0][0]})
      for (int i = 0; i < 2 * player::kBins; ++i) row[i] = static_cast<std::uint8_t>(i * 7 + f);
    const std::vector<std::uint8_t> bytes = player::EncodeRawFrame(frame);
    frames.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  frames.close();
  const e2e::PlayerRun run = e2e::RunPlayer(
      folder.string(), "watch-boxes\nentry file=nil title=nil info=0 rate=0 channels=0 source=raw:" +
                           e2e::WinePath((folder / "frames.raw").string()) +
                           "\ninit\nrender 2\nplay\nrender 3\nstop\nrender 1\nconfig\nquit\n");
  expectCleanRun(run);
  EXPECT_TRUE(Holds(run.report, "config=done\n")) << run.report;

  // No title: the names begin with the suffix's underscore; no channel: a one-channel log
  // of silence; a sample rate of 0: every edge at 0 Hz.
  EXPECT_EQ(e2e::FilesBelow(folder.string()), (Names{"Kestrun.ini", "_include_L.txt", "_loadvars_L.txt", "frames.raw",
                                                     "player.err", "player.out", "scenario.txt", "vis_kestrun.dll"}));
  std::string zeros = "[0", edges = "[[0,0]";
  for (int b = 1; b < 20; ++b) zeros += ",0", edges += ",[0,0]";
  zeros += "]";
  edges += "]";
  const e2e::ConsumerRun script = e2e::IncludeCheck((folder / "_include_L.txt").string());
  EXPECT_EQ(script.exitCode, 0);
  EXPECT_EQ(script.lines, (Names{"file=\"\"", "fps=40", "spectrumScale=1", "vuScale=1", "lowLimit=0", "highLimit=0",
                                 "numBands=20", "bandRanges=" + edges,
                                 "spectrumLeft=[" + zeros + "," + zeros + "," + zeros + "]", "vuData=[0,0,0]"}));
  const e2e::ConsumerRun pairs = e2e::LoadVarsCheck((folder / "_loadvars_L.txt").string());
  ASSERT_FALSE(pairs.lines.empty());
  EXPECT_EQ(pairs.lines.front(), "file=\"\"");
  EXPECT_EQ(pairs.lines.back(), "ampDone=1");
}

// The player fills the channel count and the sample rate only before Render: a log that
// Init opens because the player already plays sees neither.
TEST(BadInputUnderWine, APlayerThatPlaysBeforeInitGetsAOneChannelLogAtZeroHertz) {
  const fs::path folder = e2e::MakePluginFolder("playing_at_init");
  std::ofstream(folder / "Kestrun.ini", std::ios::binary) << "[FileOptions]\r\nFileFormatPlain=1\r\n";
  const e2e::PlayerRun run = e2e::RunPlayer(
      folder.string(), "watch-boxes\nentry file=\"C:/Music/a.mp3\" title=Early rate=44100 channels=2\n"
                       "play\ninit\nrender 3\nstop\nrender 1\nquit\n");
  expectCleanRun(run);
  EXPECT_EQ(e2e::FilesBelow(folder.string()), (Names{"Early_include_L.txt", "Early_loadvars_L.txt", "Kestrun.ini",
                                                     "player.err", "player.out", "scenario.txt", "vis_kestrun.dll"}));
  const e2e::ConsumerRun script = e2e::IncludeCheck((folder / "Early_include_L.txt").string());
  ASSERT_EQ(script.lines.size(), 10u);
  EXPECT_EQ(script.lines[5], "highLimit=0");
  EXPECT_EQ(script.lines[9].substr(0, 7), "vuData=");
}

}  // namespace
