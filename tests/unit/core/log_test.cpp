/*
 * Checks the log writer byte by byte by calling StartLogging and StopLogging directly, with a
 * small window answering as the player. StartLogging asks that window for title and file, creates
 * the files and writes their headers; the rows wait in the global histories until StopLogging
 * writes them. The fixture's Log therefore puts its values in between the two calls, where the
 * analysis would have left them. Settings, histories, maxima and the simulated failures are
 * globals, so Reset and TearDown have to put them back for the next test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/analysis.h"
#include "core/log.h"
#include "core/settings.h"
#include "host/wa_ipc.h"
#include "tests/temp_folder.h"

namespace {

// The player's current playlist entry, as its main window answers for it.
std::string playerTitle;
std::string playerFile;

// The answers are pointers into the two strings above, so they hold only until a test assigns a
// new title or file. The WM_USER requests for anything else get 0.
LRESULT CALLBACK PlayerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM id) {
  if (msg != WM_USER) return DefWindowProcA(hwnd, msg, wParam, id);
  if (id == IPC_GETPLAYLISTTITLE) return reinterpret_cast<LRESULT>(playerTitle.c_str());
  if (id == IPC_GETPLAYLISTFILE) return reinterpret_cast<LRESULT>(playerFile.c_str());
  return 0;
}

// What the analysis leaves in the histories and maxima by the end of a log.
struct Frames {
  // Values run by frame, then band, then channel: with two bands in stereo a frame is left 0,
  // right 0, left 1, right 1. A log that is not stereo has one value per band.
  std::vector<float> bands;
  std::vector<float> vuL;
  std::vector<float> vuR;
  // The defaults equal the values StartLogging sets, so a case that names no maxima behaves like a
  // log whose values never rose above 1.
  double bandMaxL = 1, bandMaxR = 1, vuMaxL = 1, vuMaxR = 1;
};

// Header lines end in a bare line feed, while the break between the spectrum and the VU list is a
// carriage return and a line feed. The ranges are the band fractions times half the sample rate:
// 0.5 x 22050 = 11025.
const char* const kPlainHeader1 =
    "file=\"C:\\Music\\song.mp3\";\nfps=40;\nspectrumScale=1;\nvuScale=1;\nlowLimit=0;\nhighLimit=22050;\n"
    "numBands=2;\nbandRanges=[[0, 11025], [11025, 22050]];\n";
// The same facts on one line without any breaks. Bands stand in square brackets here, although the
// rows of this form use round ones.
const char* const kFlashHeader1 =
    "&file=\"C:\\Music\\song.mp3\"&fps=40&spectrumScale=1&vuScale=1&lowLimit=0&highLimit=22050&numBands=2"
    "&bands=[[0, 11025], [11025, 22050]]";

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    // Some tests end with a log still open, on purpose or because an assertion stopped them.
    // Finishing it here keeps it from reaching the next test; the two calls with -1 then switch
    // off failures that were armed but not used up.
    StopLogging(&module);
    headless::FailWritesAfter(-1);
    headless::FailOneAllocationAfter(-1);
    headless::ResetWindows();
  }

  // A player at the first entry of worked example 1, and its settings.
  void Reset() {
    // Reset runs at the start of a test and again for each edge case, so it first drops the
    // windows and boxes of the run before.
    headless::ResetWindows();
    headless::ClearMessageBoxes();
    WNDCLASSA wc{};
    wc.lpfnWndProc = PlayerProc;
    wc.lpszClassName = "Player";
    RegisterClassA(&wc);
    // Clearing the whole module also removes frame data and the handle of the previous window
    // before the fields are set again.
    module = {};
    module.hwndParent = CreateWindowExA(0, "Player", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    module.sRate = 44100;
    module.nCh = 2;
    playerTitle = "Artist - Song";
    playerFile = "C:\\Music\\song.mp3";
    // One edge case switches to a decimal comma, which would otherwise stay in force for the cases
    // after it.
    headless::SetDecimalSeparator('.');
    // Worked example 1: integers, one file per channel, both forms.
    LiveSettings = TLiveSettings{};
    LiveSettings.NBands = 2;
    LiveSettings.BandTable[0] = {0.0f, 0.5f};
    LiveSettings.BandTable[1] = {0.5f, 1.0f};
    LiveSettings.TargetRate = 40;
    LiveSettings.OutPath = folder.Windows();
    LiveSettings.FileFormatPlain = true;
    LiveSettings.FileFormatFlash = true;
    LiveSettings.FullScale = 100;
    LiveSettings.VUFullScale = 100;
  }

  void Log(const Frames& frames) {
    // A failed assertion leaves only this helper, not the test that called it, so the caller's
    // checks still run afterwards.
    ASSERT_TRUE(StartLogging(&module));
    // The values must go in after the start, because StartLogging sets the four maxima back to 1,
    // and before the stop, which writes the rows and frees the histories.
    BandHistory = frames.bands;
    VUHistoryL = frames.vuL;
    VUHistoryR = frames.vuR;
    BandMaxL = frames.bandMaxL;
    BandMaxR = frames.bandMaxR;
    VUMaxL = frames.vuMaxL;
    VUMaxR = frames.vuMaxR;
    StopLogging(&module);
  }

  void ExpectNoLog() {
    EXPECT_FALSE(Logging);
    EXPECT_EQ(headless::OpenFileCount(), 0);
    // Capacity and not size is checked: an emptied vector may keep its memory, but after a log the
    // histories must have given theirs back.
    EXPECT_EQ(BandHistory.capacity(), 0u);
    EXPECT_EQ(VUHistoryL.capacity(), 0u);
    EXPECT_EQ(VUHistoryR.capacity(), 0u);
    // Whether a log ended normally or could not start, the user must not get a message box.
    EXPECT_TRUE(headless::MessageBoxes().empty());
  }

  TempFolder folder;
  winampVisModule module{};
};

TEST_F(LogTest, WorkedExampleIntegersOneFilePerChannel) {
  // Traced for the first frame: 3.7 and 2.9 are band 0 left and right, 4.2 and 5.5 are band 1, so
  // the left files get (3, 4) and the right files (2, 5). Fractions are cut, not rounded: 5.9 in
  // the second frame becomes 5.
  Log({{3.7f, 2.9f, 4.2f, 5.5f, 2.1f, 1.0f, 5.9f, 4.4f, 0.5f, 0.2f, 1.8f, 0.9f}, {1.5f, 1.2f, 0.9f}, {1.4f, 1.1f, 0.3f}});
  const std::string plain = kPlainHeader1, flash = kFlashHeader1;
  const std::map<std::string, std::string> want = {
      {"Artist - Song_include_L.txt", plain + "spectrumLeft=[[3, 4], [2, 5], [0, 1]];\r\nvuDataLeft=[1, 1, 0];"},
      {"Artist - Song_include_R.txt", plain + "spectrumRight=[[2, 5], [1, 4], [0, 0]];\r\nvuDataRight=[1, 1, 0];"},
      {"Artist - Song_loadvars_L.txt", flash + "&spectrumLeft=((3, 4), (2, 5), (0, 1))&vuDataLeft=(1, 1, 0)&ampDone=1"},
      {"Artist - Song_loadvars_R.txt", flash + "&spectrumRight=((2, 5), (1, 4), (0, 0))&vuDataRight=(1, 1, 0)&ampDone=1"},
  };
  // The loop below looks only at the expected names; the count catches a file too many.
  EXPECT_EQ(folder.Files().size(), want.size());
  for (const auto& [name, text] : want) {
    SCOPED_TRACE(name);
    EXPECT_EQ(folder.Read(name), text);
  }
  ExpectNoLog();
}

TEST_F(LogTest, WorkedExampleFloatingPointOneUniqueFile) {
  LiveSettings.NumericFormat = 1;
  LiveSettings.LoggingScheme = 1;
  LiveSettings.NBands = 1;
  LiveSettings.BandTable[0] = {0.5f, 1.0f};
  LiveSettings.ApplyFactor = true;
  Frames frames{{8.0f, 3.0f, 0.0f}, {0.5f, 0.25f, 0.0f}, {}};
  // The larger maximum, 8, sets the factor 100 / 8 = 12.5, so 3 becomes 37.5; the 6 has no
  // influence. The VU values stay as they are because VUApplyFactor is left off.
  frames.bandMaxL = 8;
  frames.bandMaxR = 6;
  Log(frames);
  EXPECT_EQ(folder.Files(), (std::set<std::string>{"Artist - Song_include_mix.txt", "Artist - Song_loadvars_mix.txt"}));
  // With floating-point numbers and a single band the header has no numBands line, whereas the
  // integer case with one band in EdgeCases expects numBands=1.
  EXPECT_EQ(folder.Read("Artist - Song_include_mix.txt"),
            "file=\"C:\\Music\\song.mp3\";\nfps=40;\nspectrumScale=100;\nvuScale=1;\nlowLimit=11025;\n"
            "highLimit=22050;\nbandRanges=[11025, 22050];\nspectrum=[100, 37.5, 0];\r\nvuData=[0.5, 0.25, 0];");
  EXPECT_EQ(folder.Read("Artist - Song_loadvars_mix.txt"),
            "&file=\"C:\\Music\\song.mp3\"&fps=40&spectrumScale=100&vuScale=1&lowLimit=11025&highLimit=22050"
            "&bands=[11025, 22050]&spectrum=(100, 37.5, 0)&vuData=(0.5, 0.25, 0)&ampDone=1");
  ExpectNoLog();
}

// What follows the header: the spectrum, the VU list and the end marker.
std::string body(const std::string& text) {
  std::size_t at = text.find("\nbandRanges=");
  // The band ranges are the last header line of the plain form. The search starts one past the
  // line feed that was matched, so it finds the end of that line and not its beginning.
  if (at != std::string::npos) return text.substr(text.find('\n', at + 1) + 1);
  at = text.find("&bands=");
  // The search has to start at the bands, because the header already contains &spectrumScale
  // further to the front. A text without either header comes back with a remark, so the comparison
  // fails and shows the content.
  return at == std::string::npos ? "(no header in " + text + ")" : text.substr(text.find("&spectrum", at));
}

TEST_F(LogTest, EdgeCases) {
  using Change = void (*)(TLiveSettings&, winampVisModule&);
  struct Case {
    // Applied last, on top of the settings and module of worked example 1.
    Change change;
    Frames frames;
    std::map<std::string, std::string> want;  // file name, then what follows its header
    // A piece the plain header must contain; empty means that it is not checked. It has to be
    // empty when a case expects no files, since the check reads the first expected one.
    std::string plainHeaderHas;
    const char* why;
  };
  const Case cases[] = {
      {[](TLiveSettings&, winampVisModule&) {}, {}, {
           {"Artist - Song_include_L.txt", "spectrumLeft=[];\r\nvuDataLeft=[];"},
           {"Artist - Song_include_R.txt", "spectrumRight=[];\r\nvuDataRight=[];"},
           {"Artist - Song_loadvars_L.txt", "&spectrumLeft=()&vuDataLeft=()&ampDone=1"},
           {"Artist - Song_loadvars_R.txt", "&spectrumRight=()&vuDataRight=()&ampDone=1"}},
       kPlainHeader1, "no frames: the header and empty arrays"},
      {[](TLiveSettings&, winampVisModule& m) { m.nCh = 1; }, {{3.5f, 4.5f, 1.5f, 2.5f}, {2, 1}, {}}, {
           {"Artist - Song_include_L.txt", "spectrumLeft=[[3, 4], [1, 2]];\r\nvuData=[2, 1];"},
           {"Artist - Song_loadvars_L.txt", "&spectrumLeft=((3, 4), (1, 2))&vuData=(2, 1)&ampDone=1"}},
       kPlainHeader1, "one channel, one file per channel: the left files with spectrumLeft and vuData"},
      {[](TLiveSettings& s, winampVisModule&) { s.FileFormatPlain = s.FileFormatFlash = false; },
       {{1, 2, 3, 4}, {1}, {1}}, {}, "", "neither form: no file"},
      {[](TLiveSettings& s, winampVisModule&) { s.NBands = 1; s.BandTable[0] = {0.5f, 1.0f}; s.LoggingScheme = 1; },
       {{100.0f, 37.9f, 0.5f}, {0.5f, 1.5f, 2}, {}}, {
           {"Artist - Song_include_mix.txt", "spectrum=[100, 37, 0];\r\nvuData=[0, 1, 2];"},
           {"Artist - Song_loadvars_mix.txt", "&spectrum=(100, 37, 0)&vuData=(0, 1, 2)&ampDone=1"}},
       "numBands=1;\nbandRanges=[11025, 22050];\n", "N = 1, integers: a bare pair and bare values"},
      {[](TLiveSettings& s, winampVisModule& m) { m.sRate = 43; s.LoggingScheme = 1; s.FileFormatFlash = false;
                                                  // An odd rate of 43 gives a Nyquist of 21, and 0.5 x
                                                  // 21 = 10.5 is written as 10. The scale 10.5 also
                                                  // becomes 10, but 11.5 becomes 12. In the rows the
                                                  // factor is 10.5 / 10.5 = 1, so 3.9 is cut to 3.
                                                  s.ApplyFactor = s.VUApplyFactor = true; s.FullScale = 10.5;
                                                  s.VUFullScale = 11.5; },
       {{3.9f, 0.7f}, {2.5f}, {}, 10.5}, {{"Artist - Song_include_mix.txt", "spectrum=[[3, 0]];\r\nvuData=[2];"}},
       "spectrumScale=10;\nvuScale=12;\nlowLimit=0;\nhighLimit=21;\nnumBands=2;\nbandRanges=[[0, 10], [10, 21]];\n",
       "headers round halves to even, rows are cut; without LogData the VU values stay as appended"},
      {[](TLiveSettings& s, winampVisModule&) { s.NumericFormat = 1; s.LoggingScheme = 1; s.NBands = 1;
                                                // The list separator stays a comma and a space, so
                                                // 37.5 and 0.25 come out as 37,5, 0,25.
                                                headless::SetDecimalSeparator(','); },
       {{37.5f, 0.25f}, {0.5f}, {}}, {
           {"Artist - Song_include_mix.txt", "spectrum=[37,5, 0,25];\r\nvuData=[0,5];"},
           {"Artist - Song_loadvars_mix.txt", "&spectrum=(37,5, 0,25)&vuData=(0,5)&ampDone=1"}},
       "", "decimal comma: only the numbers change"},
      {[](TLiveSettings& s, winampVisModule&) { playerTitle = "AC/DC: \"Live\\Loud\""; s.FileFormatFlash = false; },
       {}, {
           {"AC_DC_ _Live_Loud__include_L.txt", "spectrumLeft=[];\r\nvuDataLeft=[];"},
           {"AC_DC_ _Live_Loud__include_R.txt", "spectrumRight=[];\r\nvuDataRight=[];"}},
       kPlainHeader1, "slashes, colons and quotes of the title: files directly in the output folder"},
      {[](TLiveSettings& s, winampVisModule&) { playerTitle = "con.abc"; s.FileFormatPlain = false; }, {}, {
           {"_con.abc_loadvars_L.txt", "&spectrumLeft=()&vuDataLeft=()&ampDone=1"},
           {"_con.abc_loadvars_R.txt", "&spectrumRight=()&vuDataRight=()&ampDone=1"}},
       "", "a title that names a device: the substitute before it"},
      {[](TLiveSettings& s, winampVisModule&) { s.LoggingScheme = 1; s.NBands = 1; s.FileFormatFlash = false;
                                                s.ApplyFactor = s.VUApplyFactor = s.LogData = true;
                                                // A signed 64-bit integer ends near 9.22e18, so
                                                // these scales must not be converted through one.
                                                // The header shows 1e19 exactly, while the rows show
                                                // the nearest 32-bit float, 9999999980506447872, and
                                                // half of it.
                                                s.FullScale = 1e19; s.VUFullScale = -1e19; },
       {{1, 0.5f}, {1, 0}, {}},
       {{"Artist - Song_include_mix.txt", "spectrum=[9999999980506447872, 4999999990253223936];\r\n"
                                          "vuData=[-9999999980506447872, 0];"}},
       "spectrumScale=10000000000000000000;\nvuScale=-10000000000000000000;\n",
       "factors beyond the 64-bit range: the exact integers of the scales and of the 32-bit values"},
      {[](TLiveSettings& s, winampVisModule&) { s.NumericFormat = 1; s.LoggingScheme = 1; s.NBands = 1;
                                                // The maxima begin at 1 and not at 0, so a silent
                                                // log divides by 1 and gives 0 x 100 = 0 instead of
                                                // something that is not a number.
                                                s.FileFormatFlash = false; s.ApplyFactor = s.VUApplyFactor = true;
                                                s.LogData = true; },
       {{0, 0}, {0, 0}, {}}, {{"Artist - Song_include_mix.txt", "spectrum=[0, 0];\r\nvuData=[0, 0];"}},
       "", "silence stays 0 when normalised"},
      {[](TLiveSettings& s, winampVisModule&) { s.NumericFormat = 1; s.LoggingScheme = 1; s.NBands = 1;
                                                // With both maxima still at 1 the factors are 100
                                                // and 10: 0.5 becomes 50, and a VU value of 0.5
                                                // becomes 5.
                                                s.FileFormatFlash = false; s.ApplyFactor = s.VUApplyFactor = true;
                                                s.LogData = true; s.VUFullScale = 10; },
       {{0.5f, 0.25f}, {1, 0.5f}, {}},
       {{"Artist - Song_include_mix.txt", "spectrum=[50, 25];\r\nvuData=[10, 5];"}},
       "spectrumScale=100;\nvuScale=10;\n", "values that never pass the start maxima 1.0 are multiplied by the scale"},
      {[](TLiveSettings& s, winampVisModule&) { s.NumericFormat = 1; s.NBands = 1; s.FileFormatFlash = false;
                                                // The factor is 100 / 4 = 25. Left holds 4 and 2,
                                                // giving 100 and 50; right holds 4 and 1, giving 100
                                                // and 25.
                                                s.ApplyFactor = true; },
       {{4, 4, 2, 1}, {3, 2}, {1, 0}, 4, 4}, {
           {"Artist - Song_include_L.txt", "spectrumLeft=[100, 50];\r\nvuDataLeft=[3, 2];"},
           {"Artist - Song_include_R.txt", "spectrumRight=[100, 25];\r\nvuDataRight=[1, 0];"}},
       "", "equal maxima: the scale over that maximum; without VUApplyFactor the VU values stay"},
      {[](TLiveSettings& s, winampVisModule&) { s.NumericFormat = 1; s.NBands = 1; s.FileFormatPlain = false;
                                                // The right maximum of 4 gives 25 for both sides, so
                                                // the left peak of 2 reaches only 50 and the balance
                                                // between the channels is kept. The VU lists work
                                                // the same way with 100 / 10: 5 becomes 50.
                                                s.ApplyFactor = s.VUApplyFactor = s.LogData = true; },
       {{2, 4, 1, 3}, {5}, {10}, 2, 4, 5, 10}, {
           {"Artist - Song_loadvars_L.txt", "&spectrumLeft=(50, 25)&vuDataLeft=(50)&ampDone=1"},
           {"Artist - Song_loadvars_R.txt", "&spectrumRight=(100, 75)&vuDataRight=(100)&ampDone=1"}},
       "", "the larger maximum sets one factor for both channels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempFolder caseFolder;
    Reset();
    // This has to follow Reset, which points the output at the fixture's own folder, and precede
    // the case's change, which has the last word.
    LiveSettings.OutPath = caseFolder.Windows();
    c.change(LiveSettings, module);
    Log(c.frames);
    std::set<std::string> names;
    for (const auto& [name, text] : c.want) {
      names.insert(name);
      EXPECT_EQ(body(caseFolder.Read(name)), text) << name;
    }
    // Comparing the whole set also catches files that should not exist, which matters for the
    // one-channel case and for the case with neither form.
    EXPECT_EQ(caseFolder.Files(), names);
    if (!c.plainHeaderHas.empty()) {
      // The map is sorted by name and "_include_" comes before "_loadvars_", so the first entry is
      // a plain file whenever the case writes one.
      EXPECT_NE(caseFolder.Read(c.want.begin()->first).find(c.plainHeaderHas), std::string::npos);
    }
    ExpectNoLog();
  }
}

TEST_F(LogTest, TheStartCapturesTheTrackAndFixesTheLayout) {
  // Stereo needs both the scheme with one file per channel and exactly two channels; three
  // channels are treated like one. Nyquist is an integer division: 11025 / 2 = 5512.
  struct Case { int scheme; int channels; int rate; bool stereo; int nyquist; const char* why; };
  const Case cases[] = {
      {0, 2, 44100, true, 22050, "one file per channel, two channels"},
      {1, 2, 48000, false, 24000, "one unique file"},
      {0, 1, 11025, false, 5512, "one channel; an odd rate is halved with truncation"},
      {0, 3, 0, false, 0, "not exactly two channels; no sample rate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    LiveSettings.LoggingScheme = c.scheme;
    module.nCh = c.channels;
    module.sRate = c.rate;
    // A value that no start would leave behind, so the check for 1.0 below proves that the maxima
    // were really set again.
    BandMaxL = BandMaxR = VUMaxL = VUMaxR = 7;
    ASSERT_TRUE(StartLogging(&module));
    EXPECT_TRUE(Logging);
    EXPECT_EQ(LogStereo, c.stereo);
    EXPECT_EQ(Nyquist, c.nyquist);
    EXPECT_EQ(TrackTitle, "Artist - Song");
    EXPECT_EQ(TrackFile, "C:\\Music\\song.mp3");
    for (double maximum : {BandMaxL, BandMaxR, VUMaxL, VUMaxR}) EXPECT_EQ(maximum, 1.0);
    module.nCh = 2;  // the player has moved on: the log keeps its layout
    StopLogging(&module);
    // Two forms with a left and a right file make four; without stereo there is one file per form.
    EXPECT_EQ(folder.Files().size(), c.stereo ? 4u : 2u);
    // The cases share one folder and title, so the right files of a stereo case would spoil the
    // count of the next one.
    for (const auto& name : folder.Files()) std::filesystem::remove(folder.Host() + name);
  }
}

TEST_F(LogTest, UntilTheEndTheFilesHoldTheirHeadersOnly) {
  ASSERT_TRUE(StartLogging(&module));
  // These values are in memory while the files are read, so a row written before the end would
  // show up after the opening bracket. The log stays open here and TearDown finishes it.
  BandHistory = {1, 2, 3, 4};
  VUHistoryL = {1};
  VUHistoryR = {2};
  EXPECT_EQ(folder.Read("Artist - Song_include_R.txt"), std::string(kPlainHeader1) + "spectrumRight=[");
  EXPECT_EQ(folder.Read("Artist - Song_loadvars_L.txt"), std::string(kFlashHeader1) + "&spectrumLeft=(");
}

TEST_F(LogTest, FinishingWithoutALogTouchesNothing) {
  Log({{9, 9, 9, 9}, {9}, {9}});
  const std::string before = folder.Read("Artist - Song_include_L.txt");
  // A stop without an open log must be harmless however often it comes, and must not end or empty
  // the finished files again.
  for (int frame = 0; frame < 3; ++frame) StopLogging(&module);
  EXPECT_EQ(folder.Read("Artist - Song_include_L.txt"), before);
  ExpectNoLog();
}

TEST_F(LogTest, ASecondLogOfTheSameTitleReplacesTheFirst) {
  // The first log is the longer one, with two frames against one. If the files were not emptied on
  // opening, its tail would remain behind the second log's end marker.
  Log({{9, 9, 9, 9, 9, 9, 9, 9}, {9, 9}, {9, 9}});
  playerFile = "C:\\Music\\other.mp3";
  Log({{1, 2, 3, 4}, {5}, {6}});
  EXPECT_EQ(folder.Read("Artist - Song_loadvars_R.txt"),
            "&file=\"C:\\Music\\other.mp3\"&fps=40&spectrumScale=1&vuScale=1&lowLimit=0&highLimit=22050&numBands=2"
            "&bands=[[0, 11025], [11025, 22050]]&spectrumRight=((2, 4))&vuDataRight=(6)&ampDone=1");
}

// Each start fails without a message and leaves nothing open; the next one, once the
// cause is gone, succeeds. /proc and /sys refuse new files even to root.
TEST_F(LogTest, AStartThatCannotWriteFailsQuietlyAndALaterStartSucceeds) {
  // diskRoom is the number of bytes that can still be written, and -1 means no limit. With 100 the
  // plain header itself no longer fits, so the start fails after files have been created.
  struct Case { std::string outPath; std::string title; long long diskRoom; const char* why; };
  const Case cases[] = {
      {folder.Windows() + "missing\\", "Artist - Song", -1, "a missing folder"},
      {"\\proc\\", "Artist - Song", -1, "a folder that cannot be written (/proc)"},
      {"\\sys\\", "Artist - Song", -1, "a folder that cannot be written (/sys)"},
      {folder.Windows(), std::string(260, 't'), -1, "a title that makes the full name too long"},
      {folder.Windows(), "Artist - Song", 100, "a disk that fills while the headers are written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    LiveSettings.OutPath = c.outPath;
    playerTitle = c.title;
    headless::FailWritesAfter(c.diskRoom);
    EXPECT_FALSE(StartLogging(&module));
    ExpectNoLog();
    // Stopping after a failed start must find nothing to finish, neither an open handle nor a log
    // that counts as running.
    StopLogging(&module);
    ExpectNoLog();
    LiveSettings.OutPath = folder.Windows();
    playerTitle = "Artist - Song";
    headless::FailWritesAfter(-1);
    EXPECT_TRUE(StartLogging(&module));
    StopLogging(&module);
    // The retry uses the folder and title of the last cases, so the exact text also shows that
    // nothing of a half-written header survived.
    EXPECT_EQ(folder.Read("Artist - Song_include_L.txt"), std::string(kPlainHeader1) + "spectrumLeft=[];\r\nvuDataLeft=[];");
  }
}

// The files are created in a fixed order; those made before the failure stay as they are.
TEST_F(LogTest, AFailedStartLeavesTheFilesItMadeAsTheyAre) {
  // The cases together give the order: both left files are created, then the plain header is
  // written, the right plain file is created, and the right Flash file comes last.
  struct Case { const char* blocked; std::map<std::string, std::string> left; const char* why; };
  const std::string plainL = std::string(kPlainHeader1) + "spectrumLeft=[";
  const Case cases[] = {
      {"Artist - Song_loadvars_L.txt", {{"Artist - Song_include_L.txt", ""}}, "both left files come first"},
      {"Artist - Song_include_R.txt", {{"Artist - Song_include_L.txt", plainL}, {"Artist - Song_loadvars_L.txt", ""}},
       "the plain header is written before the right plain file is made"},
      {"Artist - Song_loadvars_R.txt",
       {{"Artist - Song_include_L.txt", plainL},
        {"Artist - Song_include_R.txt", std::string(kPlainHeader1) + "spectrumRight=["},
        {"Artist - Song_loadvars_L.txt", std::string(kFlashHeader1) + "&spectrumLeft=("}},
       "the right Flash file is the last"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempFolder caseFolder;
    LiveSettings.OutPath = caseFolder.Windows();
    // A folder that already bears the file's name makes creating that one file fail and leaves the
    // others possible.
    std::filesystem::create_directory(caseFolder.Host() + c.blocked);
    EXPECT_FALSE(StartLogging(&module));
    ExpectNoLog();
    for (const auto& [name, text] : c.left) EXPECT_EQ(caseFolder.Read(name), text) << name;
    // The extra one is the blocking folder itself, which is listed with the files.
    EXPECT_EQ(caseFolder.Files().size(), c.left.size() + 1);
  }
}

// The first frame of a stereo log needs a chunk for each of the three histories; whichever
// memory refuses, none of the frame stays, and the log takes no later frame either, though
// memory is back by then.
TEST_F(LogTest, AFrameIsKeptWholeOrNotAtAll) {
  // The number tells how many chunks are still granted before one is refused, so it picks the
  // history that fails.
  struct Case { long long allocationsBeforeFailure; const char* why; };
  const Case cases[] = {
      {0, "the band history's chunk"},
      {1, "the left VU history's chunk, after the band values had room"},
      {2, "the right VU history's chunk, the last of the frame"},
  };
  std::memset(module.spectrumData, 200, sizeof module.spectrumData);
  // The samples swing between the two ends of the byte range, for which a level of 255 is
  // expected, so the frame is far from silent and a row of it could not be overlooked.
  for (int i = 0; i < VIS_BINS; ++i) module.waveformData[0][i] = module.waveformData[1][i] = i % 2 ? 255 : 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_TRUE(StartLogging(&module));
    headless::FailOneAllocationAfter(c.allocationsBeforeFailure);
    unsigned char vuLeft = 0, vuRight = 0;
    // The refusal hits the first frame and memory is available for the second, which must be left
    // out all the same.
    for (int frame = 0; frame < 2; ++frame) {
      AnalyzeFrame(&module);
      // The band values are appended by the call before this one. When a VU chunk is refused here,
      // they have to be taken out again, or the spectrum would hold a frame that the VU lists
      // lack.
      AnalyzeVU(&module, &vuLeft, &vuRight);
    }
    StopLogging(&module);
    EXPECT_EQ(body(folder.Read("Artist - Song_include_L.txt")), "spectrumLeft=[];\r\nvuDataLeft=[];");
    EXPECT_EQ(body(folder.Read("Artist - Song_loadvars_R.txt")), "&spectrumRight=()&vuDataRight=()&ampDone=1");
    EXPECT_EQ(vuLeft, 255) << "the display still gets the frame's levels";
    ExpectNoLog();
  }
}

TEST_F(LogTest, AFullDiskAtTheEndClosesEverythingAndKeepsWhatWasWritten) {
  ASSERT_TRUE(StartLogging(&module));
  // 100,000 frames of two bands and two channels, far more text than the 1000 bytes allowed below.
  BandHistory.assign(2 * 2 * 100000, 3.0f);
  VUHistoryL.assign(100000, 1.0f);
  VUHistoryR.assign(100000, 1.0f);
  // Armed only after the start, so the headers are already written and the limit applies to the
  // rows alone.
  headless::FailWritesAfter(1000);
  StopLogging(&module);
  ExpectNoLog();
  std::size_t total = 0;
  for (const auto& name : folder.Files()) total += folder.Read(name).size();
  // Each header appears once per channel, hence the factor 2, and each of the four files also has
  // the opening of its own list.
  const std::size_t headers = 2 * (std::string(kPlainHeader1).size() + std::string(kFlashHeader1).size()) +
                              std::string("spectrumLeft=[spectrumRight=[&spectrumLeft=(&spectrumRight=(").size();
  // The sum is exact: the last write that still finds room is used up to the limit, and nothing
  // already written is taken back.
  EXPECT_EQ(total, headers + 1000);
  // A search from the end that may only match at position 0 is a test for the beginning of the
  // text, so it does not matter where the rows break off.
  EXPECT_EQ(folder.Read("Artist - Song_include_L.txt").rfind(std::string(kPlainHeader1) + "spectrumLeft=[[3, 3], ", 0), 0u);

  headless::FailWritesAfter(-1);
  // The same title again, now with room: the new log must replace the cut-off files completely,
  // and the earlier failure must not linger.
  Log({{1, 2, 3, 4}, {5}, {6}});
  EXPECT_EQ(body(folder.Read("Artist - Song_include_L.txt")), "spectrumLeft=[[1, 3]];\r\nvuDataLeft=[5];");
}

}  // namespace
