/*
 * Turns the handler names of the form layout into member functions, builds the configuration
 * dialog from that layout and keeps typed pointers to its controls. The constructor gives
 * BuildForm a resolver based on FindHandler and FindMouseHandler, then calls bindControls, which
 * looks up the finished controls by name. A mismatch between the layout and the names here ends
 * construction with std::logic_error. The variables defined first are the state that the dialog's
 * handlers share with the code around them.
 */
#include "config/dConfig.h"

#include <map>
#include <stdexcept>

#include "config/form_builder.h"
#include "config/form_layout.h"

TWorkingSettings WorkingSettings;
// FormShow writes 22050 here for a value of 0 or below, and in basic mode also for one above
// 24000, so bbtnOkClick divides the band edges by a usable number.
int MaxFrequency = 0;
bool BasicMode = false;
TConfigDialog* ConfigDialog = nullptr;

const char kProductWebPage[] = "https://www.example.com/kestrun";

namespace {

using D = TConfigDialog;

// The keys must equal the layout's handler names exactly, letter case included. A layout name
// without a row here makes BuildForm throw, so a new handler needs its row as well as its
// declaration.
const std::map<std::string, D::Handler>& handlers() {
  static const std::map<std::string, D::Handler> table = {
      {"FormShow", &D::FormShow},
      {"bbtnOkClick", &D::bbtnOkClick},
      {"bbtnSwitchAdvancedClick", &D::bbtnSwitchAdvancedClick},
      {"sbtnBasicModeClick", &D::sbtnBasicModeClick},
      {"cmBxBandLayoutChange", &D::cmBxBandLayoutChange},
      {"cmBxNBandsChange", &D::cmBxNBandsChange},
      {"ed9HExit", &D::ed9HExit},
      {"ed9HEnter", &D::ed9HEnter},
      {"sbtnSavePresetClick", &D::sbtnSavePresetClick},
      {"sbtnDeletePresetClick", &D::sbtnDeletePresetClick},
      {"sbtBrowseForDirClick", &D::sbtBrowseForDirClick},
      {"rbtndBClick", &D::rbtndBClick},
      {"rbtnLinearClick", &D::rbtnLinearClick},
      {"rbtndBVUClick", &D::rbtndBVUClick},
      {"rbtnLinVUClick", &D::rbtnLinVUClick},
      {"chkBxApplyFactorClick", &D::chkBxApplyFactorClick},
      {"chkBxVUApplyFactorClick", &D::chkBxVUApplyFactorClick},
      {"edFactorExit", &D::edFactorExit},
      {"edVUFactorExit", &D::edVUFactorExit},
      {"edFPSExit", &D::edFPSExit},
      {"rgrpBandProcessingClick", &D::rgrpBandProcessingClick},
      {"TabSheet6Show", &D::TabSheet6Show},
      {"Label41Click", &D::Label41Click},
  };
  return table;
}

// The target kind comes from the declared type of the field. The cast gives null both when no
// control has the name and when the control is of another kind, so one test covers both mistakes.
template <typename T>
void bindControl(const forms::TComponent& form, T*& field, const char* name) {
  field = dynamic_cast<T*>(form.FindComponent(name));
  if (!field) throw std::logic_error(std::string("the form layout has no control ") + name + " of its kind");
}

}  // namespace

D::Handler TConfigDialog::FindHandler(const std::string& name) {
  auto it = handlers().find(name);
  return it == handlers().end() ? nullptr : it->second;
}

// Mouse events have another signature than the notify events, so they cannot share the table; the
// layout uses a single one.
D::MouseHandler TConfigDialog::FindMouseHandler(const std::string& name) {
  return name == "chkBxLogVUMouseUp" ? &D::chkBxLogVUMouseUp : nullptr;
}

// Names are resolved once, during the build; later events call through the stored member pointer.
// The callables capture this, so the dialog object has to stay at its address while its controls
// can raise events.
TConfigDialog::TConfigDialog(forms::TComponent* owner) : forms::TForm(owner) {
  HandlerResolver resolve;
  resolve.notify = [this](const std::string& name) -> forms::TNotifyEvent {
    Handler h = FindHandler(name);
    // The empty event must be returned here: a lambda wrapped around a null member pointer would
    // pass BuildForm's test for a missing handler and fail only when called.
    if (!h) return nullptr;
    return [this, h](forms::TObject* sender) { (this->*h)(sender); };
  };
  resolve.mouse = [this](const std::string& name) -> forms::TMouseEvent {
    MouseHandler h = FindMouseHandler(name);
    if (!h) return nullptr;
    return [this, h](forms::TObject* sender, forms::TMouseButton b, forms::TShiftState s, int x, int y) {
      (this->*h)(sender, b, s, x, y);
    };
  };
  // The build comes first because bindControls finds only controls that already exist and have
  // their names.
  BuildForm(*this, ConfigFormSpec(), ConfigFormLayout(), resolve);
  bindControls();
}

// A control that code reaches through a field needs its line here, with the name used in the
// layout. The forty band edits have no fields; they are found by name when needed.
void TConfigDialog::bindControls() {
  bindControl(*this, PageControl1, "PageControl1");
  bindControl(*this, tshtBands, "tshtBands");
  bindControl(*this, tshtAmplitude, "tshtAmplitude");
  bindControl(*this, TabSheet4, "TabSheet4");
  bindControl(*this, tshtFile, "tshtFile");
  bindControl(*this, TabSheet5, "TabSheet5");
  bindControl(*this, TabSheet6, "TabSheet6");
  bindControl(*this, Panel1, "Panel1");
  bindControl(*this, bbtnOk, "bbtnOk");
  bindControl(*this, BitBtn2, "BitBtn2");
  bindControl(*this, cmBxNBands, "cmBxNBands");
  bindControl(*this, cmBxBandLayout, "cmBxBandLayout");
  bindControl(*this, sbtnSavePreset, "sbtnSavePreset");
  bindControl(*this, sbtnDeletePreset, "sbtnDeletePreset");
  bindControl(*this, sbtnBasicMode, "sbtnBasicMode");
  bindControl(*this, lblMaxFreq, "lblMaxFreq");
  bindControl(*this, pgCtrlBands, "pgCtrlBands");
  bindControl(*this, TabSheet2, "TabSheet2");
  bindControl(*this, TabSheet3, "TabSheet3");
  bindControl(*this, rgrpBandProcessing, "rgrpBandProcessing");
  bindControl(*this, lblProcDesc, "lblProcDesc");
  bindControl(*this, rbtndB, "rbtndB");
  bindControl(*this, rbtnLinear, "rbtnLinear");
  bindControl(*this, chkBxApplyFactor, "chkBxApplyFactor");
  bindControl(*this, edFactor, "edFactor");
  bindControl(*this, SpeedButton2, "SpeedButton2");
  bindControl(*this, chkBxLogVU, "chkBxLogVU");
  bindControl(*this, rbtndBVU, "rbtndBVU");
  bindControl(*this, rbtnLinVU, "rbtnLinVU");
  bindControl(*this, chkBxVUApplyFactor, "chkBxVUApplyFactor");
  bindControl(*this, edVUFactor, "edVUFactor");
  bindControl(*this, SpeedButton4, "SpeedButton4");
  bindControl(*this, sbtBrowseForDir, "sbtBrowseForDir");
  bindControl(*this, SpeedButton5, "SpeedButton5");
  bindControl(*this, lblOutDir, "lblOutDir");
  bindControl(*this, edFPS, "edFPS");
  bindControl(*this, chkBxFlashFile, "chkBxFlashFile");
  bindControl(*this, chkBxPlainFile, "chkBxPlainFile");
  bindControl(*this, rgrpLogging, "rgrpLogging");
  bindControl(*this, rgrpNumericFormat, "rgrpNumericFormat");
  bindControl(*this, SpeedButton1, "SpeedButton1");
  bindControl(*this, lblDirBasic, "lblDirBasic");
  bindControl(*this, edFPSBasic, "edFPSBasic");
  bindControl(*this, cmBxNBandsBasic, "cmBxNBandsBasic");
  bindControl(*this, chkBxLogBandsBasic, "chkBxLogBandsBasic");
  bindControl(*this, chkBxVUBasicLogging, "chkBxVUBasicLogging");
  bindControl(*this, chkBxLogVUBasic, "chkBxLogVUBasic");
  bindControl(*this, chkBxStereoBasic, "chkBxStereoBasic");
  bindControl(*this, bbtnSwitchAdvanced, "bbtnSwitchAdvanced");
  bindControl(*this, Image1, "Image1");
  bindControl(*this, Label40, "Label40");
  bindControl(*this, Label41, "Label41");
}
