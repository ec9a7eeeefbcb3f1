#include <gtest/gtest.h>

#include "tests/e2e/wine_player.h"

namespace {

TEST(HostInterfaceUnderWine, PlayerReadsTheRecordsOfTheRealDll) {
  std::string folder = e2e::MakePluginFolder("host_interface");
  e2e::PlayerRun run = e2e::RunPlayer(folder, R"(entry file="C:\Music\a.mp3" title="Artist - Song" rate=44100 channels=2 seconds=0.2
init
play
render 4
stop
render 1
quit
)");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const char* line : {"header.version=0x101\n", "header.description=Quorvan Analyser v1.0\n",
                           "header.getModule(1)=nil\n", "header.getModule(-1)=nil\n",
                           "module.description=Spectrum Analyser and VU meter\n", "module.latencyMs=1\n",
                           "module.delayMs=25\n", "module.spectrumNch=2\n", "module.waveformNch=2\n",
                           "module.dataZero=1\n", "module.callbacks=1\n", "module.userData=nil\n", "init=0\n",
                           "quit=done\n", "frames=5\n"})
    EXPECT_NE(run.report.find(line), std::string::npos) << line << "\nin:\n" << run.report;
}

}  // namespace

namespace {

// A player that ends without calling Quit while a log is open: the plug-in's files are
// closed as the process ends, in both builds, and neither crashes.
TEST(HostInterfaceUnderWine, APlayerThatNeverQuitsEndsCleanly) {
  const char scenario[] = "entry file=a title=t\ninit\nplay\nrender 2\n";
  std::string folder = e2e::MakePluginFolder("never_quits");
  e2e::PlayerRun native = e2e::RunNativePlayer(folder, scenario);
  EXPECT_EQ(native.exitCode, 0) << native.errors;
  e2e::PlayerRun wine = e2e::RunPlayer(folder, scenario);
  EXPECT_EQ(wine.exitCode, 0) << wine.errors;
}

}  // namespace

namespace {

// A second Init without Quit fails, since the class of the first one's display is still
// registered; it takes the first Init's frame down with its own. Windows keeps a class
// registered while a window of it exists, so only then can the third Init register it again.
TEST(HostInterfaceUnderWine, AFailedSecondInitLeavesNoWindowSoTheNextInitRuns) {
  const char scenario[] = "watch-boxes\nentry file=a title=t\ninit\nplay\nrender 2\ninit\ninit\nrender 2\nquit\n";
  e2e::PlayerRun run = e2e::RunPlayer(e2e::MakePluginFolder("init_again"), scenario);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::size_t first = run.report.find("init=0\n"), second = run.report.find("init=1\n");
  ASSERT_NE(second, std::string::npos) << run.report;
  EXPECT_LT(first, second) << run.report;
  EXPECT_NE(run.report.find("init=0\n", second), std::string::npos) << "the third Init runs\n" << run.report;
  EXPECT_NE(run.report.find("box=Error|Error registering window class\n"), std::string::npos) << run.report;
  EXPECT_NE(run.report.find("quit=done\n"), std::string::npos) << run.report;
}

}  // namespace
