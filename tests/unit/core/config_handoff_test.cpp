/*
 * Checks what passes between the live settings and the dialog's working settings when the
 * plug-in's Config runs. The fixture loads the plug-in into a test player, runs one playlist entry
 * to get a module, and calls Config with a modal driver that edits WorkingSettings and ends with a
 * chosen result. The tests then compare LiveSettings, the module's delays and the ini file in the
 * test's folder. LiveSettings, SettingsLoaded and Logging are globals, so each start resets them,
 * and TearDown removes the handlers a test left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "config/dConfig.h"
#include "core/log.h"
#include "core/settings.h"
#include "forms/headless.h"
#include "tests/temp_folder.h"
#include "tools/player/test_player.h"

namespace {

using forms::headless_ui::SetModalDriver;

// A player with one track whose sample-rate answer the test chooses, and the plug-in in a
// folder of the test's own. The dialog is acted on by a driver; OK and Cancel are its
// modal results, so these tests see the hand-off alone, whatever the dialog's handlers do.
class Handoff : public ::testing::Test {
 protected:
  void SetUp() override { start("44"); }
  void TearDown() override {
    SetModalDriver(nullptr);
    headless::SetMessageBoxHandler(nullptr);
  }

  // Returns void because the ASSERT macros leave the function with a plain return. The globals are
  // reset before the plug-in loads, so nothing from an earlier test reaches it. A test may call
  // this again to get another rate answer.
  void start(const std::string& rateAnswer) {
    headless::ResetWindows();
    headless::ClearMessageBoxes();
    LiveSettings = TLiveSettings{};
    SettingsLoaded = false;
    Logging = false;
    // On a second call the new player is built before the assignment destroys the old one.
    player_ = std::make_unique<player::TestPlayer>(report_);
    std::string error;
    ASSERT_TRUE(player_->Load(folder_.Host() + "vis_kestrun.dll", &error)) << error;
    scenario_.playlist = {player::Entry{}};
    scenario_.playlist[0].info = std::stoi(rateAnswer);
    ASSERT_TRUE(player_->Run(scenario_, &error)) << error;
    module_ = player_->Module();
  }

  // Runs Config with a driver that may change the working settings, then ends with result.
  void configure(int result, const std::function<void()>& edit = [] {}) {
    // Cleared first, so that a Config that never opens the dialog leaves it false.
    dialogShown_ = false;
    // The driver stays installed after this function returns, so result and edit are captured by
    // copy; a reference to either parameter would dangle.
    SetModalDriver([&, result, edit](forms::TForm& form) {
      dialogShown_ = true;
      // The edit runs while the dialog is open, after Config has copied the settings in and before
      // it copies them back.
      edit();
      form.ModalResult = result;
    });
    module_->Config(module_);
  }

  bool settingsFileExists() const { return std::filesystem::exists(folder_.Host() + "Kestrun.ini"); }

  // Members are destroyed in reverse order, so the player goes before the scenario, the report
  // stream and the folder it was given.
  TempFolder folder_;
  std::ostringstream report_;
  player::Scenario scenario_;
  std::unique_ptr<player::TestPlayer> player_;
  // Fetched from player_ after each Run; a pointer kept from before a second start belongs to the
  // earlier player.
  winampVisModule* module_ = nullptr;
  bool dialogShown_ = false;
};

TEST_F(Handoff, BeforeInitTheSettingsAreLoadedAndCopiedIn) {
  TWorkingSettings seen;
  int maxFrequency = -1;
  bool basic = false;
  // The globals are copied while the dialog is open, because that is the state under test, and
  // compared after Config has returned.
  configure(2, [&] {
    seen = WorkingSettings;
    maxFrequency = MaxFrequency;
    basic = BasicMode;
  });
  EXPECT_TRUE(SettingsLoaded);
  EXPECT_TRUE(dialogShown_);
  EXPECT_EQ(seen.OutPath + "\\", LiveSettings.OutPath) << "without its trailing backslash";
  EXPECT_EQ(seen.PluginDir, LiveSettings.PluginDir);
  EXPECT_EQ(seen.TargetRate, 40);
  EXPECT_EQ(seen.FullScale, 10.0);
  EXPECT_TRUE(seen.FileFormatFlash);
  EXPECT_EQ(maxFrequency, 22050) << "44 kHz halved";
  EXPECT_TRUE(basic) << "not AdvancedMode";
  EXPECT_FALSE(settingsFileExists()) << "Cancel saves nothing";
  EXPECT_EQ(ConfigDialog, nullptr);
}

// The hand-off passes 0; the advanced dialog then shows that it works with 22050.
TEST_F(Handoff, NoTrackOpensTheDialogAssuming22050) {
  start("0");
  // Loaded by hand first, so that AdvancedMode is set on top of the loaded settings.
  LoadSettings(module_);
  LiveSettings.AdvancedMode = true;
  std::string shown;
  TWorkingSettings seen;
  configure(2, [&] {
    // The caption must be read inside the driver: ConfigDialog is null again once Config has
    // returned.
    shown = ConfigDialog->lblMaxFreq->Caption();
    seen = WorkingSettings;
  });
  EXPECT_EQ(shown, "NO TRACK! Assuming 22050 Hz");
  EXPECT_EQ(MaxFrequency, 22050);
  EXPECT_EQ(seen.NBands, 20);
  EXPECT_EQ(seen.BandTable[19].High, 2.0f) << "all twenty rows copied in";
}

TEST_F(Handoff, CancelChangesNothing) {
  LoadSettings(module_);
  TLiveSettings before = LiveSettings;
  // OK sets latencyMs to 1, so any other number, here 7, shows whether the hand-off was skipped.
  module_->latencyMs = 7;
  configure(2, [] {
    WorkingSettings.NBands = 3;
    WorkingSettings.TargetRate = 80;
  });
  EXPECT_EQ(LiveSettings.NBands, before.NBands);
  EXPECT_EQ(LiveSettings.TargetRate, before.TargetRate);
  EXPECT_EQ(module_->latencyMs, 7);
  EXPECT_FALSE(settingsFileExists());
}

TEST_F(Handoff, OkCopiesBackWithTheFactorRules) {
  // The two factors differ when switched off: the band scale of 50 comes back as 1.0, while the VU
  // scale of 60 is kept.
  configure(1, [] {
    WorkingSettings.NBands = 5;
    WorkingSettings.ApplyFactor = false;
    WorkingSettings.FullScale = 50;
    WorkingSettings.VUApplyFactor = false;
    WorkingSettings.VUFullScale = 60;
    WorkingSettings.LoggingScheme = 1;
    WorkingSettings.NumericFormat = 1;
    // Row 4 is the fifth row, the last one in use with NBands at 5.
    WorkingSettings.BandTable[4] = {0.25f, 0.5f};
    BasicMode = false;
  });
  EXPECT_EQ(LiveSettings.NBands, 5);
  EXPECT_EQ(LiveSettings.FullScale, 1.0) << "the band factor is off";
  EXPECT_EQ(LiveSettings.VUFullScale, 60.0) << "the VU factor keeps its value";
  EXPECT_EQ(LiveSettings.LoggingScheme, 1);
  EXPECT_EQ(LiveSettings.NumericFormat, 1);
  EXPECT_EQ(LiveSettings.BandTable[4].High, 0.5f);
  EXPECT_TRUE(LiveSettings.AdvancedMode);
  const std::string ini = folder_.Read("Kestrun.ini");
  // The line end is part of the search, so that NBands=5 cannot match a longer number such as
  // NBands=50.
  EXPECT_NE(ini.find("NBands=5\r\n"), std::string::npos);
  EXPECT_NE(ini.find("AdvancedMode=1\r\n"), std::string::npos);
}

TEST_F(Handoff, OutPathFollowsOnlyAnExistingFolder) {
  TempFolder other;
  std::string root = other.Windows();  // ends with a backslash, as a drive root does
  struct Case { std::string chosen; std::string want; const char* why; };
  // One backslash is appended to whatever folder was chosen, without looking at its end. An empty
  // want stands for the OutPath from before the dialog.
  const Case cases[] = {
      {root, root + "\\", "a folder ending in a backslash gets a second one"},
      {root.substr(0, root.size() - 1), root, "a folder without one gets it"},
      {root + "gone", "", "a folder that does not exist keeps the old OutPath"},
      {"", "", "an empty folder keeps the old OutPath"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    LoadSettings(module_);
    // Taken anew in each round, since the rounds before it ended with OK and may have changed the
    // path.
    const std::string before = LiveSettings.OutPath;
    configure(1, [&] { WorkingSettings.OutPath = c.chosen; });
    EXPECT_EQ(LiveSettings.OutPath, c.want.empty() ? before : c.want);
  }
}

TEST_F(Handoff, OkSetsTheFrameDelayRoundedHalfToEven) {
  struct Case { int rate; int want; const char* why; };
  // The delay is 1000 divided by the rate, in milliseconds. 1000 / 16 = 62.5 gives 62 and 1000 /
  // 80 = 12.5 gives 12, both the even neighbour; 1000 / 2000 = 0.5 gives 0, while 1000 / 1999 is
  // just over a half and gives 1.
  const Case cases[] = {
      {40, 25, "the default"},      {30, 33, "33.3"},  {16, 62, "62.5 to even"}, {80, 12, "12.5 to even"},
      {2000, 0, "exactly a half"},  {1999, 1, "just above a half"}, {400, 2, "2.5 to even"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Set to another value in each round, so the 1 below must come from this round's OK.
    module_->latencyMs = 99;
    configure(1, [&] { WorkingSettings.TargetRate = c.rate; });
    EXPECT_EQ(module_->latencyMs, 1);
    EXPECT_EQ(module_->delayMs, c.want);
  }
}

TEST_F(Handoff, ABandCountOutsideTheTableIsBroughtIntoIt) {
  struct Case { int chosen; int want; const char* why; };
  // The count is clamped to 1 through 20, the number of rows in the band table.
  const Case cases[] = {{0, 1, "no bands"}, {-1, 1, "negative"}, {25, 20, "beyond the table"}, {7, 7, "in range"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    configure(1, [&] { WorkingSettings.NBands = c.chosen; });
    EXPECT_EQ(LiveSettings.NBands, c.want);
  }
}

TEST_F(Handoff, ARateBelowOneKeepsTheLiveRate) {
  // A rate of 0 has no frame delay, so the live 40 stays and the delay is 1000 / 40 = 25.
  configure(1, [] { WorkingSettings.TargetRate = 0; });
  EXPECT_EQ(LiveSettings.TargetRate, 40);
  EXPECT_EQ(module_->delayMs, 25);
}

TEST_F(Handoff, OkWithoutChangesStillSaves) {
  module_->latencyMs = 25;
  configure(1);
  EXPECT_TRUE(settingsFileExists());
  EXPECT_EQ(module_->latencyMs, 1);
}

TEST_F(Handoff, RefusedWhileLogging) {
  LoadSettings(module_);
  Logging = true;
  // The driver would set NBands to 3 if the dialog opened, so the 20 below also proves that it did
  // not.
  configure(1, [] { WorkingSettings.NBands = 3; });
  // Put back before the checks, because a failing ASSERT leaves the test at once.
  Logging = false;
  EXPECT_FALSE(dialogShown_);
  // start emptied the list, so this one box comes from the call above; the check also guards the
  // index 0 below.
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  const auto& box = headless::MessageBoxes()[0];
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.caption, "Quorvan is logging!");
  EXPECT_EQ(box.text,
            "Currently logging!.\n\rConfiguration must be made when not logging.\n\rPress stop first and then "
            "configure plugin.");
  EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(LiveSettings.NBands, 20);
  EXPECT_FALSE(settingsFileExists());
}

TEST_F(Handoff, ALogOpenedMeanwhileKeepsItsSettingsUntilItEnds) {
  // OK during an open log splits the hand-off: the file gets the new values at once, while
  // LiveSettings and the frame delay wait for StopLogging.
  configure(1, [] {
    Logging = true;  // the player started playing while the dialog was open
    WorkingSettings.NBands = 4;
    WorkingSettings.TargetRate = 80;
  });
  EXPECT_EQ(LiveSettings.NBands, 20) << "the open log's settings stay";
  EXPECT_EQ(module_->delayMs, 25);
  EXPECT_NE(folder_.Read("Kestrun.ini").find("NBands=4\r\n"), std::string::npos) << "the file has the choice";
  StopLogging(module_);
  EXPECT_EQ(LiveSettings.NBands, 4) << "the next log uses the new settings";
  EXPECT_EQ(LiveSettings.TargetRate, 80);
  // The new rate gives 1000 / 80 = 12.5, rounded to the even 12.
  EXPECT_EQ(module_->delayMs, 12);
}

TEST_F(Handoff, AFailureInsideTheDialogDoesNotEscape) {
  // The throw takes the place of a modal result, so Config must clear ConfigDialog and skip saving
  // on this path as well.
  SetModalDriver([](forms::TForm&) { throw std::runtime_error("broken"); });
  EXPECT_NO_THROW(module_->Config(module_));
  EXPECT_EQ(ConfigDialog, nullptr);
  EXPECT_FALSE(settingsFileExists());
}

}  // namespace
