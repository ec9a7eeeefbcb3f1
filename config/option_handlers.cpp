// The handlers of the option pages: output directory, scales, normalisation, factor and
// rate checks, the band-processing description and the VU logging boxes.
#include "config/dConfig.h"

void TConfigDialog::sbtBrowseForDirClick(forms::TObject*) {}
void TConfigDialog::rbtndBClick(forms::TObject*) {}
void TConfigDialog::rbtnLinearClick(forms::TObject*) {}
void TConfigDialog::rbtndBVUClick(forms::TObject*) {}
void TConfigDialog::rbtnLinVUClick(forms::TObject*) {}
void TConfigDialog::chkBxApplyFactorClick(forms::TObject*) {}
void TConfigDialog::chkBxVUApplyFactorClick(forms::TObject*) {}
void TConfigDialog::edFactorExit(forms::TObject*) {}
void TConfigDialog::edVUFactorExit(forms::TObject*) {}
void TConfigDialog::edFPSExit(forms::TObject*) {}
void TConfigDialog::rgrpBandProcessingClick(forms::TObject*) {}
void TConfigDialog::chkBxLogVUMouseUp(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {}
