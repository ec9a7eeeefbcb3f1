#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/report_lines.h"
#include "tools/player/scenario.h"
#include "tools/player/test_player.h"

namespace {

namespace fs = std::filesystem;

TEST(UiSteps, ScenarioTakesTheDialogActions) {
  struct Case {
    const char* line;
    bool ok;
    const char* key;
    const char* control;
    long long number;
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"ui select-page 3", true, "select-page", "", 3, "", "a page by its tab"},
      {"ui select-page \"File options\"", true, "select-page", "", -1, "File options", "a page by its caption"},
      {"ui select-page pgCtrlBands \"High bands\"", true, "select-page", "pgCtrlBands", -1, "High bands",
       "a page of a named page control"},
      {"ui screenshot \"C:\\a b.png\"", true, "screenshot", "", 0, "C:\\a b.png", "a quoted path"},
      {"ui esc", true, "esc", "", 0, "", "Esc"},
      {"ui close", true, "close", "", 0, "", "the close box"},
      {"ui type edFPS \"\"", true, "type", "edFPS", 0, "", "an empty text typed"},
      {"ui choose cmBxBandLayout \"Mel Scale\"", true, "choose", "cmBxBandLayout", 0, "Mel Scale", "an entry"},
      {"ui click bbtnOk", true, "click", "bbtnOk", 0, "", "a click"},
      {"ui untick chkBxFlashFile", true, "untick", "chkBxFlashFile", 0, "", "a box cleared"},
      {"ui focus edFactor", true, "focus", "edFactor", 0, "", "the focus moved"},
      {"ui answer no", true, "answer", "", 0, "no", "an answer"},
      {"ui answer maybe", false, "", "", 0, "", "no such answer"},
      {"ui type edFPS", false, "", "", 0, "", "type needs a text"},
      {"ui click", false, "", "", 0, "", "click needs a name"},
      {"ui select-page -1", false, "", "", 0, "", "no negative page"},
      {"ui select-page", false, "", "", 0, "", "a page is needed"},
      {"ui esc now", false, "", "", 0, "", "esc takes nothing"},
      {"ui wave", false, "", "", 0, "", "an unknown action"},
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
    EXPECT_EQ(s.steps[0].control, c.control);
    EXPECT_EQ(s.steps[0].count, c.number);
    EXPECT_EQ(s.steps[0].text, c.text);
  }
}

// The scenario in the native player, with the plug-in in a fresh folder of its own.
std::string runNative(const std::string& scenario) {
  fs::path folder = fs::path(::testing::TempDir()) / ("ui_steps_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  player::Scenario s;
  std::string error;
  EXPECT_TRUE(player::ParseScenario(scenario, &s, &error)) << error;
  std::ostringstream report;
  {
    player::TestPlayer p(report);
    EXPECT_TRUE(p.Load((folder / "vis_kestrun.dll").string(), &error)) << error;
    EXPECT_TRUE(p.Run(s, &error)) << error;
  }
  fs::remove_all(folder);
  return report.str();
}

TEST(UiSteps, NativePlayerActsOnTheHeadlessDialog) {
  ExpectLinesInOrder(runNative("ui select-page 1\nui select-page 9\nui esc\nui esc\nconfig\n"),
                     {"ui.select-page=1", "ui.select-page=none", "ui.esc=pressed", "ui.dialog=gone", "ui.left=1",
                      "config=done"});
}

TEST(UiSteps, NativePlayerTypesTicksChoosesAndClicks) {
  ExpectLinesInOrder(runNative(R"(ui click bbtnSwitchAdvanced
ui select-page "File options"
ui type edFPS 2x
ui answer ok
ui focus chkBxPlainFile
ui type edFPS 25
ui focus chkBxFlashFile
ui tick chkBxPlainFile
ui tick chkBxPlainFile
ui untick chkBxFlashFile
ui choose rgrpNumericFormat "Floating point"
ui choose rgrpNumericFormat Octal
ui select-page "Band Span"
ui choose cmBxNBands 12
ui type cmBxNBands 3
ui type cmBxBandLayout "My bands"
ui type ed10L 7
ui select-page pgCtrlBands "High bands"
ui type ed10L 7
ui type ed15L 7
ui click sbtnNothing
ui click bbtnOk
ui esc
config
)"),
                     {"ui.click=bbtnSwitchAdvanced:clicked", "ui.select-page=File options", "ui.type=edFPS:2x",
                      "ui.answer=ok", "ui.box=ok|Oops!|\"2x\" is not a valid integer value.",
                      "ui.focus=chkBxPlainFile:chkBxPlainFile", "ui.type=edFPS:25",
                      "ui.focus=chkBxFlashFile:chkBxFlashFile", "ui.tick=chkBxPlainFile:1", "ui.tick=chkBxPlainFile:1",
                      "ui.untick=chkBxFlashFile:0", "ui.choose=rgrpNumericFormat:Floating point",
                      "ui.choose=rgrpNumericFormat:none", "ui.select-page=Band Span", "ui.choose=cmBxNBands:12",
                      "ui.type=cmBxNBands:not-typable", "ui.type=cmBxBandLayout:My bands", "ui.type=ed10L:hidden",
                      "ui.select-page=pgCtrlBands:High bands", "ui.type=ed10L:7", "ui.type=ed15L:disabled",
                      "ui.click=sbtnNothing:none", "ui.click=bbtnOk:clicked", "ui.dialog=gone", "ui.left=1",
                      "config=done"});
}

// A band edit that holds no number keeps the focus when the user clicks into another
// edit: the keys typed then reach no edit.
TEST(UiSteps, NativePlayerTypesNothingWhereTheEditBeingLeftKeepsTheFocus) {
  ExpectLinesInOrder(runNative("ui click bbtnSwitchAdvanced\nui type ed1L abc\nui type ed2L 5\nui focus ed1L\n"
                               "ui esc\nconfig\n"),
                     {"ui.type=ed1L:abc", "ui.box=ok|Error|'abc' is not a valid floating point value.",
                      "ui.type=ed2L:refused", "ui.focus=ed1L:ed1L", "ui.dialog=gone"});
}

// A dialog left open once the actions are done is closed with its close box, and the
// report says so, as under Wine.
TEST(UiSteps, NativePlayerClosesADialogLeftOpenAndSaysSo) {
  ExpectLinesInOrder(runNative("config\nui click bbtnSwitchAdvanced\nui type ed1L abc\nui click bbtnOk\nconfig\n"),
                     {"ui.auto-close=1", "ui.dialog=gone", "config=done", "ui.type=ed1L:abc",
                      "ui.box=ok|Error|'abc' is not a valid floating point value.", "ui.click=bbtnOk:clicked",
                      "ui.auto-close=1", "ui.dialog=gone", "config=done"});
}

// The refusal offers OK only; the actions wait for a dialog that does not come.
TEST(UiSteps, AMessageBoxWithoutAQueuedAnswerTakesItsOwnSafeOne) {
  ExpectLinesInOrder(runNative("entry file=a.mp3 title=A\ninit\nplay\nrender 1\nui answer yes\nconfig\nquit\n"),
                     {"ui.box=ok|Quorvan is logging!|Currently logging!.\\n\\rConfiguration must be made when not "
                      "logging.\\n\\rPress stop first and then configure plugin.",
                      "ui.dialog=gone", "ui.left=1", "config=done"});
}

// While Config runs the driver answers the boxes from its queue; the box watch goes on after.
TEST(UiSteps, TheBoxWatchPausesWhileTheDriverAnswers) {
  std::string r = runNative(R"(entry file=a.mp3 title=A
watch-boxes
ui click bbtnSwitchAdvanced
ui select-page "File options"
ui type edFPS 2x
ui answer ok
ui focus chkBxPlainFile
ui esc
config
answer embed=none
init
)");
  ExpectLinesInOrder(r, {"ui.box=ok|Oops!|\"2x\" is not a valid integer value.", "config=done",
                         "box=Error|This plugin requires Winamp 5.0+"});
  EXPECT_EQ(r.find("box=Oops!"), std::string::npos) << r;
}

}  // namespace
