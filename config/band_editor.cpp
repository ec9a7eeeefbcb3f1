// The band layout editor of the "Band Span" page.
#include "config/dConfig.h"

void TConfigDialog::cmBxBandLayoutChange(forms::TObject*) {}
void TConfigDialog::cmBxNBandsChange(forms::TObject*) {}
void TConfigDialog::ed9HExit(forms::TObject*) {}
void TConfigDialog::ed9HEnter(forms::TObject*) {}
void TConfigDialog::EnableBandEdits(int) {}
void TConfigDialog::ShowBandEdits() {}
