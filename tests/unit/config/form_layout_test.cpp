/*
 * Checks what the form layout gives the configuration dialog: window, pages, controls, fonts, list
 * entries, band edits, modal results and handler names. Most tests build a TConfigDialog on the
 * stack and read it without a show, so they see the layout's own values rather than those a show
 * writes from the settings. Two tests do call Show(), for typed text and for tab visibility. The
 * two handler-name tests need no dialog: one looks up the names in the real layout, the other
 * passes a one-button layout straight to BuildForm. There is no fixture here, so the global
 * BasicMode has to be put back by the test that sets it.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "config/dConfig.h"
#include "config/form_builder.h"
#include "config/form_layout.h"

namespace {

using namespace forms;

// The page of PageControl1 (or the form) a control stands on.
std::string pageOf(const TControl* c) {
  // Climbs until the parent is PageControl1, so a control nested in a group box or in pgCtrlBands
  // reports the outer sheet. For rbtndB the climb passes its group box and returns
  // "tshtAmplitude". The pointer must not be null, because Parent() is called on it at once.
  for (; c->Parent(); c = c->Parent())
    if (c->Parent()->Name() == "PageControl1") return c->Name();
  // Reached when the climb runs out of parents without meeting PageControl1, as for bbtnOk and
  // Panel1.
  return "ConfigDialog";
}

// Gives null both for an unknown name and for a component that is no TControl, so the caller has
// to check before using the result.
TControl* find(TConfigDialog& d, const char* name) { return dynamic_cast<TControl*>(d.FindComponent(name)); }

// The position is read from an unshown dialog, so 310 and 135 are the values the build sets,
// untouched by a show.
TEST(FormLayout, TheWindowIsTheConfigurationDialog) {
  TConfigDialog d(nullptr);
  EXPECT_EQ(d.Name(), "ConfigDialog");
  EXPECT_EQ(d.Caption(), "Configuration");
  EXPECT_EQ(d.ClientWidth, 392);
  EXPECT_EQ(d.ClientHeight, 319);
  EXPECT_EQ(d.Bounds().Left, 310);
  EXPECT_EQ(d.Bounds().Top, 135);
  EXPECT_EQ(d.Font().Name, "Tahoma");
  EXPECT_EQ(d.Font().Height, 11);
  EXPECT_EQ(d.Color(), clBtnFace);
}

TEST(FormLayout, PagesComeInIndexOrderWithTheirCaptions) {
  TConfigDialog d(nullptr);
  // A row's place in this table is also the page index the loop expects, so a new or moved tab
  // changes the order here too.
  const char* want[][2] = {{"tshtBands", "Band Span"}, {"tshtAmplitude", "Band processing"}, {"TabSheet4", "VU meter"},
                           {"tshtFile", "File options"}, {"TabSheet5", "Basic mode"}, {"TabSheet6", "About"}};
  // An assertion rather than an expectation, because the loop below goes on to ask for six pages
  // by index.
  ASSERT_EQ(d.PageControl1->PageCount(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(want[i][0]);
    EXPECT_EQ(d.PageControl1->Pages(i)->Name(), want[i][0]);
    EXPECT_EQ(d.PageControl1->Pages(i)->Caption(), want[i][1]);
    EXPECT_EQ(d.PageControl1->Pages(i)->PageIndex(), i);
  }
  ASSERT_EQ(d.pgCtrlBands->PageCount(), 2);
  EXPECT_EQ(d.pgCtrlBands->Pages(0)->Caption(), "Low bands");
  EXPECT_EQ(d.pgCtrlBands->Pages(1)->Caption(), "High bands");
  // TabSheet2 holds the edits of bands 1 to 10, so the dialog starts on the low bands.
  EXPECT_EQ(d.pgCtrlBands->ActivePage(), d.TabSheet2);
  EXPECT_TRUE(d.pgCtrlBands->FlatButtons);
}

// One expected control. The kind is held by reference because std::type_info cannot be copied; the
// object that typeid yields lives until the program ends, so the reference stays valid.
struct ControlCase {
  const char* name;
  const std::type_info& kind;
  const char* page;
  const char* text;
  const char* hint;
  int state;  // ticked or item index; -2 where the kind has none
  bool enabled;
};

// The rows describe the dialog before a show, which is why lblProcDesc still carries its own name
// as text and the directory labels read "Plugin directory". Rows also depend on one another:
// edFactor is disabled because chkBxApplyFactor starts cleared, and "10" goes with item index 9
// since the list starts at 1.
TEST(FormLayout, EveryControlHasItsKindPageTextHintAndInitialState) {
  const ControlCase cases[] = {
      {"Label19", typeid(TLabel), "tshtBands", "Number of bands", "", -2, true},
      {"cmBxNBands", typeid(TComboBox), "tshtBands", "10", "", 9, true},
      {"Label1", typeid(TLabel), "tshtBands", "Band Layout", "", -2, true},
      {"cmBxBandLayout", typeid(TComboBox), "tshtBands", "User defined", "Select preset", -1, true},
      {"sbtnSavePreset", typeid(TSpeedButton), "tshtBands", "", "Save this preset (current name will be used)", -2, true},
      {"sbtnDeletePreset", typeid(TSpeedButton), "tshtBands", "", "Delete current preset", -2, true},
      {"sbtnBasicMode", typeid(TSpeedButton), "tshtBands", "", "Switch to Basic Mode", -2, true},
      {"Label18", typeid(TLabel), "tshtBands", "Maximum frequency for current track:", "", -2, true},
      {"lblMaxFreq", typeid(TLabel), "tshtBands", "22050 Hz", "", -2, true},
      {"pgCtrlBands", typeid(TPageControl), "tshtBands", "", "", -2, true},
      {"rgrpBandProcessing", typeid(TRadioGroup), "tshtAmplitude", "  Band processing  ", "", 0, true},
      {"lblProcDesc", typeid(TLabel), "tshtAmplitude", "lblProcDesc", "", -2, true},
      {"GroupBox1", typeid(TGroupBox), "tshtAmplitude", "  Amplitude scaling  ", "", -2, true},
      {"rbtndB", typeid(TRadioButton), "tshtAmplitude", "Log scale", "", 1, true},
      {"rbtnLinear", typeid(TRadioButton), "tshtAmplitude", "Linear scale", "", 0, true},
      {"chkBxApplyFactor", typeid(TCheckBox), "tshtAmplitude", "Normalize data to this max value", "", 0, true},
      {"edFactor", typeid(TEdit), "tshtAmplitude", "10.00", "", -2, false},
      {"SpeedButton2", typeid(TSpeedButton), "tshtAmplitude", "", "Switch to Basic Mode", -2, true},
      {"chkBxLogVU", typeid(TCheckBox), "TabSheet4", "Log VU meter data", "Enable / disable VU meter data logging.", 0, true},
      {"GroupBox3", typeid(TGroupBox), "TabSheet4", "  Amplitude scaling  ", "", -2, true},
      {"rbtndBVU", typeid(TRadioButton), "TabSheet4", "Log scale", "", 1, true},
      {"rbtnLinVU", typeid(TRadioButton), "TabSheet4", "Linear scale", "", 0, true},
      {"chkBxVUApplyFactor", typeid(TCheckBox), "TabSheet4", "Normalize data to this max value", "", 0, true},
      {"edVUFactor", typeid(TEdit), "TabSheet4", "10.00", "", -2, false},
      {"SpeedButton4", typeid(TSpeedButton), "TabSheet4", "", "Switch to Basic Mode", -2, true},
      {"Label17", typeid(TLabel), "tshtFile", "Output directory", "", -2, true},
      {"sbtBrowseForDir", typeid(TSpeedButton), "tshtFile", "", "Select output dir", -2, true},
      {"lblOutDir", typeid(TLabel), "tshtFile", "Plugin directory", "", -2, true},
      {"Label16", typeid(TLabel), "tshtFile", "Update rate (fps)", "Specifies the rate at which data will be logged.", -2, true},
      {"edFPS", typeid(TEdit), "tshtFile", "30", "", -2, true},
      {"GroupBox2", typeid(TGroupBox), "tshtFile", "  File formatting  ", "", -2, true},
      {"chkBxFlashFile", typeid(TCheckBox), "tshtFile", "Flash compatible (loadVars())", "\"loadVars()\" version", 1, true},
      {"chkBxPlainFile", typeid(TCheckBox), "tshtFile", "Plain text (#include)", "\"#include\" version", 0, true},
      {"rgrpLogging", typeid(TRadioGroup), "tshtFile", "  Logging  ", "", 0, true},
      {"rgrpNumericFormat", typeid(TRadioGroup), "tshtFile", "  Numeric format  ", "", 0, true},
      {"SpeedButton5", typeid(TSpeedButton), "tshtFile", "", "Switch to Basic Mode", -2, true},
      {"Label36", typeid(TLabel), "TabSheet5", "Output directory", "", -2, true},
      {"SpeedButton1", typeid(TSpeedButton), "TabSheet5", "", "Select output dir", -2, true},
      {"lblDirBasic", typeid(TLabel), "TabSheet5", "Plugin directory", "", -2, true},
      {"Label38", typeid(TLabel), "TabSheet5", "Update rate (fps)", "Specifies the rate at which data will be logged.", -2, true},
      {"edFPSBasic", typeid(TEdit), "TabSheet5", "30", "", -2, true},
      {"GroupBox4", typeid(TGroupBox), "TabSheet5", "  Logging options  ", "", -2, true},
      {"Label39", typeid(TLabel), "TabSheet5", "Number of bands", "", -2, true},
      {"cmBxNBandsBasic", typeid(TComboBox), "TabSheet5", "10", "", 9, true},
      {"chkBxLogBandsBasic", typeid(TCheckBox), "TabSheet5", "Logarithmic spectrum", "Use logarithmic Spectrum scale (default linear)", 0, true},
      {"chkBxVUBasicLogging", typeid(TCheckBox), "TabSheet5", "VU meter", "Enable / disable VU meter data logging.", 0, true},
      {"chkBxLogVUBasic", typeid(TCheckBox), "TabSheet5", "Logarithmic VU meter", "Use logarithmic VU scale (default linear)", 0, true},
      {"chkBxStereoBasic", typeid(TCheckBox), "TabSheet5", "Stereo", "Write values for both channels in separate files.", 0, true},
      {"bbtnSwitchAdvanced", typeid(TBitBtn), "TabSheet5", "Switch to &Advanced Mode", "", -2, true},
      {"Image1", typeid(TImage), "TabSheet6", "", "", -2, true},
      {"Label40", typeid(TLabel), "TabSheet6", "Spectrum Analyzer and VU meter logger for Flash", "", -2, true},
      {"Label41", typeid(TLabel), "TabSheet6", "Quorvan on the net", "", -2, true},
      {"Panel1", typeid(TPanel), "ConfigDialog", "", "", -2, true},
      {"bbtnOk", typeid(TBitBtn), "ConfigDialog", "&Ok", "", -2, true},
      {"BitBtn2", typeid(TBitBtn), "ConfigDialog", "&Cancel", "", -2, true},
  };
  // One dialog serves all rows, as the loop only reads from it.
  TConfigDialog d(nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TControl* control = find(d, c.name);
    // Stops the whole test at a missing control, since the lines below dereference the pointer.
    ASSERT_NE(control, nullptr);
    // Dereferencing gives the dynamic type, so the match is exact: a class derived from the
    // expected one fails.
    EXPECT_EQ(typeid(*control), c.kind);
    EXPECT_EQ(pageOf(control), c.page);
    EXPECT_EQ(control->Text(), c.text);
    EXPECT_EQ(control->Hint(), c.hint);
    EXPECT_EQ(control->Enabled(), c.enabled);
    // Starts at -2 because -1 is a real item index, meaning nothing selected. A control that none
    // of the casts below fits keeps the -2 that its row expects.
    int state = -2;
    // The bool becomes 1 for ticked and 0 for cleared, which lets one int column cover boxes,
    // radio buttons and lists.
    if (auto* box = dynamic_cast<TCheckBox*>(control)) state = box->Checked();
    if (auto* radio = dynamic_cast<TRadioButton*>(control)) state = radio->Checked();
    if (auto* combo = dynamic_cast<TComboBox*>(control)) state = combo->ItemIndex();
    if (auto* group = dynamic_cast<TRadioGroup*>(control)) state = group->ItemIndex();
    EXPECT_EQ(state, c.state);
  }
}

TEST(FormLayout, TheAboutLabelsHaveTheirOwnFonts) {
  TConfigDialog d(nullptr);
  EXPECT_EQ(d.Label40->Font().Height, 15);
  // The whole style value is compared, so an extra style such as italic would fail as well as a
  // missing bold.
  EXPECT_EQ(d.Label40->Font().Style, static_cast<unsigned>(fsBold));
  EXPECT_EQ(d.Label40->Font().Color, clWindowText);
  EXPECT_EQ(d.Label41->Font().Height, 13);
  EXPECT_EQ(d.Label41->Font().Color, clBlue);
  EXPECT_EQ(d.Label41->Cursor, TCursor::HandPoint);
  EXPECT_EQ(d.Label41->Alignment, TAlignment::Center);
  EXPECT_EQ(d.edFactor->Font().Height, 11) << "other controls take the form's font";
}

TEST(FormLayout, ListsHoldTheirEntries) {
  TConfigDialog d(nullptr);
  // Both modes have their own combo for the number of bands, and the two lists have to agree. Item
  // i reads i + 1, from "1" at index 0 to "20" at index 19.
  for (TComboBox* counts : {d.cmBxNBands, d.cmBxNBandsBasic}) {
    SCOPED_TRACE(counts->Name());
    ASSERT_EQ(counts->Items.Count(), 20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(counts->Items[i], std::to_string(i + 1));
    // With this style the user can pick a count but not type one. The layout combo below is a
    // DropDown instead, because a preset's name is typed into it.
    EXPECT_EQ(counts->Style, TComboStyle::DropDownList);
  }
  ASSERT_EQ(d.cmBxBandLayout->Items.Count(), 3);
  EXPECT_EQ(d.cmBxBandLayout->Items[2], "Mel Scale");
  EXPECT_EQ(d.cmBxBandLayout->Style, TComboStyle::DropDown);
  EXPECT_FALSE(d.cmBxBandLayout->AutoComplete);
  // The index matters as much as the text: index 3 is also the choice whose description speaks of
  // the square root of the sum of squares.
  EXPECT_EQ(d.rgrpBandProcessing->Items[3], "RMS value");
  EXPECT_EQ(d.rgrpBandProcessing->Columns, 2);
  EXPECT_EQ(d.rgrpLogging->Items[1], "1 unique file (mix if not mono)");
  EXPECT_EQ(d.rgrpNumericFormat->Items[1], "Floating point");
}

// The typed text has 40 characters; the combo keeps the first 30 and drops "ers long!!". The index
// stays at -1, as typing selects no list entry here.
TEST(FormLayout, TheLayoutComboTakesAtMostThirtyCharacters) {
  TConfigDialog d(nullptr);
  d.Show();
  d.cmBxBandLayout->UserType("A preset name of forty characters long!!");
  EXPECT_EQ(d.cmBxBandLayout->Text(), "A preset name of forty charact");
  EXPECT_EQ(d.cmBxBandLayout->ItemIndex(), -1);
}

// Twenty bands with a low and a high edge make the forty edits.
TEST(FormLayout, FortyBandEditsByNameOnTheirInnerPages) {
  TConfigDialog d(nullptr);
  for (int band = 0; band < 20; ++band)
    for (bool high : {false, true}) {
      // The band passed here counts from 0 while labels and captions count from 1: band 9 belongs
      // to lblBand10 on TabSheet2, and band 10 to lblBand11 on TabSheet3.
      std::string name = BandEditName(band, high);
      SCOPED_TRACE(name);
      auto* edit = dynamic_cast<TEdit*>(d.FindComponent(name));
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->Parent(), band < 10 ? d.TabSheet2 : d.TabSheet3);
      EXPECT_EQ(edit->Bounds().Width, 68) << "the widest edge at a 384 000 Hz track, 384000.000, shows whole";
      EXPECT_EQ(edit->Bounds().Height, 21);
      // Both events must be attached, not just one, since entering and leaving a band edit each
      // have a handler.
      EXPECT_TRUE(edit->OnEnter && edit->OnExit);
      // The low and the high edit of a band share one label, so it is looked up twice and must
      // stand to the left of both.
      auto* label = dynamic_cast<TLabel*>(d.FindComponent("lblBand" + std::to_string(band + 1)));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->Caption(), "Band " + std::to_string(band + 1));
      EXPECT_EQ(label->Bounds().Left < edit->Bounds().Left, true) << "the label comes first in its row";
    }
  // Component lookup ignores case, so two names that differ only in case cannot tell components
  // apart.
  EXPECT_EQ(d.FindComponent("ED19h"), d.FindComponent("ed19H"));
}

// The modal result is what closes a modal dialog with that answer, and Cancel ties the Esc key to
// BitBtn2 alone.
TEST(FormLayout, ButtonsCarryTheirModalResultsAndAccelerators) {
  TConfigDialog d(nullptr);
  EXPECT_EQ(d.bbtnOk->ModalResult, mrOk);
  EXPECT_FALSE(d.bbtnOk->Cancel);
  EXPECT_EQ(d.BitBtn2->ModalResult, mrCancel);
  EXPECT_TRUE(d.BitBtn2->Cancel);
  EXPECT_FALSE(d.bbtnOk->Default || d.BitBtn2->Default) << "Enter presses neither";
  EXPECT_EQ(d.bbtnOk->Bounds().Left, 90);
  EXPECT_EQ(d.BitBtn2->Bounds().Left, 226);
  EXPECT_EQ(d.Panel1->Bounds().Top, 276);
}

TEST(FormLayout, EveryHandlerNameOfTheLayoutResolvesToAMethod) {
  // An empty name passes, as it stands for an event without a handler. Notify and mouse handlers
  // are looked up separately because their signatures differ; a hit in either is enough.
  auto resolves = [](const std::string& name) {
    return name.empty() || TConfigDialog::FindHandler(name) || TConfigDialog::FindMouseHandler(name);
  };
  // The inner list holds pointers, so the strings are not copied. An event added to ControlSpec is
  // checked here only once its field joins this list.
  for (const ControlSpec& s : ConfigFormLayout())
    for (const std::string* h : {&s.onClick, &s.onChange, &s.onEnter, &s.onExit, &s.onMouseUp, &s.onShow})
      EXPECT_TRUE(resolves(*h)) << s.name << " names " << *h;
  // The form's own show handler sits in the form spec, not among the controls, so the loop does
  // not reach it.
  EXPECT_TRUE(resolves(ConfigFormSpec().onShow));
}

TEST(FormLayout, AnUnknownHandlerNameStopsTheBuild) {
  std::vector<ControlSpec> layout = {ControlSpec{ControlKind::BitBtn, "bbtnOk", "ConfigDialog"}};
  layout[0].OnClick("bbtnOkClik");
  // Both lookups return an empty event whatever the name, so BuildForm cannot resolve the misspelt
  // click handler.
  HandlerResolver resolve{[](const std::string&) { return TNotifyEvent(); },
                          [](const std::string&) { return TMouseEvent(); }};
  TForm form(nullptr);
  try {
    BuildForm(form, ConfigFormSpec(), layout, resolve);
    // Reached only if BuildForm returns normally; without it a build that ignores the name would
    // pass.
    FAIL() << "the build went on";
  } catch (const std::logic_error& e) {
    // The message has to quote the unresolved name, so that whoever edits the layout can find the
    // typing error. An exception of another type is not caught here and fails the test.
    EXPECT_NE(std::string(e.what()).find("bbtnOkClik"), std::string::npos);
  }
}

TEST(FormLayout, TheAboutTabIsPresentInBothModes) {
  for (bool basic : {true, false}) {
    SCOPED_TRACE(basic ? "basic" : "advanced");
    // Set before the dialog is built and shown, so that the whole life of this dialog runs in one
    // mode.
    BasicMode = basic;
    TConfigDialog d(nullptr);
    d.Show();
    auto tabs = d.PageControl1->VisibleTabs();
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), d.TabSheet6), tabs.end());
    EXPECT_TRUE(d.TabSheet6->TabVisible());
  }
  // Leaves advanced mode for whatever test runs next in this process, independent of the order of
  // the loop.
  BasicMode = false;
}

}  // namespace
