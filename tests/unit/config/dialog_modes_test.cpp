/*
 * Drives the whole configuration dialog in its basic and advanced modes and checks what each show
 * puts on the pages and what OK stores. The tests set the global settings, the mode and the
 * maximum frequency, open a dialog, act through its controls as a user would and then read the
 * globals again. Many walk through a table of cases and open a new dialog for each; the globals
 * outlive a case, so a case sets again those that an earlier one may have changed. Message boxes
 * are collected in a list, which shows both a refusal and its absence.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "config/dConfig.h"
#include "config/preset_file.h"
#include "dialog_test_support.h"

namespace {

using namespace forms;

// The two static helpers read the state from the controls, not from the settings, so that they see
// what a user would see.
class DialogModes : public DialogTest {
 protected:
  // Presets as the save writes them, with a deleted one among them.
  void writePresets(const std::vector<std::pair<std::string, bool>>& names) {
    std::ofstream out(folder + "/Kestrun.bands", std::ios::binary);
    for (const auto& [name, deleted] : names) {
      // Value initialisation leaves the fields not set below at zero, the band edges among them;
      // the tests here look only at the names.
      TBandPreset p{};
      p.Deleted = deleted ? 1 : 0;
      p.Name.Length = static_cast<std::uint8_t>(name.size());
      std::memcpy(p.Name.Chars, name.data(), name.size());
      p.NBands = 4;
      out.write(reinterpret_cast<const char*>(&p), sizeof p);
    }
  }
  static std::vector<std::string> layoutList(const TConfigDialog& d) {
    std::vector<std::string> items;
    for (int i = 0; i < d.cmBxBandLayout->Items.Count(); ++i) items.push_back(d.cmBxBandLayout->Items[i]);
    return items;
  }
  static std::vector<std::string> tabs(const TConfigDialog& d) {
    std::vector<std::string> names;
    for (TTabSheet* page : d.PageControl1->VisibleTabs()) names.push_back(page->Caption());
    return names;
  }
};

TEST_F(DialogModes, EachModeShowsItsPagesWithTheAboutPage) {
  BasicMode = true;
  TConfigDialog& d = open();
  EXPECT_EQ(tabs(d), (std::vector<std::string>{"Basic mode", "About"}));
  EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet5);
  d.bbtnSwitchAdvanced->UserClick();
  EXPECT_FALSE(BasicMode);
  EXPECT_EQ(tabs(d), (std::vector<std::string>{"Band Span", "Band processing", "VU meter", "File options", "About"}));
  EXPECT_EQ(d.PageControl1->ActivePage(), d.tshtBands);
  // Each advanced page has its own button to basic mode, and all four have to lead to the same
  // pages.
  for (TSpeedButton* b : {d.sbtnBasicMode, d.SpeedButton2, d.SpeedButton4, d.SpeedButton5}) {
    SCOPED_TRACE(b->Name());
    BasicMode = false;
    // Calling the show handler directly brings the advanced pages back for the next button without
    // a click on the switch.
    d.FormShow(&d);
    d.PageControl1->SetActivePage(dynamic_cast<TTabSheet*>(b->Parent()));
    b->UserClick();
    EXPECT_TRUE(BasicMode);
    EXPECT_EQ(tabs(d), (std::vector<std::string>{"Basic mode", "About"}));
  }
}

// The maximum frequency is set before the show and read back right after it, before any switch.
// The label and its colour are read in advanced mode, after the switch where the case starts in
// basic mode.
struct FrequencyCase {
  int maxFrequency;
  bool basicFirst;
  int wantAfterShow;
  const char* wantLabel;
  bool red;
  const char* why;
};

// A show writes the frequency it assumes back into the global. That is why 0 gives the warning in
// an advanced show, but not after a basic show, which has already put 22050 there. The basic show
// also limits the value: 24000 stays, 48000 becomes 22050.
TEST_F(DialogModes, TheMaximumFrequencyLabelAndTheAssumedFrequency) {
  const FrequencyCase cases[] = {
      {0, false, 22050, "NO TRACK! Assuming 22050 Hz", true, "no track in advanced mode"},
      {48000, false, 48000, "48000 Hz", false, "above 24000 is kept in advanced mode"},
      {22050, false, 22050, "22050 Hz", false, "a track at 44100 Hz"},
      {0, true, 22050, "22050 Hz", false, "no track in basic mode, then advanced: no warning"},
      {48000, true, 22050, "22050 Hz", false, "basic mode replaces 48000"},
      {24000, true, 24000, "24000 Hz", false, "basic mode keeps 24000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    MaxFrequency = c.maxFrequency;
    BasicMode = c.basicFirst;
    TConfigDialog& d = open();
    EXPECT_EQ(MaxFrequency, c.wantAfterShow);
    if (c.basicFirst) d.bbtnSwitchAdvanced->UserClick();
    EXPECT_EQ(d.lblMaxFreq->Caption(), c.wantLabel);
    EXPECT_EQ(d.lblMaxFreq->Font().Color, c.red ? clRed : clBlack);
    EXPECT_EQ(d.lblMaxFreq->Font().Style, c.red ? unsigned{fsBold} : 0u);
  }
}

TEST_F(DialogModes, NoTrackWarnsOnlyAtTheFirstShowInAdvancedMode) {
  MaxFrequency = 0;
  TConfigDialog& d = open();
  EXPECT_EQ(d.lblMaxFreq->Caption(), "NO TRACK! Assuming 22050 Hz");
  d.sbtnBasicMode->UserClick();
  d.bbtnSwitchAdvanced->UserClick();
  // The first show has stored 22050, so this show finds a frequency and sets the label back to
  // plain black.
  EXPECT_EQ(d.lblMaxFreq->Caption(), "22050 Hz");
  EXPECT_EQ(d.lblMaxFreq->Font().Color, clBlack);
  EXPECT_EQ(d.lblMaxFreq->Font().Style, 0u);
}

TEST_F(DialogModes, PresetNamesAreListedOnceInFileOrderAfterAnySwitches) {
  // Names compare without regard to case and the first one wins: "bass" repeats "Bass", "log
  // scale" repeats a built-in layout and "Gone" is deleted, so two of the five records are listed.
  writePresets({{"Bass", false}, {"Gone", true}, {"bass", false}, {"log scale", false}, {"Voice", false}});
  const std::vector<std::string> want = {"Log Scale", "Linear Scale", "Mel Scale", "Bass", "Voice"};
  TConfigDialog& d = open();
  EXPECT_EQ(layoutList(d), want);
  // Each advanced show reads the presets again; two round trips would show names that are added a
  // second time.
  d.sbtnBasicMode->UserClick();
  d.bbtnSwitchAdvanced->UserClick();
  d.sbtnBasicMode->UserClick();
  d.bbtnSwitchAdvanced->UserClick();
  EXPECT_EQ(layoutList(d), want);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(DialogModes, TheBasicShowListsNoPresets) {
  writePresets({{"Bass", false}});
  BasicMode = true;
  TConfigDialog& d = open();
  // These three are the built-in layouts. The preset joins them only at the switch, as the fourth
  // entry.
  EXPECT_EQ(d.cmBxBandLayout->Items.Count(), 3);
  d.bbtnSwitchAdvanced->UserClick();
  EXPECT_EQ(d.cmBxBandLayout->Items.Count(), 4);
}

// The headless file layer refuses to open a read-only file for writing, as Windows does.
TEST_F(DialogModes, AnUnreadablePresetFileIsReportedAndTheOptionsAreStillSet) {
  writePresets({{"Bass", false}});
  ASSERT_EQ(chmod((folder + "/Kestrun.bands").c_str(), 0444), 0);
  // These options are set so that the controls checked below can tell whether the show went on to
  // fill them after the error.
  WorkingSettings.TargetRate = 25;
  WorkingSettings.AmpScaling = 1;
  WorkingSettings.ApplyFactor = true;
  WorkingSettings.FileFormatPlain = true;
  WorkingSettings.NumericFormat = 1;
  TConfigDialog& d = open();
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "I/O error 103.");
  EXPECT_EQ(boxes()[0].caption, "Error");
  EXPECT_EQ(boxes()[0].owner, d.Handle());
  EXPECT_EQ(d.edFPS->Text(), "25");
  EXPECT_TRUE(d.rbtnLinear->Checked());
  EXPECT_TRUE(d.edFactor->Enabled());
  EXPECT_TRUE(d.chkBxPlainFile->Checked());
  EXPECT_EQ(d.rgrpNumericFormat->ItemIndex(), 1);
  EXPECT_EQ(d.cmBxBandLayout->Items.Count(), 3);
  EXPECT_TRUE(d.Visible()) << "the dialog goes on";

  // Clearing the list makes the count below that of the switch alone.
  headless::ClearMessageBoxes();
  d.sbtnBasicMode->UserClick();
  d.bbtnSwitchAdvanced->UserClick();
  EXPECT_EQ(boxes().size(), 1u) << "a switch reports it again";
}

struct StereoCase {
  int scheme;
  bool ticked;
  const char* why;
};

// The tick is the reverse of the stored number: 0 shows a tick and 1 shows none. OK has to turn it
// back the same way, or a dialog opened and confirmed without a change would swap the scheme.
TEST_F(DialogModes, StereoShowsTheLoggingSchemeAndOkKeepsIt) {
  const StereoCase cases[] = {{0, true, "one file per channel"}, {1, false, "one mixed file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    BasicMode = true;
    WorkingSettings.LoggingScheme = c.scheme;
    TConfigDialog& d = open();
    EXPECT_EQ(d.chkBxStereoBasic->Checked(), c.ticked);
    d.bbtnOk->UserClick();
    EXPECT_EQ(d.ModalResult, mrOk);
    EXPECT_EQ(WorkingSettings.LoggingScheme, c.scheme);
  }
}

// With both settings at 1 the two boxes start clear, and the clicks tick them. Only OK carries a
// basic box into the working settings, so each switch fills the new page from the old values and
// the ticks are gone.
TEST_F(DialogModes, ATickInABasicBoxDoesNotSurviveASwitch) {
  BasicMode = true;
  WorkingSettings.LoggingScheme = 1;
  WorkingSettings.AmpScaling = 1;
  TConfigDialog& d = open();
  d.chkBxStereoBasic->UserClick();
  d.chkBxLogBandsBasic->UserClick();
  d.bbtnSwitchAdvanced->UserClick();
  EXPECT_EQ(d.rgrpLogging->ItemIndex(), 1);
  EXPECT_TRUE(d.rbtnLinear->Checked()) << "the advanced pair shows the working settings";
  d.sbtnBasicMode->UserClick();
  EXPECT_FALSE(d.chkBxStereoBasic->Checked());
  EXPECT_FALSE(d.chkBxLogBandsBasic->Checked());
}

// The options fall into three groups: those with a box on the basic page follow the box, some
// others get fixed values whatever they were, and band processing, rate and output path stay. The
// starting values differ from the expected ones where a change has to be seen, such as the numeric
// format, which goes from 1 to 0.
TEST_F(DialogModes, BasicOkFixesTheOptionsTheBasicPageDoesNotShow) {
  BasicMode = true;
  WorkingSettings.BandProcessing = 2;
  WorkingSettings.AmpScaling = 1;
  WorkingSettings.VUAmpScaling = 0;
  WorkingSettings.NumericFormat = 1;
  TConfigDialog& d = open();
  d.chkBxLogBandsBasic->UserClick();
  // This box starts ticked because the stored scaling is 0, so the click clears it and OK stores
  // 1.
  d.chkBxLogVUBasic->UserClick();
  d.chkBxVUBasicLogging->UserPressKey();
  d.bbtnOk->UserClick();
  EXPECT_EQ(d.ModalResult, mrOk);
  const TWorkingSettings& w = WorkingSettings;
  EXPECT_EQ(w.AmpScaling, 0);
  EXPECT_EQ(w.VUAmpScaling, 1);
  EXPECT_TRUE(w.LogData) << "OK reads the box, also after a key press";
  EXPECT_TRUE(w.ApplyFactor && w.VUApplyFactor);
  EXPECT_EQ(w.FullScale, 100.0);
  EXPECT_EQ(w.VUFullScale, 100.0);
  EXPECT_TRUE(w.FileFormatFlash && w.FileFormatPlain);
  EXPECT_EQ(w.NumericFormat, 0);
  EXPECT_EQ(w.BandProcessing, 2);
  EXPECT_EQ(w.TargetRate, 30);
  EXPECT_EQ(w.OutPath, "C:\\Logs");
}

TEST_F(DialogModes, AdvancedOkReadsEveryOptionOfThePages) {
  TConfigDialog& d = open();
  d.PageControl1->UserSelectTab(d.tshtAmplitude);
  d.rgrpBandProcessing->UserSelect(3);
  d.rbtnLinear->UserClick();
  // The tick has to come before the focus below, because the factor edit is enabled only while
  // this box is ticked.
  d.chkBxApplyFactor->UserClick();
  d.edFactor->UserFocus();
  d.edFactor->UserType("12.5");
  d.PageControl1->UserSelectTab(d.TabSheet4);
  d.rbtnLinVU->UserClick();
  d.chkBxVUApplyFactor->UserClick();
  d.PageControl1->UserSelectTab(d.tshtFile);
  // The flash format starts as the only one ticked, so this click leaves neither, and OK accepts
  // that.
  d.chkBxFlashFile->UserClick();
  d.rgrpLogging->UserSelect(1);
  d.rgrpNumericFormat->UserSelect(1);
  d.bbtnOk->UserClick();
  EXPECT_EQ(d.ModalResult, mrOk);
  const TWorkingSettings& w = WorkingSettings;
  EXPECT_EQ(w.BandProcessing, 3);
  EXPECT_EQ(w.AmpScaling, 1);
  EXPECT_TRUE(w.ApplyFactor);
  EXPECT_EQ(w.FullScale, 12.5);
  EXPECT_EQ(w.VUAmpScaling, 1);
  EXPECT_TRUE(w.VUApplyFactor);
  EXPECT_EQ(w.VUFullScale, 10.0);
  EXPECT_FALSE(w.FileFormatFlash) << "both output boxes clear";
  EXPECT_FALSE(w.FileFormatPlain);
  EXPECT_EQ(w.LoggingScheme, 1);
  EXPECT_EQ(w.NumericFormat, 1);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(DialogModes, AdvancedOkChecksBothFactorsAndStillCloses) {
  WorkingSettings.FullScale = 0;  // from a damaged settings file; its box is clear
  WorkingSettings.VUFullScale = 7.5;
  TConfigDialog& d = open();
  EXPECT_FALSE(d.edFactor->Enabled());
  // The driver acts inside ShowModal, which does not return until the dialog is closed; a click
  // placed after the call would come too late.
  headless_ui::SetModalDriver([](TForm& f) { static_cast<TConfigDialog&>(f).bbtnOk->UserClick(); });
  // open() has already shown the dialog, so it is hidden before it is shown again as a modal one.
  d.Hide();
  EXPECT_EQ(d.ShowModal(), mrOk);
  headless_ui::SetModalDriver(nullptr);
  expectRefused("\"0\" is not a valid factor.");
  EXPECT_EQ(d.edFactor->Text(), "0.000");
  EXPECT_EQ(WorkingSettings.FullScale, 0.0);
  EXPECT_EQ(WorkingSettings.VUFullScale, 7.5);
}

struct IndexCase {
  int stored;
  int shown;
  const char* why;
};

// A group shows its last entry for an index that is too high and no entry for a negative one, and
// OK stores the index shown. A stored 5 therefore becomes 1 and a stored -3 becomes -1.
TEST_F(DialogModes, DamagedIndicesSelectTheLastEntryOrNoneAndOkStoresWhatIsShown) {
  const IndexCase cases[] = {{5, 1, "above the last entry"}, {-3, -1, "negative"}, {1, 1, "in range"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    WorkingSettings.LoggingScheme = WorkingSettings.NumericFormat = c.stored;
    // Band processing has four entries where the other two groups have two, so its index above the
    // range is 9, shown as 3.
    WorkingSettings.BandProcessing = c.stored == 5 ? 9 : c.stored;
    TConfigDialog& d = open();
    EXPECT_EQ(d.rgrpLogging->ItemIndex(), c.shown);
    EXPECT_EQ(d.rgrpNumericFormat->ItemIndex(), c.shown);
    EXPECT_EQ(d.rgrpBandProcessing->ItemIndex(), c.stored == 5 ? 3 : c.shown);
    d.bbtnOk->UserClick();
    EXPECT_EQ(WorkingSettings.LoggingScheme, c.shown);
    EXPECT_EQ(WorkingSettings.NumericFormat, c.shown);
  }
}

struct CountCase {
  int nBands;
  const char* shown;
  const char* why;
};

// The text replaces a count that cannot be shown, but the show does not write it back: with a
// stored 0 the box reads 10 and the setting is still 0.
TEST_F(DialogModes, TheBasicBandCountShowsTenForNoCountAndNothingAboveTwenty) {
  const CountCase cases[] = {{0, "10", "zero"}, {-7, "10", "negative"}, {25, "", "above twenty"}, {12, "12", "in range"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    BasicMode = true;
    WorkingSettings.NBands = c.nBands;
    TConfigDialog& d = open();
    EXPECT_EQ(d.cmBxNBandsBasic->Text(), c.shown);
    EXPECT_EQ(WorkingSettings.NBands, c.nBands) << "the working count is unchanged";
  }
}

TEST_F(DialogModes, AConfirmedRateSurvivesASwitchAndBack) {
  TConfigDialog& d = open();
  d.PageControl1->UserSelectTab(d.tshtFile);
  d.edFPS->UserFocus();
  d.edFPS->UserType("45");
  // Moving the focus away is what confirms the rate. Without this step the switch would drop the
  // typed text.
  d.chkBxFlashFile->UserFocus();
  d.SpeedButton5->UserClick();
  EXPECT_EQ(d.edFPSBasic->Text(), "45");
  d.bbtnSwitchAdvanced->UserClick();
  EXPECT_EQ(d.edFPS->Text(), "45");
}

// Pointers to members let the table name controls of a dialog that does not exist yet; each case
// applies them to the dialog it opens.
struct HiddenFocusCase {
  TTabSheet* TConfigDialog::*page;
  TEdit* TConfigDialog::*edit;
  TSpeedButton* TConfigDialog::*toBasic;
  const char* typed;
  bool back;  // switched to basic mode and back before OK
  int wantRate;
  double wantFullScale;
  const char* why;
};

// Whatever the user typed into the edit that holds the focus goes with its page: no check,
// no store and no box come from it, and the focus moves to the page shown.
TEST_F(DialogModes, ASwitchDropsWhatIsTypedIntoTheEditThatHoldsTheFocus) {
  using D = TConfigDialog;
  // The rate stays at 40 in every case. The factor tells the two ways apart: basic OK sets it to
  // the fixed 100, while advanced OK after the way back reads the edit, which shows the stored 10
  // again.
  const HiddenFocusCase cases[] = {
      {&D::tshtFile, &D::edFPS, &D::SpeedButton5, "5", false, 40, 100.0, "a rate, then basic OK"},
      {&D::tshtFile, &D::edFPS, &D::SpeedButton5, "5", true, 40, 10.0, "a rate, to basic and back"},
      {&D::tshtAmplitude, &D::edFactor, &D::SpeedButton2, "xyz", false, 40, 100.0, "no factor, then basic OK"},
      {&D::tshtAmplitude, &D::edFactor, &D::SpeedButton2, "xyz", true, 40, 10.0, "no factor, to basic and back"},
      {&D::tshtAmplitude, &D::edFactor, &D::SpeedButton2, "55", true, 40, 10.0, "a factor, to basic and back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    headless::ClearMessageBoxes();
    BasicMode = false;
    // OK of the case before may have changed these, as basic OK does with the factor, so every
    // case sets them again. The ticked factor box also keeps the factor edit enabled, without
    // which it could not take the focus.
    WorkingSettings.TargetRate = 40;
    WorkingSettings.FullScale = 10.0;
    WorkingSettings.ApplyFactor = true;
    TConfigDialog& d = open();
    d.PageControl1->UserSelectTab(d.*c.page);
    TEdit& edit = *(d.*c.edit);
    edit.UserFocus();
    ASSERT_EQ(d.ActiveControl(), &edit);
    edit.UserType(c.typed);
    (d.*c.toBasic)->UserClick();
    ASSERT_TRUE(BasicMode);
    EXPECT_EQ(d.ActiveControl(), d.edFPSBasic) << "the first control of the basic page";
    EXPECT_EQ(d.edFPSBasic->Text(), "40");
    if (c.back) {
      d.bbtnSwitchAdvanced->UserClick();
      EXPECT_EQ(d.ActiveControl(), d.cmBxNBands) << "the first control of the \"Band Span\" page";
    }
    d.bbtnOk->UserClick();
    EXPECT_EQ(d.ModalResult, mrOk);
    EXPECT_EQ(WorkingSettings.TargetRate, c.wantRate);
    EXPECT_EQ(WorkingSettings.FullScale, c.wantFullScale);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(boxes().empty()) << boxes().front().text;
  }
}

// The page control is either the outer one with the pages of the dialog or the inner one with the
// pages of band edits, and both pages of a case belong to it.
struct TabClickCase {
  TPageControl* TConfigDialog::*pages;
  TTabSheet* TConfigDialog::*from;
  TTabSheet* TConfigDialog::*to;
  const char* edit;
  const char* typed;
  const char* box;  // the one box of the click, "" for none
  bool pageChanges;
  const char* shownAfter;  // what the edit shows after the click
  int wantRate;
  double wantFullScale;
  const char* why;
};

// A click on a tab takes the focus to the tabs before the page goes, so the edit left is
// checked while it still shows: a rate or a factor typed there is stored or refused at
// that click, and a band edit that holds no number keeps its page, so that it can be mended.
TEST_F(DialogModes, ATabClickChecksTheEditLeftWhileItShows) {
  using D = TConfigDialog;
  const char* noNumber = "'abc' is not a valid floating point value.";
  const TabClickCase cases[] = {
      {&D::PageControl1, &D::tshtFile, &D::tshtBands, "edFPS", "5", "", true, "5", 5, 10.0, "a rate is stored"},
      {&D::PageControl1, &D::tshtAmplitude, &D::tshtFile, "edFactor", "xyz", "\"xyz\" is not a valid factor.", true,
       "10.000", 40, 10.0, "a factor is refused while it shows"},
      {&D::PageControl1, &D::tshtAmplitude, &D::TabSheet4, "edFactor", "55", "", true, "55", 40, 55.0,
       "a factor is stored"},
      {&D::pgCtrlBands, &D::TabSheet2, &D::TabSheet3, "ed1H", "abc", noNumber, false, "abc", 40, 10.0,
       "a band edit that is no number keeps the focus and its page"},
      {&D::PageControl1, &D::tshtBands, &D::tshtFile, "ed1H", "abc", noNumber, false, "abc", 40, 10.0,
       "and the page of the band page"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    headless::ClearMessageBoxes();
    WorkingSettings.TargetRate = 40;
    WorkingSettings.FullScale = 10.0;
    WorkingSettings.ApplyFactor = true;
    TConfigDialog& d = open();
    TPageControl& pages = *(d.*c.pages);
    // Sets the starting page from code; only the later click on a tab is the user action under
    // test.
    pages.SetActivePage(d.*c.from);
    auto* edit = dynamic_cast<TEdit*>(d.FindComponent(c.edit));
    ASSERT_NE(edit, nullptr);
    edit->UserFocus();
    edit->UserType(c.typed);
    pages.UserSelectTab(d.*c.to);
    ASSERT_EQ(boxes().size(), *c.box ? 1u : 0u);
    if (*c.box) {
      EXPECT_EQ(boxes()[0].text, c.box);
    }
    EXPECT_EQ(pages.ActivePage(), c.pageChanges ? d.*c.to : d.*c.from);
    // The edit has the focus exactly when the page did not change, so this one line covers both
    // outcomes.
    EXPECT_EQ(d.ActiveControl() == edit, !c.pageChanges);
    EXPECT_EQ(edit->Text(), c.shownAfter);
    // The band edit still holds "abc" here and OK would answer with another box, so these cases
    // end before it.
    if (!c.pageChanges) continue;
    d.bbtnOk->UserClick();
    EXPECT_EQ(d.ModalResult, mrOk);
    // The refused factor was put back to 10.000 at the tab click, so OK finds a valid number and
    // asks nothing more.
    EXPECT_EQ(boxes().size(), *c.box ? 1u : 0u) << "no later box";
    EXPECT_EQ(WorkingSettings.TargetRate, c.wantRate);
    EXPECT_EQ(WorkingSettings.FullScale, c.wantFullScale);
  }
}

struct AcceleratorCase {
  bool basic;
  const char* typed;
  int want;
  bool refused;
  const char* why;
};

// Alt+O presses OK without moving the focus, so the edit is never left.
TEST_F(DialogModes, OkFromTheKeyboardTakesTheRateStillBeingTyped) {
  const AcceleratorCase cases[] = {
      {false, "50", 50, false, "advanced"},
      {true, "60", 60, false, "basic"},
      {false, "fast", 30, true, "a rate that is refused still closes the dialog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    headless::ClearMessageBoxes();
    BasicMode = c.basic;
    TConfigDialog& d = open();
    if (!c.basic) d.PageControl1->UserSelectTab(d.tshtFile);
    TEdit& edit = c.basic ? *d.edFPSBasic : *d.edFPS;
    edit.UserFocus();
    edit.UserType(c.typed);
    d.bbtnOk->Press();
    EXPECT_EQ(d.ModalResult, mrOk);
    EXPECT_EQ(WorkingSettings.TargetRate, c.want);
    EXPECT_EQ(boxes().size(), c.refused ? 1u : 0u);
    // The stored 50 or 60 would otherwise carry over, and the refused case expects 30.
    WorkingSettings.TargetRate = 30;
  }
}

// OK has to find the bad text before it writes any row, and then lead the user back to it: the
// outer page, the inner page and the focus all move to that edit.
TEST_F(DialogModes, ABandEditThatIsNoNumberKeepsTheDialogOpenOnThatEdit) {
  WorkingSettings.BandTable[3] = {0.25f, 0.5f};
  const TBandTable before = WorkingSettings.BandTable;
  TConfigDialog& d = open();
  auto* edit = dynamic_cast<TEdit*>(d.FindComponent("ed12L"));
  ASSERT_NE(edit, nullptr);
  // Text set from code bypasses the focus, so no check on leaving the edit runs and OK is the
  // first to meet it.
  edit->SetText("abc");
  // Row 12 lies beyond the ten bands the dialog starts with, so the count is raised to bring its
  // edits into use.
  d.cmBxNBands->UserSelect(19);
  // Starting from another page makes the checks below show that OK itself brings the band page
  // back.
  d.PageControl1->UserSelectTab(d.tshtFile);
  d.bbtnOk->UserClick();
  EXPECT_EQ(d.ModalResult, mrNone) << "the dialog stays open";
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "'abc' is not a valid floating point value.");
  EXPECT_EQ(boxes()[0].caption, "Error");
  EXPECT_EQ(std::memcmp(&WorkingSettings.BandTable, &before, sizeof before), 0) << "not half rebuilt";
  EXPECT_EQ(d.PageControl1->ActivePage(), d.tshtBands);
  EXPECT_EQ(d.pgCtrlBands->ActivePage(), d.TabSheet3);
  EXPECT_EQ(d.ActiveControl(), edit);
}

// The band check refuses to let the focus go; OK then stays open on the edit, one box
// a click, while Cancel closes after its one box.
TEST_F(DialogModes, ABandEditThatIsNoNumberNeverKeepsCancelFromClosing) {
  const TBandTable before = WorkingSettings.BandTable;
  TConfigDialog& d = open();
  auto* edit = dynamic_cast<TEdit*>(d.FindComponent("ed1L"));
  ASSERT_NE(edit, nullptr);
  edit->UserFocus();
  edit->UserType("abc");
  for (int click = 1; click <= 2; ++click) {
    SCOPED_TRACE(click);
    d.bbtnOk->UserClick();
    EXPECT_EQ(d.ModalResult, mrNone);
    EXPECT_EQ(d.ActiveControl(), edit);
    // The list is not cleared between the clicks, so its length equals the number of clicks so
    // far.
    EXPECT_EQ(boxes().size(), static_cast<std::size_t>(click)) << "one box a click";
  }
  d.BitBtn2->UserClick();
  EXPECT_EQ(d.ModalResult, mrCancel);
  // Two boxes come from OK and the third from leaving the edit for Cancel.
  ASSERT_EQ(boxes().size(), 3u);
  for (const auto& box : boxes()) {
    EXPECT_EQ(box.text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(box.caption, "Error");
  }
  EXPECT_EQ(std::memcmp(&WorkingSettings.BandTable, &before, sizeof before), 0);
}

// OK takes the edges from the text of the edits, so an edge keeps only the five digits shown.
// 0.123456789 * 22050 = 2722.2222 shows as 2722.200 and returns as 2722.2 / 22050, while 1/3 gives
// exactly 7350 and comes back unchanged.
TEST_F(DialogModes, AdvancedOkRebuildsAllTwentyRowsFromWhatTheEditsShow) {
  MaxFrequency = 0;
  WorkingSettings.BandTable[0] = {0.123456789f, 1.0f / 3};
  WorkingSettings.BandTable[15] = {0.5f, 0.75f};
  TConfigDialog& d = open();
  auto text = [&](const char* name) { return dynamic_cast<TEdit*>(d.FindComponent(name))->Text(); };
  EXPECT_EQ(text("ed0L"), "2722.200") << "five significant digits of 2722.2222";
  EXPECT_EQ(text("ed0H"), "7350.000");
  EXPECT_EQ(text("ed15L"), "11025.000") << "a row beyond the band count shows too";
  d.bbtnOk->UserClick();
  EXPECT_EQ(d.ModalResult, mrOk);
  EXPECT_EQ(WorkingSettings.BandTable[0].Low, 2722.2f / 22050);
  EXPECT_NE(WorkingSettings.BandTable[0].Low, 0.123456789f) << "rounded to what the edit shows";
  EXPECT_EQ(WorkingSettings.BandTable[0].High, 1.0f / 3);
  EXPECT_EQ(WorkingSettings.BandTable[15].Low, 0.5f);
  EXPECT_EQ(WorkingSettings.BandTable[15].High, 16538.0f / 22050) << "16537.5 shows as 16538";
  EXPECT_EQ(WorkingSettings.NBands, 10);
}

TEST_F(DialogModes, AdvancedOkKeepsAFortyEightKilohertzTrack) {
  MaxFrequency = 48000;
  // At 48000 Hz these edges are 12000 and 24000, which five digits hold exactly. Dividing by 22050
  // instead would turn the first into about 0.544.
  WorkingSettings.BandTable[2] = {0.25f, 0.5f};
  TConfigDialog& d = open();
  EXPECT_EQ(dynamic_cast<TEdit*>(d.FindComponent("ed2H"))->Text(), "24000.000");
  d.bbtnOk->UserClick();
  EXPECT_EQ(WorkingSettings.BandTable[2].Low, 0.25f);
  EXPECT_EQ(WorkingSettings.BandTable[2].High, 0.5f);
}

struct BasicLayoutCase {
  int maxFrequency;
  const char* top;
  const char* why;
};

// The top edge of the sixth band shows which frequency the layout was computed for. The stored
// fraction is 1.0 in each case, because edges are kept relative to that frequency.
TEST_F(DialogModes, TheBasicShowComputesTheLogScaleLayoutForAtMost24000Hz) {
  const BasicLayoutCase cases[] = {
      {0, "22050.000", "no track"}, {48000, "22050.000", "above 24000"}, {16000, "16000.000", "a track at 32000 Hz"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    BasicMode = true;
    MaxFrequency = c.maxFrequency;
    WorkingSettings.NBands = 6;
    WorkingSettings.BandTable[6] = {0.625f, 0.875f};
    TConfigDialog& d = open();
    EXPECT_EQ(d.cmBxBandLayout->Text(), "Log Scale");
    EXPECT_FALSE(d.sbtnSavePreset->Enabled() || d.sbtnDeletePreset->Enabled());
    EXPECT_EQ(dynamic_cast<TEdit*>(d.FindComponent("ed0L"))->Text(), "10.000");
    EXPECT_EQ(dynamic_cast<TEdit*>(d.FindComponent("ed5H"))->Text(), c.top);
    EXPECT_EQ(WorkingSettings.BandTable[5].High, 1.0f);
    d.bbtnOk->UserClick();
    // An exact match means that basic OK does not rebuild this row from the edits: at 22050 Hz the
    // edge is 13781.25 Hz, which five digits would cut to 13781.
    EXPECT_EQ(WorkingSettings.BandTable[6].Low, 0.625f) << "rows beyond the count keep their edges";
    EXPECT_EQ(WorkingSettings.BandTable[6].High, 0.875f);
    EXPECT_EQ(WorkingSettings.NBands, 6);
  }
}

// The switch alone overwrites the table, before any OK, and the way back does not restore the
// earlier edges. Both the layout selection and the edits then show the log layout.
TEST_F(DialogModes, ASwitchToBasicReplacesTheWorkingTableByTheLogScaleLayout) {
  WorkingSettings.BandTable[0] = {0.25f, 0.5f};
  TConfigDialog& d = open();
  EXPECT_EQ(d.cmBxBandLayout->Text(), "User defined");
  d.sbtnBasicMode->UserClick();
  EXPECT_EQ(WorkingSettings.BandTable[0].Low, 10.0f / 22050);
  d.bbtnSwitchAdvanced->UserClick();
  EXPECT_EQ(d.cmBxBandLayout->Text(), "Log Scale") << "the advanced show leaves the layout selection";
  EXPECT_EQ(dynamic_cast<TEdit*>(d.FindComponent("ed0L"))->Text(), "10.000");
}

// The 10 in the box is only shown. The layout is computed with the stored count of 0, which gives
// no rows, so the first row keeps its edges.
TEST_F(DialogModes, ABasicShowWithoutABandCountWritesNoRow) {
  BasicMode = true;
  WorkingSettings.NBands = 0;
  WorkingSettings.BandTable[0] = {0.25f, 0.5f};
  TConfigDialog& d = open();
  EXPECT_EQ(d.cmBxNBandsBasic->Text(), "10");
  EXPECT_EQ(WorkingSettings.BandTable[0].Low, 0.25f);
  EXPECT_EQ(WorkingSettings.NBands, 0);
}

}  // namespace
