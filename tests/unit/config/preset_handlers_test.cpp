/*
 * Clicks the dialog's save and delete buttons and checks that the preset file, the combo box, the
 * buttons and the message boxes agree afterwards. The tests put records into the file with
 * WritePresets and names into the list with ListPresets as two separate steps, so file and list
 * can be made to disagree on purpose. The user's actions then run through the headless controls.
 * Expected records take their table from WorkingSettings, because a save stores the working table.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>

#include "band_span_fixture.h"
#include "forms/headless.h"

namespace {

// Joins the records' memory as it stands, so it can be compared with the file only while
// TBandPreset has exactly the file's layout.
std::string bytesOf(const std::vector<TBandPreset>& presets) {
  std::string bytes;
  for (const TBandPreset& p : presets) bytes.append(reinterpret_cast<const char*>(&p), sizeof p);
  return bytes;
}

// Adjoining bands a hundredth wide: from 0.1, band 0 is {0.1, 0.11} and band 1 is {0.11, 0.12}.
TBandTable tableOf(float first) {
  TBandTable t;
  for (int b = 0; b < kMaxBands; ++b) t[b] = {first + b / 100.0f, first + (b + 1) / 100.0f};
  return t;
}

std::vector<std::string> listOf(const forms::TComboBox& combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo.Items.Count(); ++i) items.push_back(combo.Items[i]);
  return items;
}

using Names = std::vector<std::string>;
using PresetButtons = BandSpan;

TEST_F(PresetButtons, SavingANewNameWritesTheLayoutListsTheNameAndEnablesDelete) {
  struct Case {
    std::vector<TBandPreset> before;
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {{}, "Bass", "the save creates the file"},
      {{Preset("Bass", 3, tableOf(0.1f), true)}, "Bass", "a deleted name is saved again at the end"},
      {{Preset("Other", 3, tableOf(0.1f))}, "Bass", "a new name is appended"},
      {{Preset("Other", 3, tableOf(0.1f))}, "user defined", "the refused words in another letter case"},
      {{Preset("Other", 3, tableOf(0.1f))}, "", "an empty name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    // With no records given the file is not written, so the first case starts without one.
    if (!c.before.empty()) WritePresets(c.before);
    d->cmBxBandLayout->UserSelect(0);
    // Index 6 is the seventh entry, hence the count of 7 in the expected record.
    d->cmBxNBands->UserSelect(6);
    d->cmBxBandLayout->UserType(c.name);
    // Ensures that the button found enabled at the end was enabled by the save.
    ASSERT_FALSE(d->sbtnDeletePreset->Enabled());
    d->sbtnSavePreset->UserClick();
    // The earlier records stay untouched, a deleted "Bass" included: its place is not reused and
    // the new record goes to the end.
    std::vector<TBandPreset> want = c.before;
    want.push_back(Preset(c.name, 7, WorkingSettings.BandTable));
    EXPECT_EQ(PresetFileBytes(), bytesOf(want));
    EXPECT_EQ(listOf(*d->cmBxBandLayout), (Names{"Log Scale", "Linear Scale", "Mel Scale", c.name}));
    EXPECT_EQ(d->cmBxBandLayout->Text(), c.name);
    // The name is listed but not selected: the box still holds it as typed text.
    EXPECT_EQ(d->cmBxBandLayout->ItemIndex(), -1);
    EXPECT_TRUE(d->sbtnDeletePreset->Enabled());
    EXPECT_TRUE(Boxes().empty());
  }
}

// The file tells letter cases apart while the list does not. "BASS" therefore gets a record beside
// "Bass" but no entry of its own, and "log scale" meets the built-in "Log Scale" in the same way.
TEST_F(PresetButtons, SavingANameTheListHoldsInAnotherLetterCaseAddsNoEntry) {
  WritePresets({Preset("Bass", 3, tableOf(0.1f))});
  ListPresets({"Bass"});
  for (const char* name : {"BASS", "log scale"}) {
    SCOPED_TRACE(name);
    // Read again in each round, since the round before has appended a record.
    const std::string before = PresetFileBytes();
    d->cmBxBandLayout->UserType(name);
    d->sbtnSavePreset->UserClick();
    EXPECT_EQ(PresetFileBytes(), before + bytesOf({Preset(name, 10, WorkingSettings.BandTable)}));
    EXPECT_EQ(listOf(*d->cmBxBandLayout), (Names{"Log Scale", "Linear Scale", "Mel Scale", "Bass"}));
  }
}

TEST_F(PresetButtons, SavingUserDefinedIsRefusedWithANote) {
  WritePresets({Preset("Bass", 3, tableOf(0.1f))});
  const std::string before = PresetFileBytes();
  // Nothing is typed first: the text the dialog starts with is itself the refused name.
  d->sbtnSavePreset->UserClick();
  ASSERT_EQ(Boxes().size(), 1u);
  ExpectBox(0, "Please select a preset name.", "Info", MB_ICONINFORMATION | MB_OK);
  EXPECT_EQ(PresetFileBytes(), before);
  EXPECT_EQ(d->cmBxBandLayout->Items.Count(), 3);
}

TEST_F(PresetButtons, SavingOverAPresetAsksAndWritesOnlyOnYes) {
  struct Case {
    int answer;
    bool written;
    const char* why;
  };
  const Case cases[] = {{IDYES, true, "Yes writes over the record"}, {IDNO, false, "No changes nothing"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    const std::vector<TBandPreset> before = {Preset("Other", 2, tableOf(0.2f)), Preset("Bass", 3, tableOf(0.1f))};
    WritePresets(before);
    ListPresets({"Other", "Bass"});
    // Entries 0 to 2 are the built-in scales, so "Other" is 3 and "Bass" is 4.
    d->cmBxBandLayout->UserSelect(4);
    // Without a change after the selection, the working table could equal the stored one, and Yes
    // and No would leave the same bytes.
    Leave("ed0H", "300");
    // Switched off by hand, so that its state afterwards tells whether the save went through:
    // enabled after Yes, still off after No.
    d->sbtnDeletePreset->SetEnabled(false);
    headless::ClearMessageBoxes();
    forms::headless_ui::AnswerMessageBoxes({c.answer});
    d->sbtnSavePreset->UserClick();
    ASSERT_EQ(Boxes().size(), 1u);
    ExpectBox(0, "The preset \"Bass\" already exists.\n\rShall I overwrite it?", "Warning", MB_ICONWARNING | MB_YESNO);
    // The record keeps its place and its count of 3; the table is the working one.
    const std::vector<TBandPreset> after = {before[0], Preset("Bass", 3, WorkingSettings.BandTable)};
    EXPECT_EQ(PresetFileBytes(), bytesOf(c.written ? after : before));
    EXPECT_EQ(d->sbtnDeletePreset->Enabled(), c.written);
    EXPECT_EQ(d->cmBxBandLayout->Items.Count(), 5);
    EXPECT_EQ(d->cmBxBandLayout->ItemIndex(), 4);
  }
}

TEST_F(PresetButtons, DeletingAPresetAsksAndOnYesLeavesATombstoneAndDropsTheEntry) {
  struct Case {
    int answer;
    bool deleted;
    const char* why;
  };
  const Case cases[] = {{IDYES, true, "Yes"}, {IDNO, false, "No changes nothing"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    const std::vector<TBandPreset> before = {Preset("Bass", 3, tableOf(0.1f)), Preset("Treble", 4, tableOf(0.5f))};
    WritePresets(before);
    ListPresets({"Bass", "Treble"});
    d->cmBxBandLayout->UserSelect(3);
    forms::headless_ui::AnswerMessageBoxes({c.answer});
    d->sbtnDeletePreset->UserClick();
    ASSERT_EQ(Boxes().size(), 1u);
    ExpectBox(0, "Are you sure you want to delete the preset \"Bass\" ?", "Confirm", MB_ICONQUESTION | MB_YESNO);
    // After Yes the file still holds two records: the first as a cleared tombstone, the second
    // unchanged.
    const std::vector<TBandPreset> after = {Preset("Bass", 0, TBandTable{}, true), before[1]};
    EXPECT_EQ(PresetFileBytes(), bytesOf(c.deleted ? after : before));
    EXPECT_EQ(listOf(*d->cmBxBandLayout), c.deleted ? (Names{"Log Scale", "Linear Scale", "Mel Scale", "Treble"})
                                                    : (Names{"Log Scale", "Linear Scale", "Mel Scale", "Bass", "Treble"}));
    EXPECT_EQ(d->cmBxBandLayout->Text(), c.deleted ? "User defined" : "Bass");
    EXPECT_EQ(d->cmBxBandLayout->ItemIndex(), c.deleted ? -1 : 3);
    EXPECT_TRUE(d->sbtnDeletePreset->Enabled()) << "the buttons keep their state";
    // Boxes would otherwise add up, and the next round expects exactly one.
    headless::ClearMessageBoxes();
  }
}

// The list names a preset whose record is already deleted. The file stays as it is, but the stale
// entry goes and the text falls back to "User defined".
TEST_F(PresetButtons, DeletingANameWithoutARecordAsksNothingButDropsTheEntry) {
  const std::vector<TBandPreset> file = {Preset("Bass", 3, tableOf(0.1f), true)};
  WritePresets(file);
  ListPresets({"Bass"});
  d->cmBxBandLayout->UserSelect(3);
  d->sbtnDeletePreset->UserClick();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(PresetFileBytes(), bytesOf(file));
  EXPECT_EQ(d->cmBxBandLayout->Items.Count(), 3);
  EXPECT_EQ(d->cmBxBandLayout->Text(), "User defined");
  EXPECT_EQ(d->cmBxBandLayout->ItemIndex(), -1);
}

// Unlike a file without a matching record, a missing file leaves the entry listed and selected.
TEST_F(PresetButtons, DeletingWithoutAPresetFileDoesNothing) {
  ListPresets({"Bass"});
  d->cmBxBandLayout->UserSelect(3);
  d->sbtnDeletePreset->UserClick();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(PresetFileExists(WorkingSettings.PluginDir));
  EXPECT_EQ(d->cmBxBandLayout->Items.Count(), 4);
  EXPECT_EQ(d->cmBxBandLayout->ItemIndex(), 3);
}

// The headless layer, as Windows, opens no read-only file for reading and writing (root
// could write it otherwise). Selecting the preset reports the error once the buttons are set.
TEST_F(PresetButtons, AReadOnlyPresetFileIsReportedAsIOError103AndChangesNothingElse) {
  const std::vector<TBandPreset> file = {Preset("Bass", 3, tableOf(0.1f))};
  struct Case {
    std::function<void()> act;
    std::size_t wantBoxes;
    const char* wantText;
    const char* why;
  };
  // The comma runs two user actions in one case. Selecting the preset already reports one error,
  // so a click after it brings the count to 2. Typing a new name reports none, which leaves the
  // one from the save.
  const Case cases[] = {
      {[&] { d->cmBxBandLayout->UserSelect(3); }, 1, "Bass", "selecting the preset"},
      {[&] { d->cmBxBandLayout->UserSelect(3), d->sbtnSavePreset->UserClick(); }, 2, "Bass", "saving over it"},
      {[&] { d->cmBxBandLayout->UserSelect(3), d->sbtnDeletePreset->UserClick(); }, 2, "Bass", "deleting it"},
      {[&] { d->cmBxBandLayout->UserType("New"), d->sbtnSavePreset->UserClick(); }, 1, "New", "saving a new name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Open();
    WritePresets(file);
    ASSERT_EQ(chmod(PresetFileHostPath().c_str(), 0444), 0);
    ListPresets({"Bass"});
    // Leaves only the boxes that the case's own actions raise.
    headless::ClearMessageBoxes();
    c.act();
    ASSERT_EQ(Boxes().size(), c.wantBoxes);
    // The dialog ends the message with a full stop, which the exception's own text lacks.
    for (std::size_t i = 0; i < Boxes().size(); ++i) ExpectBox(i, "I/O error 103.", "Error", MB_OK | MB_ICONERROR);
    EXPECT_EQ(PresetFileBytes(), bytesOf(file));
    EXPECT_EQ(d->cmBxBandLayout->Items.Count(), 4);
    EXPECT_EQ(d->cmBxBandLayout->Text(), c.wantText);
    // The failed selection must not have loaded anything: table and count are still those the
    // dialog started with.
    ExpectTable(WorkingSettings.BandTable, StartTable());
    EXPECT_EQ(WorkingSettings.NBands, 10);
  }
}

}  // namespace
