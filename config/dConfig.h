// The configuration dialog's unit: the working settings that the dialog edits (filled by
// the core's hand-off before the dialog opens, read back on OK), and TConfigDialog, the
// form built from the form layout each time the hand-off creates it. The hand-off owns
// the dialog object for one configuration call; ConfigDialog refers to it meanwhile.
#pragma once

#include <string>

#include "common/band_table.h"
#include "forms/forms.h"

struct TWorkingSettings {
  std::string OutPath;    // without a trailing backslash
  std::string PluginDir;  // without a trailing backslash
  int NBands = 0;
  TBandTable BandTable{};  // fractions of MaxFrequency
  int BandProcessing = 0;
  bool LogData = false;
  bool ApplyFactor = false;
  bool VUApplyFactor = false;
  double FullScale = 0;
  double VUFullScale = 0;
  int AmpScaling = 0;
  int VUAmpScaling = 0;
  int TargetRate = 0;
  bool FileFormatFlash = false;
  bool FileFormatPlain = false;
  int LoggingScheme = 0;
  int NumericFormat = 0;
};

extern TWorkingSettings WorkingSettings;
// Half the current track's sample rate in Hz; 0 when the player reports none.
extern int MaxFrequency;
extern bool BasicMode;

class TConfigDialog;
extern TConfigDialog* ConfigDialog;

// The address of the product's web page, opened from the About page.
extern const char kProductWebPage[];
// The layout list's text while no layout or preset is chosen.
extern const char kUserDefined[];

// The rules of one band's edges in Hz: 0 when they pass, else the first rule broken:
// 1 High above MaxFrequency, 2 Low below 0, 3 High not above Low.
int CheckBandRange(float High, float Low);

class TConfigDialog : public forms::TForm {
 public:
  explicit TConfigDialog(forms::TComponent* owner);

  using Handler = void (TConfigDialog::*)(forms::TObject* sender);
  using MouseHandler = void (TConfigDialog::*)(forms::TObject* sender, forms::TMouseButton, forms::TShiftState,
                                               int x, int y);
  // The method bound to a handler name of the form layout; nullptr when there is none.
  static Handler FindHandler(const std::string& name);
  static MouseHandler FindMouseHandler(const std::string& name);

  // Window and pages.
  forms::TPageControl* PageControl1 = nullptr;
  forms::TTabSheet *tshtBands = nullptr, *tshtAmplitude = nullptr, *TabSheet4 = nullptr, *tshtFile = nullptr,
                   *TabSheet5 = nullptr, *TabSheet6 = nullptr;
  forms::TPanel* Panel1 = nullptr;
  forms::TBitBtn *bbtnOk = nullptr, *BitBtn2 = nullptr;
  // "Band Span".
  forms::TComboBox *cmBxNBands = nullptr, *cmBxBandLayout = nullptr;
  forms::TSpeedButton *sbtnSavePreset = nullptr, *sbtnDeletePreset = nullptr, *sbtnBasicMode = nullptr;
  forms::TLabel* lblMaxFreq = nullptr;
  forms::TPageControl* pgCtrlBands = nullptr;
  forms::TTabSheet *TabSheet2 = nullptr, *TabSheet3 = nullptr;
  // "Band processing".
  forms::TRadioGroup* rgrpBandProcessing = nullptr;
  forms::TLabel* lblProcDesc = nullptr;
  forms::TRadioButton *rbtndB = nullptr, *rbtnLinear = nullptr;
  forms::TCheckBox* chkBxApplyFactor = nullptr;
  forms::TEdit* edFactor = nullptr;
  forms::TSpeedButton* SpeedButton2 = nullptr;
  // "VU meter".
  forms::TCheckBox* chkBxLogVU = nullptr;
  forms::TRadioButton *rbtndBVU = nullptr, *rbtnLinVU = nullptr;
  forms::TCheckBox* chkBxVUApplyFactor = nullptr;
  forms::TEdit* edVUFactor = nullptr;
  forms::TSpeedButton* SpeedButton4 = nullptr;
  // "File options".
  forms::TSpeedButton *sbtBrowseForDir = nullptr, *SpeedButton5 = nullptr;
  forms::TLabel* lblOutDir = nullptr;
  forms::TEdit* edFPS = nullptr;
  forms::TCheckBox *chkBxFlashFile = nullptr, *chkBxPlainFile = nullptr;
  forms::TRadioGroup *rgrpLogging = nullptr, *rgrpNumericFormat = nullptr;
  // "Basic mode".
  forms::TSpeedButton* SpeedButton1 = nullptr;
  forms::TLabel* lblDirBasic = nullptr;
  forms::TEdit* edFPSBasic = nullptr;
  forms::TComboBox* cmBxNBandsBasic = nullptr;
  forms::TCheckBox *chkBxLogBandsBasic = nullptr, *chkBxVUBasicLogging = nullptr, *chkBxLogVUBasic = nullptr,
                   *chkBxStereoBasic = nullptr;
  forms::TBitBtn* bbtnSwitchAdvanced = nullptr;
  // "About".
  forms::TImage* Image1 = nullptr;
  forms::TLabel *Label40 = nullptr, *Label41 = nullptr;

  std::string EnteredText;

  // Show, OK and the modes.
  void FormShow(forms::TObject* sender);
  void bbtnOkClick(forms::TObject* sender);
  void bbtnSwitchAdvancedClick(forms::TObject* sender);
  void sbtnBasicModeClick(forms::TObject* sender);
  // The band layout editor.
  void cmBxBandLayoutChange(forms::TObject* sender);
  void cmBxNBandsChange(forms::TObject* sender);
  void ed9HExit(forms::TObject* sender);
  void ed9HEnter(forms::TObject* sender);
  void EnableBandEdits(int n);
  void ShowBandEdits();
  // The preset file.
  void sbtnSavePresetClick(forms::TObject* sender);
  void sbtnDeletePresetClick(forms::TObject* sender);
  // The option handlers.
  void sbtBrowseForDirClick(forms::TObject* sender);
  void rbtndBClick(forms::TObject* sender);
  void rbtnLinearClick(forms::TObject* sender);
  void rbtndBVUClick(forms::TObject* sender);
  void rbtnLinVUClick(forms::TObject* sender);
  void chkBxApplyFactorClick(forms::TObject* sender);
  void chkBxVUApplyFactorClick(forms::TObject* sender);
  void edFactorExit(forms::TObject* sender);
  void edVUFactorExit(forms::TObject* sender);
  void edFPSExit(forms::TObject* sender);
  void rgrpBandProcessingClick(forms::TObject* sender);
  void chkBxLogVUMouseUp(forms::TObject* sender, forms::TMouseButton button, forms::TShiftState shift, int x, int y);
  // The About page.
  void TabSheet6Show(forms::TObject* sender);
  void Label41Click(forms::TObject* sender);

 private:
  void bindControls();
};
