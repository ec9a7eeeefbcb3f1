// The demo's scenario (scripts/demo_scenario.txt) in the native player: what a newcomer sees
// at the screenshot is the display with most of its bars standing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/player/demo_track.h"
#include "tools/player/screenshot.h"
#include "tools/player/test_player.h"

namespace {

namespace fs = std::filesystem;

// The bars of one half of the display that rise above an eighth of its height, each probed
// up its middle from the bottom row.
int standingBars(const player::WindowPicture& p, int left, int bars) {
  const int half = p.width / 2;
  int standing = 0;
  for (int b = 0; b < bars; ++b) {
    const int x = left + (2 * b + 1) * half / (2 * bars);
    int height = 0;
    while (height < p.height && p.pixels[static_cast<std::size_t>(p.height - 1 - height) * p.width + x] != 0) ++height;
    standing += height > p.height / 8;
  }
  return standing;
}

TEST(Demo, TheScreenshotShowsMostBandsAtOnce) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("demo_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::vector<std::uint8_t> wav = player::DemoTrackWav();
  std::ofstream(folder / "demo.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  std::stringstream text;
  text << std::ifstream(KESTRUN_DEMO_SCENARIO).rdbuf();
  player::Scenario scenario;
  std::string error;
  ASSERT_TRUE(player::ParseScenario(text.str(), &scenario, &error)) << error;
  // The steps up to the screenshot, then the display as it shows then, then the rest.
  const auto shot = std::find_if(scenario.steps.begin(), scenario.steps.end(),
                                 [](const player::Step& s) { return s.verb == "screenshot"; });
  ASSERT_NE(shot, scenario.steps.end());
  const std::vector<player::Step> rest(shot + 1, scenario.steps.end());
  scenario.steps.erase(shot + 1, scenario.steps.end());

  // As the demo runs it: in its folder, the plug-in beside the track.
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  std::ostringstream report;
  player::WindowPicture picture;
  bool ran = false;
  {
    player::TestPlayer testPlayer(report);
    ran = testPlayer.Load("vis_kestrun.dll", &error) && testPlayer.Run(scenario, &error) &&
          player::CaptureWindow(testPlayer.VisWindow(), &picture) && testPlayer.Continue(rest, &error);
  }
  fs::current_path(before);
  ASSERT_TRUE(ran) << error << "\n" << report.str();

  ASSERT_EQ(picture.width, 300);
  ASSERT_EQ(picture.height, 225);
  EXPECT_GE(standingBars(picture, 0, 12), 9) << "the left channel's bars";
  EXPECT_GE(standingBars(picture, picture.width / 2, 12), 9) << "the right channel's bars";
  for (const char* name : {"Kestrun - Demo_include_L.txt", "Kestrun - Demo_include_R.txt",
                           "Kestrun - Demo_loadvars_L.txt", "Kestrun - Demo_loadvars_R.txt", "Kestrun.ini", "display.png"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  fs::remove_all(folder);
}

}  // namespace
