/*
 * Drives the shown dialog as a user would and checks when an option reaches WorkingSettings, what
 * is refused and what the controls show afterwards. The tests fill WorkingSettings and BasicMode
 * first and then call open(), because the show copies the settings into the controls. Edits are
 * checked as the focus leaves them, the VU logging boxes store a mouse click at once, and other
 * choices wait for OK. Each open() replaces the previous dialog, so a reference from an earlier
 * call is dead after it. Recorded message boxes pile up until cleared, and expectRefused() wants
 * exactly one.
 */
#include <gtest/gtest.h>

#include "config/dConfig.h"
#include "dialog_test_support.h"

namespace {

using namespace forms;

class OptionHandlers : public DialogTest {
 protected:
  // The user puts the focus into the edit, types and moves on to the next control.
  void typeAndLeave(TEdit& edit, const std::string& text, TWinControl& next) {
    // The order matters: the edit must have the focus before it can lose it, and the check runs
    // when the focus moves to the next control. Typing replaces the old content, so an empty text
    // leaves the edit empty.
    edit.UserFocus();
    edit.UserType(text);
    next.UserFocus();
  }
  // The sheet is selected first so that the edit can take the focus. The caller must also have set
  // ApplyFactor before open(), as the edit is disabled otherwise.
  void typeFactor(TConfigDialog& d, const std::string& text) {
    d.PageControl1->UserSelectTab(d.tshtAmplitude);
    typeAndLeave(*d.edFactor, text, *d.rgrpBandProcessing);
  }
};

// One use of the folder chooser. The item list is what the chooser hands back for a chosen folder
// and the dialog has to free; a cancelled chooser hands back none, so 0 is expected there.
struct FolderCase {
  bool basic;
  headless::FolderChoice choice;
  bool changes;
  int itemListsFreed;
  const char* why;
};

// Freeing and changing are separate outcomes: a folder without a path changes nothing, yet its
// item list must still be freed. In the last row "D:\" and 257 letters make 260 characters, which
// leaves no room for the terminating zero in a buffer of MAX_PATH, 260.
TEST_F(OptionHandlers, TheFolderChooserSetsTheDirectoryAndBothLabelsOnlyWhenAFolderWithAPathIsChosen) {
  const FolderCase cases[] = {
      {false, headless::FolderChoice::Cancelled(), false, 0, "cancelled on File options"},
      {true, headless::FolderChoice::Cancelled(), false, 0, "cancelled on Basic mode"},
      {false, headless::FolderChoice::Folder("D:\\Tracks\\Out"), true, 1, "chosen on File options"},
      {true, headless::FolderChoice::Folder("D:\\Tracks\\Out"), true, 1, "chosen on Basic mode"},
      {false, headless::FolderChoice::Folder("E:\\"), true, 1, "a drive root keeps the shell's backslash"},
      {false, headless::FolderChoice::WithoutPath(), false, 1, "a folder without a file-system path"},
      {true, headless::FolderChoice::Folder("D:\\" + std::string(257, 'x')), false, 1, "longer than the shell's limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    BasicMode = c.basic;
    headless::ClearFolderChooserCalls();
    // The handler refers to the current row, so it is taken out again after the click, before that
    // row goes away.
    headless::SetFolderChooserHandler([&](const headless::FolderChooserCall&) { return c.choice; });
    TConfigDialog& d = open();
    if (!c.basic) d.PageControl1->UserSelectTab(d.tshtFile);
    (c.basic ? d.SpeedButton1 : d.sbtBrowseForDir)->UserClick();
    headless::SetFolderChooserHandler(nullptr);

    // Asserted because the next line takes the first call by index.
    ASSERT_EQ(headless::FolderChooserCalls().size(), 1u);
    const auto& call = headless::FolderChooserCalls()[0];
    EXPECT_EQ(call.title, "Select output directory");
    EXPECT_EQ(call.flags, UINT{BIF_RETURNONLYFSDIRS});
    EXPECT_EQ(call.owner, nullptr);
    EXPECT_FALSE(call.hasRoot || call.hasDisplayName || call.hasCallback);
    // Counted per row, not as a running total: five rows expect 1. Together with the two checks
    // below it shows that a list is neither leaked nor freed twice.
    EXPECT_EQ(headless::ItemListsFreed(), c.itemListsFreed);
    EXPECT_EQ(headless::ItemListsAlive(), 0);
    EXPECT_EQ(headless::BadItemListFrees(), 0) << "each item list freed exactly once";

    std::string want = c.changes ? c.choice.path : "C:\\Logs";
    EXPECT_EQ(WorkingSettings.OutPath, want);
    for (TLabel* label : {d.lblOutDir, d.lblDirBasic}) {
      SCOPED_TRACE(label->Name());
      // The other mode's label keeps its placeholder until that mode shows.
      bool shown = (label == d.lblDirBasic) == c.basic;
      std::string before = shown ? "C:\\Logs" : "Plugin directory";
      // A chosen folder is written to both labels, including the one of the mode not on show, so a
      // later switch of mode finds it there.
      EXPECT_EQ(label->Caption(), c.changes ? want : before);
      EXPECT_EQ(label->Hint(), c.changes ? want : shown ? "C:\\Logs" : "");
    }
    EXPECT_TRUE(boxes().empty());
    // The next row expects to start from this directory, both in the setting and in the label that
    // is shown.
    WorkingSettings.OutPath = "C:\\Logs";
  }
}

// The wanted value counts only in accepted rows; the 0 in a refused row is a filler that is not
// compared.
struct FactorCase {
  const char* text;
  bool accepted;
  double want;
  const char* why;
};

// The rows near 3.4E38 mark the upper bound, the largest 32-bit float, although the setting itself
// is compared as a double. A value that a double holds easily, such as 1e39, is therefore refused.
TEST_F(OptionHandlers, AFactorIsTakenWithAPointOnlyWhenItIsAboveZero) {
  const FactorCase cases[] = {
      {"12.5", true, 12.5, "a point"},
      {"12,5", false, 0, "a comma is no decimal point here"},
      {"0", false, 0, "zero"},
      {"-1", false, 0, "negative"},
      {"", false, 0, "empty"},
      {"5 ", false, 0, "a blank after the number"},
      {" 5", true, 5, "blanks before the number"},
      {"+5", true, 5, "a plus sign"},
      {".5", true, 0.5, "nothing before the point"},
      {"5.", true, 5, "nothing after the point"},
      {"1e2", true, 100, "an exponent"},
      {"1E+2", true, 100, "an exponent with its sign"},
      {".", false, 0, "a point without digits"},
      {"1e400", false, 0, "beyond the range of a 64-bit float"},
      {"1e39", false, 0, "beyond what the setting can hold: the next load would take the default"},
      {"340282346638528859811704183484516925440", false, 0, "the largest 32-bit float: its stored text reads back above it"},
      {"3.40282346638528E38", true, 3.40282346638528E38, "just below the largest 32-bit float, as the file keeps it"},
      {"abc", false, 0, "no number"},
  };
  // The same table runs under both regional separators, so "12,5" stays refused and "12.5"
  // accepted even where the region writes a comma.
  for (char separator : {'.', ','}) {
    headless::SetDecimalSeparator(separator);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.why) + ", regional separator " + separator);
      headless::ClearMessageBoxes();
      // Without this the edit would open disabled and could not be typed into. The factor is reset
      // as well, because accepted rows leave their own value behind.
      WorkingSettings.ApplyFactor = true;
      WorkingSettings.FullScale = 10.0;
      TConfigDialog& d = open();
      typeFactor(d, c.text);
      if (c.accepted) {
        EXPECT_EQ(WorkingSettings.FullScale, c.want);
        // An accepted text is left as typed and not rewritten: " 5" keeps its blank and "1e2" its
        // exponent.
        EXPECT_EQ(d.edFactor->Text(), c.text);
        EXPECT_TRUE(boxes().empty());
      } else {
        EXPECT_EQ(WorkingSettings.FullScale, 10.0);
        expectRefused("\"" + std::string(c.text) + "\" is not a valid factor.");
        // Three decimals rather than the text the user found, so the edit changes even when the
        // setting does not.
        EXPECT_EQ(d.edFactor->Text(), "10.000") << "the stored factor, in the form its check reads back";
        EXPECT_EQ(d.ActiveControl(), d.rgrpBandProcessing) << "the focus stays where the user moved it";
      }
    }
  }
}

// Follows one value through both ways of writing it. The show gives "12.3456"; after the refusal
// the edit holds the rounded "12.346" while the setting keeps 12.3456.
TEST_F(OptionHandlers, ARefusedFactorShowsTheStoredOneWithThreeDecimalsAndAPoint) {
  headless::SetDecimalSeparator(',');
  WorkingSettings.ApplyFactor = WorkingSettings.VUApplyFactor = true;
  WorkingSettings.VUFullScale = 12.3456;
  TConfigDialog& d = open();
  EXPECT_EQ(d.edVUFactor->Text(), "12.3456") << "the show writes the general form with a point";
  d.PageControl1->UserSelectTab(d.TabSheet4);
  typeAndLeave(*d.edVUFactor, "-2", *d.chkBxLogVU);
  expectRefused("\"-2\" is not a valid factor.");
  EXPECT_EQ(d.edVUFactor->Text(), "12.346");
  EXPECT_EQ(WorkingSettings.VUFullScale, 12.3456);
  // Drops the box of the refusal, so that the check below sees only what the second visit causes.
  headless::ClearMessageBoxes();
  // Entering and leaving without typing still runs the check, which reads "12.346" back and stores
  // it. From here on the setting holds the rounded value.
  d.edVUFactor->UserFocus();
  d.chkBxLogVU->UserFocus();
  EXPECT_TRUE(boxes().empty()) << "what the dialog wrote passes its own check";
  EXPECT_EQ(WorkingSettings.VUFullScale, 12.346);
}

struct RateCase {
  const char* text;
  bool accepted;
  int want;
  const char* why;
};

// Hexadecimal is read with a dollar sign: "$19" is 1 * 16 + 9 = 25. The last row, 2147483648, is
// one more than a signed 32-bit integer can hold.
TEST_F(OptionHandlers, AnUpdateRateIsTakenWhenItIsAnIntegerOfAtLeastOne) {
  const RateCase cases[] = {
      {"25", true, 25, "an integer"},
      {" 25", true, 25, "blanks before it"},
      {"+25", true, 25, "a plus sign"},
      {"$19", true, 25, "hexadecimal"},
      {"25.0", false, 0, "a decimal point"},
      {"", false, 0, "empty"},
      {"25 ", false, 0, "a blank after it"},
      {"2147483648", false, 0, "beyond the signed 32-bit range"},
  };
  for (bool basic : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.why) + (basic ? " in edFPSBasic" : " in edFPS"));
      headless::ClearMessageBoxes();
      BasicMode = basic;
      TConfigDialog& d = open();
      if (!basic) d.PageControl1->UserSelectTab(d.tshtFile);
      TEdit& edit = basic ? *d.edFPSBasic : *d.edFPS;
      // The control that takes the focus has to stand on the same page as the edit, hence a
      // different one for each mode.
      typeAndLeave(edit, c.text, basic ? static_cast<TWinControl&>(*d.chkBxStereoBasic) : *d.chkBxFlashFile);
      EXPECT_EQ(WorkingSettings.TargetRate, c.accepted ? c.want : 30);
      if (c.accepted) {
        EXPECT_TRUE(boxes().empty());
        // The text stays as typed, so "$19" is still shown although 25 is stored.
        EXPECT_EQ(edit.Text(), c.text);
      } else {
        expectRefused("\"" + std::string(c.text) + "\" is not a valid integer value.");
        EXPECT_EQ(edit.Text(), "30");
      }
      // Puts back 30, which a refused row expects both in the setting and in the edit.
      WorkingSettings.TargetRate = 30;
    }
}

// These texts are integers, so they pass the number check and fail on the range, with a message of
// their own. "-$1" is a signed hexadecimal -1.
TEST_F(OptionHandlers, ARateBelowOneIsRefusedSoThatItNeverReachesTheFrameDelay) {
  for (const char* text : {"0", "-5", "-$1"}) {
    SCOPED_TRACE(text);
    headless::ClearMessageBoxes();
    TConfigDialog& d = open();
    d.PageControl1->UserSelectTab(d.tshtFile);
    typeAndLeave(*d.edFPS, text, *d.chkBxFlashFile);
    expectRefused("\"" + std::string(text) + "\" is not a valid update rate: it must be 1 or more.");
    EXPECT_EQ(WorkingSettings.TargetRate, 30);
    EXPECT_EQ(d.edFPS->Text(), "30");
  }
}

struct RadioCase {
  const char* click;
  const char* selected;
  const char* cleared;
};

// Within a pair the second click reverses the first, so the button it must clear is known to be
// selected at that moment.
TEST_F(OptionHandlers, EachScaleRadioButtonClearsItsPartner) {
  const RadioCase cases[] = {
      {"rbtnLinear", "rbtnLinear", "rbtndB"},  {"rbtndB", "rbtndB", "rbtnLinear"},
      {"rbtnLinVU", "rbtnLinVU", "rbtndBVU"},  {"rbtndBVU", "rbtndBVU", "rbtnLinVU"},
  };
  WorkingSettings.AmpScaling = WorkingSettings.VUAmpScaling = 1;
  TConfigDialog& d = open();
  auto radio = [&](const char* name) { return dynamic_cast<TRadioButton*>(d.FindComponent(name)); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.click);
    TRadioButton* clicked = radio(c.click);
    // A radio button stands in a group box and that box on a sheet, so two steps up give the tab
    // to select. An extra container in between would make the cast give null.
    d.PageControl1->UserSelectTab(dynamic_cast<TTabSheet*>(clicked->Parent()->Parent()));
    clicked->UserClick();
    EXPECT_TRUE(radio(c.selected)->Checked());
    EXPECT_FALSE(radio(c.cleared)->Checked());
  }
  EXPECT_EQ(WorkingSettings.AmpScaling, 1) << "the pairs store nothing before OK";
}

TEST_F(OptionHandlers, TheBasicLogBoxesSelectTheLogScaleWhicheverWayTheyChange) {
  BasicMode = true;
  TConfigDialog& d = open();
  // The linear buttons are set by code first, so the log state found below can only come from the
  // clicks. The buttons belong to the advanced pages, yet the basic boxes drive them.
  d.rbtnLinear->SetChecked(true);
  d.rbtnLinVU->SetChecked(true);
  d.chkBxLogBandsBasic->UserClick();
  d.chkBxLogVUBasic->UserClick();
  EXPECT_TRUE(d.rbtndB->Checked() && !d.rbtnLinear->Checked());
  EXPECT_TRUE(d.rbtndBVU->Checked() && !d.rbtnLinVU->Checked());
}

TEST_F(OptionHandlers, EachNormalisationBoxEnablesItsFactorEdit) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "opened with both on" : "opened with both off");
    // Both starting states are tried, since the show has to set the edits from the settings before
    // a click can toggle them. Two clicks then bring the box back to where it began.
    WorkingSettings.ApplyFactor = WorkingSettings.VUApplyFactor = on;
    TConfigDialog& d = open();
    EXPECT_EQ(d.edFactor->Enabled(), on);
    EXPECT_EQ(d.edVUFactor->Enabled(), on);
    d.PageControl1->UserSelectTab(d.tshtAmplitude);
    d.chkBxApplyFactor->UserClick();
    EXPECT_EQ(d.edFactor->Enabled(), !on);
    d.chkBxApplyFactor->UserClick();
    EXPECT_EQ(d.edFactor->Enabled(), on);
    d.PageControl1->UserSelectTab(d.TabSheet4);
    d.chkBxVUApplyFactor->UserClick();
    EXPECT_EQ(d.edVUFactor->Enabled(), !on);
    EXPECT_EQ(d.edFactor->Enabled(), on) << "each box its own edit";
  }
}

struct ProcessingCase {
  int index;
  const char* description;
};

// The rows start with index 2, not with the stored 1, so that every selection is a real change
// from the one before: 1 to 2, 2 to 0, 0 to 1, 1 to 3.
TEST_F(OptionHandlers, TheBandProcessingChoiceIsDescribedAndStoredOnlyAtOk) {
  const ProcessingCase cases[] = {
      {2, "The sum of squares for each band averaged over the band span (in samples) will be logged."},
      {0, "The maximum (peak) value for each band will be logged."},
      {1, "The sum of squares for each band will be logged."},
      {3, "The square root of sum of squares for each band will be logged."},
  };
  WorkingSettings.BandProcessing = 1;
  TConfigDialog& d = open();
  // Row 2 of the table is the one for index 1, the stored choice; reordering the rows breaks this
  // line.
  EXPECT_EQ(d.lblProcDesc->Caption(), cases[2].description) << "the show describes the stored choice";
  d.PageControl1->UserSelectTab(d.tshtAmplitude);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    d.rgrpBandProcessing->UserSelect(c.index);
    EXPECT_EQ(d.lblProcDesc->Caption(), c.description);
    EXPECT_EQ(WorkingSettings.BandProcessing, 1);
  }
}

// A stored value outside the list, here -4, ends up as no selection, and the label then keeps the
// placeholder text from the layout.
TEST_F(OptionHandlers, NoBandProcessingSelectedLeavesTheDescription) {
  WorkingSettings.BandProcessing = -4;
  TConfigDialog& d = open();
  EXPECT_EQ(d.rgrpBandProcessing->ItemIndex(), -1);
  EXPECT_EQ(d.lblProcDesc->Caption(), "lblProcDesc");
}

// Runs as one chain, where each step starts from the state the last one left. LogData starts true,
// so the first click clears it; the switches of mode then show which changes reached the setting,
// because the other page is filled from there.
TEST_F(OptionHandlers, TheVuLoggingBoxesStoreAClickByMouseAtOnceAndAKeyPressOnlyAtOk) {
  WorkingSettings.LogData = true;
  TConfigDialog& d = open();
  d.PageControl1->UserSelectTab(d.TabSheet4);
  d.chkBxLogVU->UserClick();
  EXPECT_FALSE(WorkingSettings.LogData) << "cleared with the mouse";
  d.SpeedButton4->UserClick();
  EXPECT_FALSE(d.chkBxVUBasicLogging->Checked()) << "the basic page shows the change";

  d.chkBxVUBasicLogging->UserClick();
  EXPECT_TRUE(WorkingSettings.LogData) << "the basic box by mouse";
  // The key press toggles the box on screen but leaves the setting, so the two disagree until a
  // switch of mode or OK.
  d.chkBxVUBasicLogging->UserPressKey();
  EXPECT_FALSE(d.chkBxVUBasicLogging->Checked());
  EXPECT_TRUE(WorkingSettings.LogData) << "the space bar does not store";
  d.bbtnSwitchAdvanced->UserClick();
  EXPECT_TRUE(d.chkBxLogVU->Checked()) << "the other mode shows the earlier state";
  d.PageControl1->UserSelectTab(d.TabSheet4);
  d.chkBxLogVU->UserPressKey();
  EXPECT_FALSE(d.chkBxLogVU->Checked());
  EXPECT_TRUE(WorkingSettings.LogData) << "nor does it on the advanced box";
  // The dialog is in advanced mode now, so OK takes the cleared chkBxLogVU and the earlier key
  // press finally reaches the setting.
  d.bbtnOk->UserClick();
  EXPECT_FALSE(WorkingSettings.LogData) << "OK reads the box of its mode";
}

}  // namespace
