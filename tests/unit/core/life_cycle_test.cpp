/*
 * Drives the whole plugin through scripted player steps and checks what it leaves behind: log
 * files, globals, windows and message boxes. A run gets its settings first, because Init loads
 * them, then Start plays a script and More continues it from the state reached, so one test can
 * look at the plugin between steps. Frames are built so that their origin shows in the log: a
 * spectrum bin of 2 is logged as 4, a 3 as 9. The tests read the plugin's own globals, such as
 * Logging, Plotter and VisWindow, so those checks must follow the step that sets them.
 */
#include <gtest/gtest.h>

#include "core/display_window.h"
#include "core/settings.h"
#include "tests/unit/core/plugin_run.h"

namespace {

using plugin_run::kBinZero;
using plugin_run::MakeFrame;
using plugin_run::PluginRun;

TEST(LifeCycle, InitWhilePlayingOpensTheLogThatTheFirstRenderKeeps) {
  PluginRun run("init_playing");
  run.Settings(kBinZero);
  std::string frames = run.Frames("a.raw", {MakeFrame(1, 2), MakeFrame(1, 3)});
  // The order matters: play comes before init and no render follows, so a log that is open at the
  // next line can only have been opened by Init itself.
  run.Start(PluginRun::Entry("C:\\a.mp3", "A", frames) + "play\ninit\n");
  EXPECT_EQ(Logging, true);
  EXPECT_NE(run.Read("A_include_L.txt").find("file=\"C:\\a.mp3\";"), std::string::npos) << "the header at the start";
  run.More("render 2\nstop\nrender 1\n");
  EXPECT_EQ(run.Rows("A_include_L.txt"), "spectrumLeft=[4, 9]");
  // A finished log must also have closed its handles, which the text of the files alone would not
  // show.
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

// The three frames would log 4, 25 and 9. The paused render uses up the second one without logging
// it, so 25 must turn up in neither log, and the render after the resume starts the new log with
// 9.
TEST(LifeCycle, PauseFinishesTheLogAndResumeReplacesItsFiles) {
  PluginRun run("pause");
  run.Settings(kBinZero);
  std::string frames = run.Frames("a.raw", {MakeFrame(1, 2), MakeFrame(1, 5), MakeFrame(1, 3)});
  run.Start(PluginRun::Entry("C:\\a.mp3", "A", frames) + "init\nplay\nrender 1\npause\nrender 1\n");
  EXPECT_EQ(run.Rows("A_include_L.txt"), "spectrumLeft=[4]") << "the paused frame is not analysed";
  // The Flash form gets this marker as its last text, so finding it proves that the log was
  // completed during the pause and not merely left with a row in it.
  EXPECT_NE(run.Read("A_loadvars_L.txt").find("&ampDone=1"), std::string::npos);
  run.More("play\nrender 1\nstop\nrender 1\n");
  EXPECT_EQ(run.Rows("A_include_L.txt"), "spectrumLeft=[9]") << "a new log of the same title";
}

TEST(LifeCycle, NextEntryFinishesTheOldLogAndOpensTheNewOneInOneRender) {
  PluginRun run("next");
  run.Settings(kBinZero);
  // The second frame of A would log 49. It is there to be missed: the render after the move must
  // take its frame from B, and A's rows must end at 4.
  std::string a = run.Frames("a.raw", {MakeFrame(1, 2), MakeFrame(1, 7)});
  std::string b = run.Frames("b.raw", {MakeFrame(1, 3)});
  run.Start(PluginRun::Entry("C:\\a.mp3", "A", a) + PluginRun::Entry("C:\\b.mp3", "B", b) +
            "init\nplay\nrender 1\nnext\nrender 1\n");
  EXPECT_EQ(run.Rows("A_include_L.txt"), "spectrumLeft=[4]") << "finished without the new entry's frame";
  EXPECT_EQ(Logging, true);
  // Together with the finished rows of A this shows that one render did both halves of the change,
  // since no further step has run yet.
  EXPECT_EQ(TrackFile, "C:\\b.mp3");
  run.More("stop\nrender 1\n");
  EXPECT_EQ(run.Rows("B_include_L.txt"), "spectrumLeft=[9]") << "the frame of the move is the new log's first";
}

// The old log can only be ended after the module already describes the new entry, so its layout
// has to come from what was fixed at its start. If the ending looked at nCh, which is 1 by then,
// the right files of A would not get their 9.
TEST(LifeCycle, TwoChannelsToOneFinishesTheOldLogInItsOwnLayout) {
  PluginRun run("two_to_one");
  run.Settings(kBinZero);
  std::string a = run.Frames("a.raw", {MakeFrame(2, 2, 3)});
  // The third argument fills the right channel, which a one-channel log must ignore: only 4 x 4 =
  // 16 is expected, and 81 in no file.
  std::string b = run.Frames("b.raw", {MakeFrame(1, 4, 9)});
  run.Start(PluginRun::Entry("C:\\a.mp3", "A", a) + PluginRun::Entry("C:\\b.mp3", "B", b) +
            "init\nplay\nrender 1\nnext\nrender 1\n");
  EXPECT_EQ(run.Module()->nCh, 1) << "the new entry's channels when the old log ends";
  EXPECT_EQ(run.Rows("A_include_L.txt"), "spectrumLeft=[4]");
  EXPECT_EQ(run.Rows("A_include_R.txt"), "spectrumRight=[9]");
  run.More("stop\nrender 1\n");
  EXPECT_EQ(run.Rows("B_include_L.txt"), "spectrumLeft=[16]");
  EXPECT_FALSE(run.Exists("B_include_R.txt")) << "a one-channel log has one file per form";
}

TEST(LifeCycle, TheFileNameDecidesWhetherTheLogGoesOn) {
  // The two entries have different titles, A and B, in both cases, so only the file name can
  // decide. With equal names the second entry's 9 goes into A's log and no file named after B
  // appears.
  struct Case {
    const char* secondFile;
    std::vector<std::string> files;
    const char* rowsOfA;
    const char* why;
  };
  const Case cases[] = {
      {"C:\\a.mp3", {"A_include_L.txt", "A_loadvars_L.txt"}, "spectrumLeft=[4, 9]", "the same file twice is one log"},
      {"C:\\A.MP3",
       {"A_include_L.txt", "A_loadvars_L.txt", "B_include_L.txt", "B_loadvars_L.txt"},
       "spectrumLeft=[4]",
       "a name differing only in letter case is another file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    PluginRun run("file_name");
    run.Settings(kBinZero);
    std::string a = run.Frames("a.raw", {MakeFrame(1, 2)});
    std::string b = run.Frames("b.raw", {MakeFrame(1, 3)});
    // Ending the script with quit finishes whichever log is open, so no stop and render are needed
    // before the files are compared.
    run.Start(PluginRun::Entry("C:\\a.mp3", "A", a) + PluginRun::Entry(c.secondFile, "B", b) +
              "init\nplay\nrender 1\nnext\nrender 1\nquit\n");
    EXPECT_EQ(run.OutputFiles(), c.files);
    EXPECT_EQ(run.Rows("A_include_L.txt"), c.rowsOfA);
  }
}

TEST(LifeCycle, StoppedFramesTouchNoFileAndKeepThePicture) {
  PluginRun run("stopped");
  run.Settings(kBinZero);
  std::string frames = run.Frames("a.raw", {MakeFrame(1, 2, 0, 40)});
  // There is no play in this script, so the three renders run with a stopped player and must not
  // even create a file.
  run.Start(PluginRun::Entry("C:\\a.mp3", "A", frames) + "init\nrender 3\n");
  EXPECT_TRUE(run.OutputFiles().empty());
  run.More("play\nrender 1\nstop\nrender 1\n");
  const std::string before = run.Read("A_include_L.txt");
  headless::Pixels shown, later;
  // The picture is taken after the log has ended, so the three renders that follow are the only
  // thing that could change it.
  ASSERT_TRUE(headless::ReadWindowPixels(VisWindow, &shown));
  run.More("render 3\n");
  ASSERT_TRUE(headless::ReadWindowPixels(VisWindow, &later));
  EXPECT_EQ(run.Read("A_include_L.txt"), before);
  EXPECT_EQ(headless::OpenFileCount(), 0);
  EXPECT_EQ(later.rgb, shown.rgb) << "the display keeps its last picture";
  // Two windows that were never painted would also compare equal; this makes sure that the
  // comparison above was between real pictures.
  EXPECT_NE(shown.At(0, 0), headless::kUnpaintedPixel);
}

// Bin 0 of 2 in a one-channel frame raises BandMaxL to 4; the mixed frame's mean of 4 and 1
// is 2.5 and the right channel's 1 leaves BandMaxR at 1: scale 255 / 5 = 51, 2.5 x 51 = 127.5.
TEST(LifeCycle, BandValuesAreScaledByTheLargerMaximumAndCut) {
  struct Case {
    const char* scheme;
    const char* steps;
    int left, right;
    const char* why;
  };
  const Case cases[] = {
      {"LoggingScheme=1", "init\nplay\nrender 2\n", 127, 127, "mixed: both halves show the mean"},
      // Per-channel stereo needs two channels when the log opens: that log starts with the second frame.
      {"LoggingScheme=0", "init\nrender 1\nplay\nrender 1\n", 204, 51,
       "per-channel stereo: each half its own channel (4 x 51, 1 x 51)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    PluginRun run("scale");
    run.Settings(std::string(kBinZero) + "[FileOptions]\n" + c.scheme + "\n");
    // In the first case both frames are rendered while playing, and the maxima carry over from the
    // one-channel frame to the two-channel one. In the second case the player is still stopped for
    // the first frame, and the second alone gives left 4 and right 1.
    std::string frames = run.Frames("a.raw", {MakeFrame(1, 2), MakeFrame(2, 2, 1)});
    run.Start(PluginRun::Entry("C:\\a.mp3", "A", frames) + c.steps);
    ASSERT_TRUE(Plotter);
    // The mixed 127.5 must arrive as 127, so a change from cutting to rounding would show here as
    // 128.
    EXPECT_EQ(Plotter->GetLeft(0), c.left);
    EXPECT_EQ(Plotter->GetRight(0), c.right);
  }
}

TEST(LifeCycle, NoBandsStillMeasuresTheVUAndPaints) {
  PluginRun run("no_bands");
  run.Settings("[VU meter]\nAmpScaling=1\n");
  std::string frames = run.Frames("a.raw", {MakeFrame(2, 200, 200, 127)});
  run.Start(PluginRun::Entry("C:\\a.mp3", "A", frames) + "init\n");
  // The settings file keeps at least one band; no bands is a live value only.
  LiveSettings.NBands = 0;
  run.More("play\nrender 1\n");
  ASSERT_TRUE(Plotter);
  EXPECT_EQ(Plotter->GetLeft(0), 0);
  // The product is 73025, which divided by 144 gives 507, so the level reaches the upper limit of
  // 255 and does not wrap round in its byte.
  EXPECT_EQ(Plotter->VULeft, 255) << "575 x 127 div 144, limited";
  EXPECT_EQ(Plotter->VURight, 255);
  headless::Pixels shown;
  ASSERT_TRUE(headless::ReadWindowPixels(VisWindow, &shown));
  EXPECT_NE(shown.At(0, 0), headless::kUnpaintedPixel);
  run.More("stop\nrender 1\n");
  EXPECT_NE(run.Read("A_include_L.txt").find("vuDataLeft=[255];"), std::string::npos) << run.Read("A_include_L.txt");
}

TEST(LifeCycle, EachInitFailureShowsItsBoxAndGivesBackWhatItHad) {
  struct Case {
    const char* steps;
    // A plain function pointer is enough because the lambdas in the table capture nothing. It
    // prepares the failure that belongs to the case.
    void (*arrange)();
    const char* text;
    UINT style;
  };
  const Case cases[] = {
      {"answer embed=none\ninit\n", [] {}, "This plugin requires Winamp 5.0+", MB_ICONERROR},
      {"init\n", headless::FailNextRegisterClass, "Error registering window class", MB_OK},
      {"init\n", [] { headless::FailNextCreateWindowOfClass(WindowClassName); }, "Error creating window", MB_OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PluginRun run("init_failure");
    run.Settings("");
    // The player is already playing when Init runs. A successful Init would therefore open a log,
    // which is what gives the later check of Logging its meaning.
    run.Start(std::string("entry file=a title=a\nplay\n") + c.steps, c.arrange);
    EXPECT_NE(run.Report().find("init=1\n"), std::string::npos);
    // An assertion rather than an expectation, because the next line takes the first element and
    // must not run on an empty list.
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    const auto& box = headless::MessageBoxes()[0];
    EXPECT_EQ(box.owner, run.Main());
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.type, c.style);
    EXPECT_FALSE(Plotter) << "the renderer is freed";
    EXPECT_FALSE(Logging) << "no log opens";
    EXPECT_EQ(headless::ChildWindows(nullptr), std::vector<HWND>{run.Main()}) << "the frame is destroyed";
    // Unregistering succeeds only for a class that is still registered, so a false result here
    // shows that the failed Init has already removed it.
    EXPECT_FALSE(UnregisterClassA(WindowClassName, run.Module()->hDllInstance)) << "the class is unregistered";
  }
}

// The first Init's class is still registered, so the second fails; either way the log is
// written with the two bands it began with, not the one band the file now names, and the
// first Init's frame goes with the failed one's.
TEST(LifeCycle, ASecondInitFinishesTheOpenLogBeforeItLoadsTheSettings) {
  struct Case { const char* secondInit; const char* why; };
  const Case cases[] = {
      {"init\n", "the display's class is still in use"},
      {"answer embed=none\ninit\n", "no embed function"},
  };
  // Both bands cover bin 0 alone, so each frame logs its value twice: 2 gives [4, 4] and 3 gives
  // [9, 9]. A log ended with the one-band settings would have another shape.
  const std::string twoBands = "[Bands]\nNBands=2\nband0L=0\nband0H=0\nband1L=0\nband1H=0\n[Amplitude]\nAmpScaling=1\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    PluginRun run("second_init");
    run.Settings(twoBands);
    std::string frames = run.Frames("a.raw", {MakeFrame(1, 2), MakeFrame(1, 3), MakeFrame(1, 5)});
    run.Start(PluginRun::Entry("C:\\a.mp3", "A", frames) + "init\nplay\nrender 2\n");
    run.Settings(kBinZero);
    run.More(c.secondInit);
    EXPECT_NE(run.Report().find("init=1\n"), std::string::npos);
    EXPECT_FALSE(Logging) << "a failed Init leaves no log open";
    EXPECT_EQ(headless::OpenFileCount(), 0);
    EXPECT_NE(run.Read("A_include_L.txt").find("numBands=2;"), std::string::npos);
    EXPECT_EQ(run.Rows("A_include_L.txt"), "spectrumLeft=[[4, 4], [9, 9]]");
    // The third frame would log [25, 25]. It is rendered while the player still plays, so it would
    // show if the failed Init let a render open a log again.
    run.More("render 1\nquit\n");
    EXPECT_EQ(run.Rows("A_include_L.txt"), "spectrumLeft=[[4, 4], [9, 9]]") << "nothing reopens the log";
    EXPECT_EQ(headless::ChildWindows(nullptr), std::vector<HWND>{run.Main()}) << "Quit leaves neither frame behind";
  }
}

// Twenty bands of one bin each in a stereo log: 40 values a frame, so frame 409 is the first
// to need the band history's second chunk of 16,384 values (the three histories took their
// first chunks at frame 0). Memory refuses that chunk once. The log keeps frames 0 to 408
// whole, takes no more, follows the player to the stop and ends as a log of those frames
// alone does, normalised by their maxima; the louder frames after the refusal change
// nothing in the files, while the display goes on showing each frame.
TEST(LifeCycle, AFrameThatMemoryRefusesEndsWhatTheLogTakesAndTheLogEndsWithEveryWholeFrame) {
  std::string ini = "[Amplitude]\nAmpScaling=1\nApplyFactor=1\nFullScale=100\n"
                    "[VU meter]\nAmpScaling=1\nApplyFactor=1\nFullScale=10\nLogData=1\n"
                    "[FileOptions]\nNumericFormat=1\n[Bands]\nNBands=20\n";
  for (int i = 0; i < 20; ++i) {
    // Both edges lie in the middle of bin i. The six decimals that to_string writes are off by at
    // most half a millionth, about 0.0003 of a bin, so the rounding cannot move a band to its
    // neighbour.
    const std::string edge = std::to_string((i + 0.5) / 575.0);
    ini += "band" + std::to_string(i) + "L=" + edge + "\nband" + std::to_string(i) + "H=" + edge + "\n";
  }
  // 409 frames of 40 values fill 16,360 places of the first chunk. The 24 that remain cannot hold
  // the next frame, which is why frame 409 is the one refused.
  const int kept = 409, played = 440;
  auto frame = [&](int j) {
    // Frames 409 to 438 are loud and would raise the maxima, and with them change every normalised
    // row, if they leaked into the log. Frame 439 is silent, so zeros on the display prove that it
    // followed the player to the end.
    const bool loud = j >= kept && j < played - 1, silent = j == played - 1;
    player::Frame f = MakeFrame(2, 0, 0, loud ? 127 : silent ? 0 : j % 60);
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < 20; ++i) f.spectrum[c][i] = static_cast<std::uint8_t>(loud ? 255 : silent ? 0 : (j + 3 * i + 50 * c) % 200);
    return f;
  };
  auto play = [&](PluginRun& run, int frames, long long allocationsBeforeFailure) {
    run.Settings(ini);
    std::vector<player::Frame> track{MakeFrame(2, 0)};
    for (int j = 0; j < frames; ++j) track.push_back(frame(j));
    // The frame before the play tells the player's two channels, so the log is per-channel stereo.
    run.Start(PluginRun::Entry("C:\\a.mp3", "A", run.Frames("a.raw", track)) + "init\nrender 1\n");
    // Counting starts only after the first render. With 3, the first chunks of the three histories
    // succeed and the fourth request, the band history's second chunk, is refused; -1 refuses
    // nothing and gives the reference run.
    headless::FailOneAllocationAfter(allocationsBeforeFailure);
    run.More("play\nrender " + std::to_string(frames) + "\n");
  };
  PluginRun whole("refused_whole");
  play(whole, kept, -1);
  whole.More("stop\nrender 1\n");
  PluginRun refused("refused");
  play(refused, played, 3);
  headless::FailOneAllocationAfter(-1);
  EXPECT_TRUE(Logging) << "the log goes on following the player";
  ASSERT_TRUE(Plotter);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Plotter->GetLeft(i), 0) << "band " << i << " of the silent last frame";
    EXPECT_EQ(Plotter->GetRight(i), 0) << "band " << i << " of the silent last frame";
  }
  refused.More("stop\nrender 1\n");
  EXPECT_EQ(refused.OutputFiles(), whole.OutputFiles());
  for (const std::string& name : whole.OutputFiles()) {
    const std::string want = whole.Read(name), got = refused.Read(name);
    // The four-iterator form stops at the end of the shorter text, so the position is valid in
    // both. Only 80 characters from the first difference are compared, which keeps a failure
    // readable; for equal files both pieces are empty.
    const auto at = std::mismatch(want.begin(), want.end(), got.begin(), got.end()).first - want.begin();
    EXPECT_EQ(got.size(), want.size()) << name;
    EXPECT_EQ(got.substr(at, 80), want.substr(at, 80)) << name << " from byte " << at;
  }
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

// At 611 with 0 the track's files are finished and the settings not yet saved; after Quit
// the player's window is in front and the frame, the display, the renderer and the class are gone.
TEST(LifeCycle, QuitFinishesTheLogThenUnregistersSavesAndTearsDown) {
  PluginRun run("quit");
  run.Settings(kBinZero);
  std::string frames = run.Frames("a.raw", {MakeFrame(1, 2)});
  run.Start(PluginRun::Entry("C:\\a.mp3", "A", frames) + "init\nplay\nrender 1\n");
  // The handles are kept now, since after Quit they are needed to ask whether the windows still
  // exist.
  HWND display = VisWindow, frame = EmbedState.me;
  // With the settings file gone beforehand, finding it again later can only mean that Quit wrote
  // it.
  run.Remove("Kestrun.ini");
  bool sawUnregister = false;
  // The callback runs in the middle of Quit, which is the one moment at which the order of its
  // steps can be seen from outside.
  run.Player().OnQuestion([&](LPARAM id, WPARAM wParam) {
    if (id != IPC_SETVISWND) return;
    sawUnregister = true;
    EXPECT_EQ(wParam, 0u);
    EXPECT_EQ(run.Rows("A_include_L.txt"), "spectrumLeft=[4]") << "the log is finished first";
    EXPECT_FALSE(run.Exists("Kestrun.ini")) << "the settings are saved after";
    EXPECT_TRUE(IsWindow(display));
  });
  run.Module()->Quit(run.Module());
  // Without this flag the expectations in the callback would pass unnoticed if the question were
  // never asked.
  EXPECT_TRUE(sawUnregister);
  EXPECT_TRUE(run.Exists("Kestrun.ini"));
  EXPECT_EQ(GetForegroundWindow(), run.Main());
  EXPECT_FALSE(IsWindow(frame));
  EXPECT_FALSE(IsWindow(display));
  EXPECT_FALSE(Plotter);
  EXPECT_FALSE(UnregisterClassA(WindowClassName, run.Module()->hDllInstance));
  MSG msg;
  // PM_REMOVE also takes the message off the thread's queue, where it would otherwise wait for
  // whatever reads messages next.
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the display's WM_DESTROY posts a quit";
  EXPECT_EQ(run.Player().VisWindow(), nullptr);
}

}  // namespace
