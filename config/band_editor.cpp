// The band layout editor of the "Band Span" page: the band count, the forty band edits,
// the built-in layouts and the loading of a user preset.
#include <string>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "config/band_edits.h"
#include "config/band_layouts.h"
#include "config/dConfig.h"
#include "config/preset_file.h"

const char kUserDefined[] = "User defined";

namespace {

constexpr int kHighAboveMaximum = 1;
constexpr int kLowBelowZero = 2;
constexpr int kHighNotAboveLow = 3;
constexpr int kBuiltInLayouts = 3;

void (*const kLayouts[kBuiltInLayouts])(TBandTable&, int, int) = {LogScaleBands, LinearScaleBands, MelScaleBands};

// The edge that an edit shows, stored as its fraction of the maximum frequency.
void storeEdge(const forms::TEdit& edit, int band, bool high) {
  const float hz = ReadBandEditText(edit.Text());
  float& edge = high ? WorkingSettings.BandTable[band].High : WorkingSettings.BandTable[band].Low;
  edge = static_cast<float>(static_cast<double>(hz) / MaxFrequency);
}

void selectBandCount(forms::TComboBox& combo, int n) { combo.SetItemIndex(combo.Items.IndexOf(FormatInteger(n))); }

// The first preset in use whose name the list finds at position k.
void loadPreset(TConfigDialog& d, int k) {
  ReadPresets(WorkingSettings.PluginDir, [&d, k](const TBandPreset& preset) {
    if (d.cmBxBandLayout->Items.IndexOf(PresetName(preset)) != k) return false;
    WorkingSettings.NBands = preset.NBands;
    selectBandCount(*d.cmBxNBands, preset.NBands);
    d.EnableBandEdits(preset.NBands);
    WorkingSettings.BandTable = preset.BandTable;
    d.ShowBandEdits();
    return true;
  });
}

}  // namespace

int CheckBandRange(float High, float Low) {
  if (static_cast<double>(High) > MaxFrequency) return kHighAboveMaximum;
  if (Low < 0) return kLowBelowZero;
  if (High <= Low) return kHighNotAboveLow;
  return 0;
}

// Each rule mends the edge it concerns, also when that edge is the partner's: the high
// edge when it is above the maximum or not above the low one, the low edge when it is
// negative. The edge left is stored, and so is a mended partner, so that both edits hold
// numbers and every mended edge in the table follows its edit.
void TConfigDialog::ed9HExit(forms::TObject* sender) {
  auto* edit = dynamic_cast<forms::TEdit*>(sender);
  TBandEditId id{};
  if (!edit || !ParseBandEditName(edit->Name(), &id)) return;
  forms::TEdit* partner = FindBandEdit(*this, id.Band, !id.High);
  if (!partner) return;
  const float own = ReadBandEditText(edit->Text());
  const float other = ReadBandEditText(partner->Text());
  forms::TEdit* lowEdit = id.High ? partner : edit;
  forms::TEdit* highEdit = id.High ? edit : partner;
  const float low = id.High ? other : own;
  const float high = id.High ? own : other;
  forms::TEdit* mended = nullptr;
  switch (CheckBandRange(high, low)) {
    case kHighAboveMaximum:
      mended = highEdit;
      highEdit->SetText(FormatInteger(MaxFrequency));
      break;
    case kLowBelowZero:
      mended = lowEdit;
      lowEdit->SetText(std::string("0") + DecimalSeparator() + "00");
      break;
    case kHighNotAboveLow:
      mended = highEdit;
      highEdit->SetText(BandEditText(static_cast<double>(low) + 1));
      break;
    default:
      break;
  }
  storeEdge(*edit, id.Band, id.High);
  if (mended == partner) storeEdge(*partner, id.Band, !id.High);
}

// Nothing reads the text kept here; it is what the edit held when it was entered.
void TConfigDialog::ed9HEnter(forms::TObject* sender) {
  if (auto* edit = dynamic_cast<forms::TEdit*>(sender)) EnteredText = edit->Text();
}

void TConfigDialog::cmBxBandLayoutChange(forms::TObject*) {
  const int k = cmBxBandLayout->ItemIndex();
  sbtnSavePreset->SetEnabled(k >= kBuiltInLayouts || k == -1);
  sbtnDeletePreset->SetEnabled(k >= kBuiltInLayouts);
  if (k < 0) return;
  if (k >= kBuiltInLayouts) {
    loadPreset(*this, k);
    return;
  }
  kLayouts[k](WorkingSettings.BandTable, WorkingSettings.NBands, MaxFrequency);
  EnableBandEdits(WorkingSettings.NBands);
  ShowBandEdits();
}

// A built-in layout follows the new count; a preset's or the user's edges stay as they
// are, and are then the user's own layout.
void TConfigDialog::cmBxNBandsChange(forms::TObject* sender) {
  auto* combo = dynamic_cast<forms::TComboBox*>(sender);
  if (!combo) return;
  const int count = combo->ItemIndex() + 1;
  if (count == WorkingSettings.NBands) return;
  WorkingSettings.NBands = count;
  const int k = cmBxBandLayout->ItemIndex();
  if (k >= 0 && k < kBuiltInLayouts) {
    cmBxBandLayoutChange(sender);
    return;
  }
  EnableBandEdits(count);
  cmBxBandLayout->SetItemIndex(-1);
  cmBxBandLayout->SetText(kUserDefined);
}

void TConfigDialog::EnableBandEdits(int n) {
  for (int band = 0; band < kMaxBands; ++band)
    for (bool high : {false, true})
      if (forms::TEdit* edit = FindBandEdit(*this, band, high)) edit->SetEnabled(band < n);
  if (n > 0) selectBandCount(*cmBxNBands, n);
}

void TConfigDialog::ShowBandEdits() {
  for (int band = 0; band < kMaxBands; ++band) {
    const TBandRange& range = WorkingSettings.BandTable[band];
    for (bool high : {false, true})
      if (forms::TEdit* edit = FindBandEdit(*this, band, high))
        edit->SetText(BandEditText(static_cast<double>(MaxFrequency) * (high ? range.High : range.Low)));
  }
}
