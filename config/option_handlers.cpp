// The handlers of the option pages: output directory, scales, normalisation, factor and
// rate checks, the band-processing description and the VU logging boxes.
#include <cstdint>
#include <iterator>
#include <string>

#include "common/factor_range.h"
#include "common/number_text.h"
#include "config/dConfig.h"
#include "platform/platform.h"

namespace {

const char kRefusedCaption[] = "Oops!";
const char kDirectoryTitle[] = "Select output directory";

// The factor edits are read with "." only, so they are written with "." too: what the
// dialog shows there its own check accepts again, whatever the regional separator.
constexpr char kFactorPoint = '.';

// The chooser limited to file-system folders, from the desktop. The item list is the
// caller's to free, once, whether or not it had a path.
bool BrowseForFolder(std::string& directory, const char* title) {
  BROWSEINFOA info{};
  info.lpszTitle = title;
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST list = SHBrowseForFolderA(&info);
  if (!list) return false;
  char path[MAX_PATH + 1] = {};
  BOOL found = SHGetPathFromIDListA(list, path);
  CoTaskMemFree(list);
  if (!found) return false;
  directory = path;
  return true;
}

void refuse(const TConfigDialog& dialog, const std::string& text, const char* why) {
  MessageBoxA(dialog.Handle(), ("\"" + text + "\"" + why).c_str(), kRefusedCaption, MB_OK | MB_ICONERROR);
}

// The settings file keeps a factor in its general form; only a factor whose text reads
// back within the factor's range survives the next load instead of turning into the
// default, so no other is stored. The file writes and reads with one separator, so any
// will do here.
bool keptBySettingsFile(double factor) {
  double readBack = 0;
  return ReadFloat(FormatGeneral(factor, kFactorPoint), kFactorPoint, &readBack) && readBack > 0 &&
         IsUsableFactor(readBack);
}

// A refused text gives way to the stored factor, which the check left as it was; a factor
// beyond what the setting can hold is refused like 0.
void checkFactor(const TConfigDialog& dialog, forms::TEdit& edit, double& factor) {
  double value = 0;
  if (ReadFactor(edit.Text(), &value) && value > 0 && keptBySettingsFile(value)) {
    factor = value;
    return;
  }
  refuse(dialog, edit.Text(), " is not a valid factor.");
  edit.SetText(FormatThreeDecimals(factor, kFactorPoint));
}

// Each handler of a scale pair selects its own button first, then clears its partner.
void selectOfPair(forms::TRadioButton& own, forms::TRadioButton& partner) {
  own.SetChecked(true);
  partner.SetChecked(false);
}

const char* const kProcessingDescriptions[] = {
    "The maximum (peak) value for each band will be logged.",
    "The sum of squares for each band will be logged.",
    "The sum of squares for each band averaged over the band span (in samples) will be logged.",
    "The square root of sum of squares for each band will be logged.",
};

}  // namespace

// Both browse buttons set both labels, so the other mode's page shows the choice too.
void TConfigDialog::sbtBrowseForDirClick(forms::TObject*) {
  if (!BrowseForFolder(WorkingSettings.OutPath, kDirectoryTitle)) return;
  lblOutDir->SetCaption(WorkingSettings.OutPath);
  lblDirBasic->SetCaption(WorkingSettings.OutPath);
  lblOutDir->SetHint(lblOutDir->Caption());
  lblDirBasic->SetHint(lblOutDir->Caption());
}

void TConfigDialog::rbtndBClick(forms::TObject*) { selectOfPair(*rbtndB, *rbtnLinear); }
void TConfigDialog::rbtnLinearClick(forms::TObject*) { selectOfPair(*rbtnLinear, *rbtndB); }
void TConfigDialog::rbtndBVUClick(forms::TObject*) { selectOfPair(*rbtndBVU, *rbtnLinVU); }
void TConfigDialog::rbtnLinVUClick(forms::TObject*) { selectOfPair(*rbtnLinVU, *rbtndBVU); }

void TConfigDialog::chkBxApplyFactorClick(forms::TObject*) { edFactor->SetEnabled(chkBxApplyFactor->Checked()); }

void TConfigDialog::chkBxVUApplyFactorClick(forms::TObject*) {
  edVUFactor->SetEnabled(chkBxVUApplyFactor->Checked());
}

void TConfigDialog::edFactorExit(forms::TObject*) { checkFactor(*this, *edFactor, WorkingSettings.FullScale); }

void TConfigDialog::edVUFactorExit(forms::TObject*) {
  checkFactor(*this, *edVUFactor, WorkingSettings.VUFullScale);
}

// The core divides 1000 by the rate, so a rate below 1 is refused like a text that is no
// integer; the edit then shows the stored rate again.
void TConfigDialog::edFPSExit(forms::TObject* sender) {
  auto* edit = dynamic_cast<forms::TEdit*>(sender);
  if (!edit) return;
  std::int32_t rate = 0;
  if (!ReadRateInteger(edit->Text(), &rate))
    refuse(*this, edit->Text(), " is not a valid integer value.");
  else if (rate < 1)
    refuse(*this, edit->Text(), " is not a valid update rate: it must be 1 or more.");
  else {
    WorkingSettings.TargetRate = rate;
    return;
  }
  edit->SetText(FormatInteger(WorkingSettings.TargetRate));
}

void TConfigDialog::rgrpBandProcessingClick(forms::TObject*) {
  int index = rgrpBandProcessing->ItemIndex();
  if (index >= 0 && index < static_cast<int>(std::size(kProcessingDescriptions)))
    lblProcDesc->SetCaption(kProcessingDescriptions[index]);
}

// Only a release of the mouse stores the box: a change from the keyboard waits for OK.
void TConfigDialog::chkBxLogVUMouseUp(forms::TObject* sender, forms::TMouseButton, forms::TShiftState, int, int) {
  if (auto* box = dynamic_cast<forms::TCheckBox*>(sender)) WorkingSettings.LogData = box->Checked();
}
