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
