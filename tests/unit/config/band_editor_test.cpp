/*
 * Plays a user at the band edges, the band count and the layout list of the configuration dialog,
 * then compares WorkingSettings, the edit texts, the buttons and the message boxes with what is
 * wanted. Edges are typed and shown in Hz but stored as fractions of MaxFrequency, so wanted
 * tables are built with Fraction. Leaving an edit checks and stores it; picking a count or a
 * layout can rewrite the settings and show them again. Case tables that use the dialog call Open
 * for each row, so that no row sees the edits of the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "band_span_fixture.h"
#include "config/band_edits.h"
#include "config/band_layouts.h"
#include "config/form_layout.h"

namespace {

using std::nullopt;

TEST(CheckBandRange, TheFirstBrokenRuleGivesTheCode) {
  MaxFrequency = 22050;
  struct Case {
    float high, low;
    int want;
    const char* why;
  };
  // Code 1 is above the maximum, 2 below 0, 3 high not above low. 22050.002f is stored as
  // 22050.001953125, the very next float above 22050, so the limit is tested as tightly as a float
  // allows.
  const Case cases[] = {
      {22050, 0, 0, "the maximum and 0 pass"},
      {22050.002f, 100, 1, "just above the maximum"},
      {500, -0.001f, 2, "just below 0"},
      {100, 100, 3, "equal edges"},
      {90, 100, 3, "high below low"},
      {44100, -5, 1, "above the maximum and below 0: the lowest code"},
      {-10, -5, 2, "below 0 and not above low: the lower code"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(CheckBandRange(c.high, c.low), c.want);
  }
}

// The user leaves an edit whose partner holds partnerText; both edges of the row then hold
// the Hz values given (nullopt: the edge as the dialog started, not written).
struct LeaveCase {
  const char* edit;
  const char* text;
  const char* partnerText;
  const char* wantText;
  const char* wantPartnerText;
  std::optional<double> wantLowHz, wantHighHz;
  const char* why;
};

TEST_F(BandSpan, LeavingABandEditChecksMendsAndStoresTheEdge) {
  // The edge of the edit being left is stored, mended or not; the partner is stored only when it
  // had to be mended. When the edges are in the wrong order the high one moves, whichever edit was
  // left: ed3H at 90 over 100 becomes 101, and ed3L at 600 under 500 turns its partner into 601.
  // Only one rule is mended at a time: with 44100 and -5 the high edge becomes 22050 and the -5
  // stays.
  const LeaveCase cases[] = {
      {"ed3H", "44100", "100", "22050", "100", nullopt, 22050, "above the maximum: the maximum, as an integer"},
      {"ed3H", "22050", "100", "22050", "100", nullopt, 22050, "the maximum itself passes"},
      {"ed3L", "-5", "500", "0.00", "500", 0, nullopt, "below 0: 0.00"},
      {"ed3H", "90", "100", "101.000", "100", nullopt, 101, "below the low edge: low + 1"},
      {"ed3H", "100", "100", "101.000", "100", nullopt, 101, "equal edges: low + 1"},
      {"ed3H", "44100", "-5", "22050", "-5", nullopt, 22050, "several rules broken: the first one only"},
      {"ed0L", "0", "10", "0", "10", 0, nullopt, "0 passes"},
      {"ed12L", "2000", "3000", "2000", "3000", 2000, nullopt, "High bands: row 12, its low edge"},
      {"ed19H", "21000", "20000", "21000", "20000", nullopt, 21000, "High bands: row 19, its high edge"},
      {"ed3L", "100", "44100", "100", "22050", 100, 22050, "the partner above the maximum is mended and stored"},
      {"ed3H", "500", "-5", "500", "0.00", 0, 500, "the partner below 0 is mended and stored"},
      {"ed3L", "600", "500", "600", "601.000", 600, 601, "the partner not above the low edge is mended and stored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    // The item index is the count less one, so 19 gives twenty bands and rows 12 and 19 are in
    // use.
    d->cmBxNBands->UserSelect(19);
    TBandEditId id{};
    ASSERT_TRUE(ParseBandEditName(c.edit, &id));
    const std::string partner = BandEditName(id.Band, !id.High);
    Edit(partner).SetText(c.partnerText);
    Leave(c.edit, c.text);
    EXPECT_EQ(Edit(c.edit).Text(), c.wantText);
    EXPECT_EQ(Edit(partner).Text(), c.wantPartnerText);
    // Starts from the untouched table, so a change to any other edge fails the test as well.
    TBandTable want = StartTable();
    if (c.wantLowHz) want[id.Band].Low = Fraction(*c.wantLowHz);
    if (c.wantHighHz) want[id.Band].High = Fraction(*c.wantHighHz);
    ExpectTable(WorkingSettings.BandTable, want);
    EXPECT_TRUE(Boxes().empty());
  }
}

TEST_F(BandSpan, LeavingAnEditUnchangedStoresTheValueItShows) {
  // 1234.5678 keeps five significant digits on screen, 1234.600. Leaving the edit reads that text
  // back, so the finer stored value is replaced even though the user typed nothing new.
  WorkingSettings.BandTable[5].Low = static_cast<float>(1234.5678 / 22050);
  d->ShowBandEdits();
  EXPECT_EQ(Edit("ed5L").Text(), "1234.600");
  Leave("ed5L", "1234.600");
  EXPECT_EQ(WorkingSettings.BandTable[5].Low, Fraction(1234.6));
}

TEST_F(BandSpan, AnEdgeThatIsNoNumberIsReportedAndNothingIsStored) {
  struct Case {
    const char* edit;
    const char* text;
    const char* partnerText;
    const char* want;
    const char* why;
  };
  // Both texts are read before a rule is tested, the left edit's own first. That is why 44100
  // beside abc stays 44100 instead of becoming 22050. 1e39 would fit a double, but the largest
  // float is about 3.4E38.
  const Case cases[] = {
      {"ed3H", "abc", "100", "'abc' is not a valid floating point value.", "its own text"},
      {"ed3H", "44100", "abc", "'abc' is not a valid floating point value.", "the partner's text: no rule tested"},
      {"ed3L", "x", "y", "'x' is not a valid floating point value.", "its own text is read first"},
      {"ed3L", "", "500", "'' is not a valid floating point value.", "an empty text"},
      {"ed3L", "100 ", "500", "'100 ' is not a valid floating point value.", "a blank after the number"},
      {"ed3H", "1e39", "100", "'1e39' is not a valid floating point value.", "beyond a 32-bit float"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    // Boxes pile up in a global list across rows, and each row expects exactly one.
    headless::ClearMessageBoxes();
    TBandEditId id{};
    ASSERT_TRUE(ParseBandEditName(c.edit, &id));
    const std::string partner = BandEditName(id.Band, !id.High);
    Edit(partner).SetText(c.partnerText);
    Leave(c.edit, c.text);
    ASSERT_EQ(Boxes().size(), 1u);
    ExpectBox(0, c.want, "Error", MB_OK | MB_ICONERROR);
    EXPECT_EQ(Edit(c.edit).Text(), c.text);
    EXPECT_EQ(Edit(partner).Text(), c.partnerText);
    ExpectTable(WorkingSettings.BandTable, StartTable());
  }
}

TEST_F(BandSpan, ADecimalCommaIsShownReadAndWritten) {
  headless::SetDecimalSeparator(',');
  WorkingSettings.BandTable[0].Low = 0;
  d->ShowBandEdits();
  EXPECT_EQ(Edit("ed0L").Text(), "0,000");
  EXPECT_EQ(Edit("ed1H").Text(), "1600,000");
  // A mended low edge gets two decimals, 0,00, while ShowBandEdits writes three, 0,000.
  Leave("ed3L", "-5");
  EXPECT_EQ(Edit("ed3L").Text(), "0,00");
  EXPECT_EQ(WorkingSettings.BandTable[3].Low, 0);
  Leave("ed3H", "90,5");
  EXPECT_EQ(Edit("ed3H").Text(), "90,5") << "above the mended low edge, so it passes";
  EXPECT_EQ(WorkingSettings.BandTable[3].High, Fraction(90.5));
  Leave("ed4H", "1.5");
  ASSERT_EQ(Boxes().size(), 1u);
  ExpectBox(0, "'1.5' is not a valid floating point value.", "Error", MB_OK | MB_ICONERROR);
}

TEST_F(BandSpan, ChoosingTheCountInUseDoesNothingAtAll) {
  // Item 0 is a built-in layout, under which a new count would compute the edges again and
  // overwrite the text 123. Item 9 stands for the ten bands already in use.
  d->cmBxBandLayout->SetItemIndex(0);
  Edit("ed0L").SetText("123");
  for (forms::TComboBox* combo : {d->cmBxNBands, d->cmBxNBandsBasic}) {
    SCOPED_TRACE(combo->Name());
    combo->UserSelect(9);
    EXPECT_EQ(Edit("ed0L").Text(), "123") << "no layout computed";
    ExpectTable(WorkingSettings.BandTable, StartTable());
    EXPECT_EQ(EnabledRows(), 10);
  }
}

TEST_F(BandSpan, WithABuiltInLayoutANewCountComputesTheLayoutAgain) {
  struct Case {
    int layout;
    void (*fill)(TBandTable&, int, int);
    forms::TComboBox* TConfigDialog::*combo;
    int item;
    const char* why;
  };
  const Case cases[] = {
      {0, LogScaleBands, &TConfigDialog::cmBxNBands, 11, "Log Scale, 12 bands on the Band Span page"},
      {1, LinearScaleBands, &TConfigDialog::cmBxNBands, 2, "Linear Scale, 3 bands"},
      {2, MelScaleBands, &TConfigDialog::cmBxNBandsBasic, 4, "Mel Scale, 5 bands from the basic page's list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    d->cmBxBandLayout->UserSelect(c.layout);
    (d.get()->*c.combo)->UserSelect(c.item);
    const int n = c.item + 1;
    TBandTable want = StartTable();
    // Filled twice, as the dialog does it: for ten bands when the layout is chosen, then for the
    // new count. Rows that the second fill does not write keep what the first one left.
    c.fill(want, 10, 22050);
    c.fill(want, n, 22050);
    ExpectTable(WorkingSettings.BandTable, want);
    EXPECT_EQ(WorkingSettings.NBands, n);
    EXPECT_EQ(EnabledRows(), n);
    EXPECT_EQ(d->cmBxNBands->ItemIndex(), c.item) << "the Band Span list follows the count";
    EXPECT_EQ(d->cmBxBandLayout->ItemIndex(), c.layout) << "the layout stays chosen";
    EXPECT_FALSE(d->sbtnSavePreset->Enabled());
    EXPECT_FALSE(d->sbtnDeletePreset->Enabled());
    ExpectEditsShow(want);
  }
}

TEST_F(BandSpan, WithAPresetOrNoLayoutANewCountKeepsEveryEdge) {
  TBandTable bass = StartTable();
  for (int b = 0; b < kMaxBands; ++b) bass[b] = {Fraction(10 + 50 * b), Fraction(40 + 50 * b)};
  struct Case {
    std::function<void()> choose;
    bool deleteEnabled;
    const char* why;
  };
  // The choices are stored as functions because they can run only after Open and ListPresets have
  // prepared the dialog. Items 0 to 2 are the built-in layouts, so the first preset is item 3.
  const Case cases[] = {
      {[&] { d->cmBxBandLayout->UserSelect(3); }, true, "a preset"},
      {[&] { d->cmBxBandLayout->UserType("Mine"); }, false, "a typed name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    WritePresets({Preset("Bass", 4, bass)});
    ListPresets({"Bass"});
    c.choose();
    // Copied after the choice, so that only the effect of the new count is measured.
    const TBandTable table = WorkingSettings.BandTable;
    d->cmBxNBands->UserSelect(6);
    EXPECT_EQ(WorkingSettings.NBands, 7);
    EXPECT_EQ(EnabledRows(), 7);
    ExpectTable(WorkingSettings.BandTable, table);
    ExpectEditsShow(table);
    EXPECT_EQ(d->cmBxBandLayout->ItemIndex(), -1);
    EXPECT_EQ(d->cmBxBandLayout->Text(), "User defined");
    EXPECT_TRUE(d->sbtnSavePreset->Enabled());
    EXPECT_EQ(d->sbtnDeletePreset->Enabled(), c.deleteEnabled) << "the buttons keep their state";
  }
}

TEST_F(BandSpan, TypingANameEnablesSaveDisablesDeleteAndChangesNothingElse) {
  // Choosing a layout first gives the typed name something to disturb: a chosen item, computed
  // edges and a disabled save button.
  d->cmBxBandLayout->UserSelect(0);
  const TBandTable table = WorkingSettings.BandTable;
  const std::string shown = Edit("ed2H").Text();
  d->cmBxBandLayout->UserType("My own bands");
  EXPECT_EQ(d->cmBxBandLayout->Text(), "My own bands");
  EXPECT_EQ(d->cmBxBandLayout->ItemIndex(), -1);
  EXPECT_TRUE(d->sbtnSavePreset->Enabled());
  EXPECT_FALSE(d->sbtnDeletePreset->Enabled());
  ExpectTable(WorkingSettings.BandTable, table);
  EXPECT_EQ(Edit("ed2H").Text(), shown);
  EXPECT_EQ(WorkingSettings.NBands, 10);
}

TEST_F(BandSpan, SelectingAPresetLoadsItsCountAndAllTwentyRows) {
  TBandTable first = StartTable(), second = StartTable(), gone = StartTable();
  // Three different tables tell which record was loaded.
  for (int b = 0; b < kMaxBands; ++b) {
    first[b] = {Fraction(20 + 30 * b), Fraction(45 + 30 * b)};
    second[b] = {Fraction(5 + b), Fraction(6 + b)};
    gone[b] = {0, 0};
  }
  // A damaged count is brought into the table as the settings file brings its own, so
  // that OK stores the count that the dialog shows.
  struct Case {
    int nBands;
    int wantCount;
    const char* why;
  };
  const Case cases[] = {
      {4, 4, "four bands"},
      {0, 1, "a damaged count of 0: one band"},
      {-3, 1, "a damaged negative count: one band"},
      {25, 20, "a damaged count of 25: every band of the table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    // The deleted record comes first and is passed over; bass matches the chosen Bass and wins
    // over the later record with the exact spelling.
    WritePresets({Preset("Bass", 9, gone, true), Preset("bass", c.nBands, first), Preset("Bass", 6, second)});
    ListPresets({"Treble", "Bass"});
    // Three built-in layouts and Treble come before Bass, which makes it item 4.
    d->cmBxBandLayout->UserSelect(4);
    EXPECT_EQ(WorkingSettings.NBands, c.wantCount) << "the first live record of the name, letter case ignored";
    ExpectTable(WorkingSettings.BandTable, first);
    ExpectEditsShow(first);
    EXPECT_EQ(d->cmBxNBands->ItemIndex(), c.wantCount - 1);
    EXPECT_EQ(EnabledRows(), c.wantCount);
    EXPECT_TRUE(d->sbtnSavePreset->Enabled());
    EXPECT_TRUE(d->sbtnDeletePreset->Enabled());
    EXPECT_TRUE(Boxes().empty());
    d->bbtnOk->UserClick();
    EXPECT_EQ(WorkingSettings.NBands, c.wantCount) << "OK stores what the dialog showed";
    headless::ClearMessageBoxes();  // the factor checks of OK refuse the fixture's factors of 0
  }
}

TEST_F(BandSpan, SelectingAPresetThatTheFileLacksChangesOnlyTheButtons) {
  struct Case {
    std::vector<TBandPreset> file;
    const char* why;
  };
  const Case cases[] = {
      {{}, "no preset file"},
      {{Preset("Other", 3, StartTable())}, "only other names"},
      {{Preset("Ghost", 3, TBandTable{}, true)}, "only a deleted record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    // With no records no file is written, so that row tests an absent file and not an empty one.
    if (!c.file.empty()) WritePresets(c.file);
    ListPresets({"Ghost"});
    // Sets up a layout, a count of five and an edit text of 77, so that a preset loaded by mistake
    // would show in the edges, the count or the text.
    d->cmBxBandLayout->UserSelect(1);
    d->cmBxNBands->UserSelect(4);
    Edit("ed0L").SetText("77");
    const TBandTable table = WorkingSettings.BandTable;
    d->cmBxBandLayout->UserSelect(3);
    EXPECT_TRUE(d->sbtnSavePreset->Enabled());
    EXPECT_TRUE(d->sbtnDeletePreset->Enabled());
    ExpectTable(WorkingSettings.BandTable, table);
    EXPECT_EQ(Edit("ed0L").Text(), "77");
    EXPECT_EQ(WorkingSettings.NBands, 5);
    EXPECT_EQ(d->cmBxNBands->ItemIndex(), 4);
    EXPECT_EQ(EnabledRows(), 5);
    EXPECT_TRUE(Boxes().empty());
  }
}

TEST_F(BandSpan, EnablingTheRowsOfNoCountOrOfTooManyLeavesTheCountListAlone) {
  d->EnableBandEdits(0);
  EXPECT_EQ(EnabledRows(), 0);
  EXPECT_EQ(d->cmBxNBands->ItemIndex(), 9) << "unchanged";
  // A count of 25 enables all twenty rows, but its index 24 is past the end of the list, so
  // nothing is chosen there; the count of 0 above left the earlier choice in place.
  d->EnableBandEdits(25);
  EXPECT_EQ(EnabledRows(), 20);
  EXPECT_EQ(d->cmBxNBands->ItemIndex(), -1);
}

TEST_F(BandSpan, RowsBeyondTheCountStayShownAndDisabled) {
  d->cmBxNBands->UserSelect(2);
  EXPECT_EQ(EnabledRows(), 3);
  EXPECT_EQ(Edit("ed19H").Text(), "19600.000");
  EXPECT_EQ(Edit("ed19L").Text(), "19100.000");
}

TEST_F(BandSpan, EdgesOfSixIntegerDigitsShowInFixedFormWithThreeDecimals) {
  MaxFrequency = 192000;  // a track of 384 000 Hz
  // 0.5 of 192000 is 96000, five integer digits. The other edges checked have six, where
  // FormatThreeDecimals would turn to the E form.
  WorkingSettings.BandTable[0] = {0.5f, 1.0f};
  WorkingSettings.BandTable[1] = {static_cast<float>(123456.0 / 192000), 1.0f};
  d->ShowBandEdits();
  EXPECT_EQ(Edit("ed0L").Text(), "96000.000");
  EXPECT_EQ(Edit("ed0H").Text(), "192000.000");
  EXPECT_EQ(Edit("ed1L").Text(), "123460.000") << "five significant digits";
}

}  // namespace
