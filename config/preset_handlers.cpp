// The preset buttons of the "Band Span" page.
#include "config/dConfig.h"

void TConfigDialog::sbtnSavePresetClick(forms::TObject*) {}
void TConfigDialog::sbtnDeletePresetClick(forms::TObject*) {}
