// The dialog's show, its OK and the switches between the basic and the advanced mode.
#include <exception>
#include <stdexcept>
#include <string>

#include "common/number_text.h"
#include "config/band_edits.h"
#include "config/dConfig.h"
#include "config/form_layout.h"
#include "config/preset_file.h"
#include "platform/platform.h"

namespace {

// What the dialog assumes when the player reports no sample rate.
constexpr int kAssumedMaxFrequency = 22050;
// Above this the basic page's layout is not computed for the track's own maximum.
constexpr int kBasicMaxFrequencyLimit = 24000;
constexpr int kDefaultBasicBandCount = 10;
constexpr double kBasicFullScale = 100.0;
const char kLogScale[] = "Log Scale";
const char kNoTrack[] = "NO TRACK! Assuming 22050 Hz";
// The factor edits are read with "." only, and written so.
constexpr char kFactorPoint = '.';

void showPages(TConfigDialog& d, bool basic) {
  forms::TTabSheet* active = basic ? d.TabSheet5 : d.tshtBands;
  // The page that becomes active first, so that no other page shows on the way.
  active->SetTabVisible(true);
  d.PageControl1->SetActivePage(active);
  for (forms::TTabSheet* page : {d.tshtBands, d.tshtAmplitude, d.TabSheet4, d.tshtFile}) page->SetTabVisible(!basic);
  d.TabSheet5->SetTabVisible(basic);
}

void showMaxFrequency(forms::TLabel& label, bool noTrack) {
  forms::TFont font = label.Font();
  font.Color = noTrack ? forms::clRed : forms::clBlack;
  font.Style = noTrack ? unsigned{forms::fsBold} : 0u;
  label.SetFont(font);
  label.SetCaption(noTrack ? kNoTrack : FormatInteger(MaxFrequency) + " Hz");
}

void showOutPath(forms::TLabel& label) {
  label.SetCaption(WorkingSettings.OutPath);
  label.SetHint(WorkingSettings.OutPath);
}

// Names already listed, built-in ones among them, letter case ignored, are not added again.
void listPresetNames(forms::TComboBox& layouts) {
  if (!PresetFileExists(WorkingSettings.PluginDir)) return;
  ReadPresets(WorkingSettings.PluginDir, [&layouts](const TBandPreset& preset) {
    std::string name = PresetName(preset);
    if (layouts.Items.IndexOf(name) < 0) layouts.Items.Add(name);
    return false;
  });
}

// All 40 edits in Hz: the working table is only replaced once every edit has been read.
// The first edit that holds no number comes back in `bad`.
void readBandEdits(const TConfigDialog& d, TBandTable* hz, forms::TEdit** bad) {
  for (int band = 0; band < kMaxBands; ++band)
    for (bool high : {false, true}) {
      forms::TEdit* edit = FindBandEdit(d, band, high);
      if (!edit) throw std::logic_error("the form has no band edit " + BandEditName(band, high));
      try {
        (high ? (*hz)[band].High : (*hz)[band].Low) = ReadBandEditText(edit->Text());
      } catch (const EConvertError&) {
        *bad = edit;
        throw;
      }
    }
}

}  // namespace

void TConfigDialog::FormShow(forms::TObject*) {
  showPages(*this, BasicMode);
  if (BasicMode) {
    if (MaxFrequency <= 0 || MaxFrequency > kBasicMaxFrequencyLimit) MaxFrequency = kAssumedMaxFrequency;
    chkBxLogBandsBasic->SetChecked(WorkingSettings.AmpScaling == 0);
    chkBxLogVUBasic->SetChecked(WorkingSettings.VUAmpScaling == 0);
    chkBxVUBasicLogging->SetChecked(WorkingSettings.LogData);
    chkBxStereoBasic->SetChecked(WorkingSettings.LoggingScheme == 0);
    int count = WorkingSettings.NBands <= 0 ? kDefaultBasicBandCount : WorkingSettings.NBands;
    cmBxNBandsBasic->SetItemIndex(cmBxNBandsBasic->Items.IndexOf(FormatInteger(count)));
    cmBxBandLayout->SetItemIndex(cmBxBandLayout->Items.IndexOf(kLogScale));
    cmBxBandLayoutChange(this);
    showOutPath(*lblDirBasic);
    edFPSBasic->SetText(FormatInteger(WorkingSettings.TargetRate));
    return;
  }
  // A negative maximum is no sample rate either: the band edits divide by it.
  bool noTrack = MaxFrequency <= 0;
  if (noTrack) MaxFrequency = kAssumedMaxFrequency;
  EnableBandEdits(WorkingSettings.NBands);
  ShowBandEdits();
  showMaxFrequency(*lblMaxFreq, noTrack);
  // A preset file that cannot be read keeps no option from being set; its error is
  // reported once the options are shown.
  std::exception_ptr presetError;
  try {
    listPresetNames(*cmBxBandLayout);
  } catch (const std::exception&) {
    presetError = std::current_exception();
  }
  (WorkingSettings.AmpScaling == 0 ? rbtndB : rbtnLinear)->SetChecked(true);
  edFactor->SetText(FormatGeneral(WorkingSettings.FullScale, kFactorPoint));
  chkBxApplyFactor->SetChecked(WorkingSettings.ApplyFactor);
  rgrpBandProcessing->SetItemIndex(WorkingSettings.BandProcessing);
  rgrpBandProcessingClick(this);
  chkBxLogVU->SetChecked(WorkingSettings.LogData);
  chkBxVUApplyFactor->SetChecked(WorkingSettings.VUApplyFactor);
  (WorkingSettings.VUAmpScaling == 0 ? rbtndBVU : rbtnLinVU)->SetChecked(true);
  edVUFactor->SetText(FormatGeneral(WorkingSettings.VUFullScale, kFactorPoint));
  showOutPath(*lblOutDir);
  edFPS->SetText(FormatInteger(WorkingSettings.TargetRate));
  chkBxFlashFile->SetChecked(WorkingSettings.FileFormatFlash);
  chkBxPlainFile->SetChecked(WorkingSettings.FileFormatPlain);
  rgrpLogging->SetItemIndex(WorkingSettings.LoggingScheme);
  rgrpNumericFormat->SetItemIndex(WorkingSettings.NumericFormat);
  if (presetError) std::rethrow_exception(presetError);
}

// A rate still being typed when OK is pressed from the keyboard goes through its check
// as if the edit had been left.
void TConfigDialog::bbtnOkClick(forms::TObject*) {
  forms::TEdit* rateEdit = BasicMode ? edFPSBasic : edFPS;
  if (ActiveControl() == rateEdit) edFPSExit(rateEdit);
  if (BasicMode) {
    WorkingSettings.AmpScaling = chkBxLogBandsBasic->Checked() ? 0 : 1;
    WorkingSettings.VUAmpScaling = chkBxLogVUBasic->Checked() ? 0 : 1;
    WorkingSettings.LogData = chkBxVUBasicLogging->Checked();
    WorkingSettings.ApplyFactor = WorkingSettings.VUApplyFactor = true;
    WorkingSettings.FullScale = WorkingSettings.VUFullScale = kBasicFullScale;
    WorkingSettings.FileFormatFlash = WorkingSettings.FileFormatPlain = true;
    WorkingSettings.LoggingScheme = chkBxStereoBasic->Checked() ? 0 : 1;
    WorkingSettings.NumericFormat = 0;
    return;
  }
  TBandTable hz{};
  forms::TEdit* bad = nullptr;
  try {
    readBandEdits(*this, &hz, &bad);
  } catch (const EConvertError&) {
    // The dialog stays open on the edit, so that the user can mend it.
    ModalResult = forms::mrNone;
    PageControl1->SetActivePage(tshtBands);
    pgCtrlBands->SetActivePage(dynamic_cast<forms::TTabSheet*>(bad->Parent()));
    FocusControl(bad);
    throw;
  }
  WorkingSettings.NBands = cmBxNBands->ItemIndex() + 1;
  for (TBandRange& band : hz.Bands) {
    band.Low = band.Low / static_cast<float>(MaxFrequency);
    band.High = band.High / static_cast<float>(MaxFrequency);
  }
  WorkingSettings.BandTable = hz;
  WorkingSettings.BandProcessing = rgrpBandProcessing->ItemIndex();
  WorkingSettings.AmpScaling = rbtndB->Checked() ? 0 : 1;
  WorkingSettings.ApplyFactor = chkBxApplyFactor->Checked();
  edFactorExit(this);
  WorkingSettings.LogData = chkBxLogVU->Checked();
  WorkingSettings.VUApplyFactor = chkBxVUApplyFactor->Checked();
  WorkingSettings.VUAmpScaling = rbtndBVU->Checked() ? 0 : 1;
  edVUFactorExit(this);
  WorkingSettings.FileFormatFlash = chkBxFlashFile->Checked();
  WorkingSettings.FileFormatPlain = chkBxPlainFile->Checked();
  WorkingSettings.LoggingScheme = rgrpLogging->ItemIndex();
  WorkingSettings.NumericFormat = rgrpNumericFormat->ItemIndex();
}

// Neither switch stores the page it leaves: the refill shows the working settings.
void TConfigDialog::bbtnSwitchAdvancedClick(forms::TObject*) {
  BasicMode = false;
  FormShow(this);
}

void TConfigDialog::sbtnBasicModeClick(forms::TObject*) {
  BasicMode = true;
  FormShow(this);
}
