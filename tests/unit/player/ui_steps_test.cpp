#include <gtest/gtest.h>

#include <sstream>

#include "tools/player/scenario.h"
#include "tools/player/test_player.h"

namespace {

TEST(UiSteps, ScenarioTakesTheDialogActions) {
  struct Case { const char* line; bool ok; const char* key; long long number; const char* text; const char* why; };
  const Case cases[] = {
      {"ui select-page 3", true, "select-page", 3, "", "a page by its tab"},
      {"ui screenshot \"C:\\a b.png\"", true, "screenshot", 0, "C:\\a b.png", "a quoted path"},
      {"ui esc", true, "esc", 0, "", "Esc"},
      {"ui close", true, "close", 0, "", "the close box"},
      {"ui select-page -1", false, "", 0, "", "no negative page"},
      {"ui select-page", false, "", 0, "", "a page is needed"},
      {"ui esc now", false, "", 0, "", "esc takes nothing"},
      {"ui wave", false, "", 0, "", "an unknown action"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    player::Scenario s;
    std::string error;
    ASSERT_EQ(player::ParseScenario(c.line, &s, &error), c.ok) << error;
    if (!c.ok) continue;
    ASSERT_EQ(s.steps.size(), 1u);
    EXPECT_EQ(s.steps[0].verb, "ui");
    EXPECT_EQ(s.steps[0].key, c.key);
    EXPECT_EQ(s.steps[0].count, c.number);
    EXPECT_EQ(s.steps[0].text, c.text);
  }
}

TEST(UiSteps, NativePlayerActsOnTheHeadlessDialog) {
  player::Scenario s;
  std::string error;
  ASSERT_TRUE(player::ParseScenario("ui select-page 1\nui select-page 9\nui esc\nui esc\nconfig\n", &s, &error));
  std::ostringstream report;
  {
    player::TestPlayer p(report);
    ASSERT_TRUE(p.Load(::testing::TempDir() + "vis_kestrun.dll", &error)) << error;
    ASSERT_TRUE(p.Run(s, &error)) << error;
  }
  std::string r = report.str();
  for (const char* line : {"ui.select-page=1\n", "ui.select-page=none\n", "ui.esc=pressed\n", "ui.dialog=gone\n",
                           "ui.left=1\n", "config=done\n"})
    EXPECT_NE(r.find(line), std::string::npos) << line << "in:\n" << r;
}

}  // namespace
