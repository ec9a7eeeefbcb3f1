/*
 * Builds the dialog that the band page tests work on and gives them ways to act on it and to check
 * it. Open() sets the global settings first and then shows a new dialog over them, so a test that
 * needs other settings changes them afterwards or opens again. The remaining helpers drive the
 * band edits as a user would, compare tables, edits and message boxes, and write or read the
 * preset file as raw records.
 */
#include "band_span_fixture.h"

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/band_edits.h"
#include "config/form_layout.h"
#include "forms/headless.h"

void BandSpan::SetUp() {
  headless::SetDecimalSeparator('.');
  headless::ClearMessageBoxes();
  Open();
}

void BandSpan::TearDown() {
  // The dialog goes first, so that whatever its destruction does still meets the test's handler
  // and separator, and the count of open files is taken when nothing of it is left.
  d.reset();
  headless::SetMessageBoxHandler(nullptr);
  headless::SetDecimalSeparator('.');
  EXPECT_EQ(headless::OpenFileCount(), 0) << "every handle closed";
}

void BandSpan::Open() {
  // Without this the old dialog would live until the assignment below, beside the new one and over
  // settings already replaced.
  d.reset();
  std::filesystem::remove(PresetFileHostPath());
  WorkingSettings = TWorkingSettings{};
  WorkingSettings.PluginDir = headless::WindowsPath(folder_);
  WorkingSettings.NBands = 10;
  WorkingSettings.BandTable = StartTable();
  MaxFrequency = 22050;
  BasicMode = false;
  d = std::make_unique<TConfigDialog>(nullptr);
  d->Show();
  d->EnableBandEdits(WorkingSettings.NBands);
  d->ShowBandEdits();
}

forms::TEdit& BandSpan::Edit(const std::string& name) const {
  auto* edit = dynamic_cast<forms::TEdit*>(d->FindComponent(name));
  if (!edit) throw std::logic_error("no edit " + name);
  return *edit;
}

void BandSpan::Leave(const std::string& name, const std::string& text) {
  forms::TEdit& edit = Edit(name);
  // An edit on an inner page that is not in front could not take the focus, so its page is
  // selected first.
  if (auto* page = dynamic_cast<forms::TTabSheet*>(edit.Parent())) d->pgCtrlBands->UserSelectTab(page);
  edit.UserFocus();
  ASSERT_EQ(d->ActiveControl(), &edit) << name << " takes the focus";
  edit.UserType(text);
  d->bbtnOk->UserFocus();
}

TBandTable BandSpan::StartTable() {
  TBandTable t;
  // Row 3, for example, is 3100 to 3600 Hz. No two rows share an edge, so a value in the wrong row
  // or column shows up.
  for (int b = 0; b < kMaxBands; ++b) t[b] = {Fraction(100 + 1000 * b), Fraction(600 + 1000 * b)};
  return t;
}

void BandSpan::ExpectTable(const TBandTable& got, const TBandTable& want) {
  for (int b = 0; b < kMaxBands; ++b) {
    EXPECT_EQ(got[b].Low, want[b].Low) << "row " << b << " Low";
    EXPECT_EQ(got[b].High, want[b].High) << "row " << b << " High";
  }
}

void BandSpan::ExpectEditsShow(const TBandTable& table) const {
  for (int b = 0; b < kMaxBands; ++b) {
    EXPECT_EQ(Edit(BandEditName(b, false)).Text(), BandEditText(22050.0 * table[b].Low)) << "row " << b;
    EXPECT_EQ(Edit(BandEditName(b, true)).Text(), BandEditText(22050.0 * table[b].High)) << "row " << b;
  }
}

int BandSpan::EnabledRows() const {
  int rows = 0;
  while (rows < kMaxBands && Edit(BandEditName(rows, false)).Enabled() && Edit(BandEditName(rows, true)).Enabled())
    ++rows;
  // An enabled edit past the counted rows makes the result -1. This also catches a row with just
  // one of its two edits enabled, since the count stops at that row and this loop starts there.
  for (int b = rows; b < kMaxBands; ++b)
    if (Edit(BandEditName(b, false)).Enabled() || Edit(BandEditName(b, true)).Enabled()) return -1;
  return rows;
}

void BandSpan::ExpectBox(std::size_t i, const std::string& text, const char* caption, UINT type) const {
  // Ends this helper before the index below could go past the list.
  ASSERT_LT(i, Boxes().size());
  const headless::MessageBoxCall& box = Boxes()[i];
  EXPECT_EQ(box.text, text);
  EXPECT_EQ(box.caption, caption);
  EXPECT_EQ(box.type, type);
  EXPECT_EQ(box.owner, d->Handle());
}

TBandPreset BandSpan::Preset(const std::string& name, int nBands, const TBandTable& table, bool deleted) {
  TBandPreset p;
  // Clears padding and the unused characters of the name as well, so that equal presets give equal
  // bytes in the file.
  std::memset(&p, 0, sizeof p);
  p.Deleted = deleted ? 1 : 0;
  p.Name.Length = static_cast<std::uint8_t>(name.size());
  std::memcpy(p.Name.Chars, name.data(), name.size());
  p.NBands = nBands;
  p.BandTable = table;
  return p;
}

void BandSpan::WritePresets(const std::vector<TBandPreset>& presets) const {
  std::ofstream out(PresetFileHostPath(), std::ios::binary | std::ios::trunc);
  for (const TBandPreset& p : presets) out.write(reinterpret_cast<const char*>(&p), sizeof p);
}

std::string BandSpan::PresetFileBytes() const {
  // A file that does not exist reads as an empty string, the same as an empty file.
  std::ifstream in(PresetFileHostPath(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BandSpan::ListPresets(const std::vector<std::string>& names) const {
  for (const std::string& name : names) d->cmBxBandLayout->Items.Add(name);
}
