// The steps that let an end-to-end test watch for message boxes, wait for a file and give
// a title any byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tools/player/test_player.h"

namespace {

using namespace player;

TEST(WatchSteps, TheScenarioTakesThemAndATitleInHex) {
  Scenario s;
  std::string error;
  ASSERT_TRUE(ParseScenario("entry title-hex=013A225C7C file=nil\nwatch-boxes\nwait-file \"C:\\a b\\go.txt\"\n", &s, &error))
      << error;
  // The digits decode in pairs, 01 3A 22 5C 7C, to a control byte, a colon, a quote, a backslash
  // and a bar. The \x01 in the literal ends at the colon because a colon is no hexadecimal digit.
  EXPECT_EQ(s.playlist[0].title, std::string("\x01:\"\\|"));
  // The entry line goes to the playlist, so just the other two lines count as steps.
  ASSERT_EQ(s.steps.size(), 2u);
  EXPECT_EQ(s.steps[0].verb, "watch-boxes");
  EXPECT_EQ(s.steps[1].verb, "wait-file");
  EXPECT_EQ(s.steps[1].text, "C:\\a b\\go.txt");

  struct Case { const char* text; const char* why; };
  const Case refused[] = {
      {"entry title-hex=4", "an odd number of digits"},
      {"entry title-hex=4G", "not a hexadecimal digit"},
      {"entry title-hex=4100", "a NUL would end the title"},
      {"entry title-hex=-1", "a sign is no digit"},
      {"wait-file", "wait-file needs a path"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.why);
    Scenario bad;
    EXPECT_FALSE(ParseScenario(c.text, &bad, &error));
  }
}

// Loads the plugin, plays the scenario and returns the report text. The checks are EXPECTs, so a
// failed parse or load is recorded and the run still goes on to return what was written.
std::string run(const std::string& text, const std::string& pluginPath) {
  headless::ResetWindows();
  std::ostringstream report;
  {
    // The block ends the player's life before the report is read, and the stream, declared
    // outside, outlives the player that was given it.
    TestPlayer testPlayer(report);
    Scenario scenario;
    std::string error;
    EXPECT_TRUE(ParseScenario(text, &scenario, &error)) << error;
    EXPECT_TRUE(testPlayer.Load(pluginPath, &error)) << error;
    EXPECT_TRUE(testPlayer.Run(scenario, &error)) << error;
  }
  return report.str();
}

TEST(WatchSteps, ABoxIsReportedAndAnsweredAndAFileThatIsThereEndsTheWait) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / ("watch_steps_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "go.txt") << "";
  const std::string report =
      run("watch-boxes\nanswer embed=none\ninit\nwait-file " + (folder / "go.txt").string() + "\nquit\n",
          (folder / "vis_kestrun.dll").string());
  // Both lines are searched for as one string, so the box must stand directly before the result of
  // init.
  EXPECT_NE(report.find("box=Error|This plugin requires Winamp 5.0+\ninit=1\n"), std::string::npos) << report;
  EXPECT_NE(report.find("wait-file="), std::string::npos) << report;
  std::filesystem::remove_all(folder);
}

}  // namespace
