// The dialog's show, its OK and the switches between the basic and the advanced mode.
#include "config/dConfig.h"

void TConfigDialog::FormShow(forms::TObject*) {}
void TConfigDialog::bbtnOkClick(forms::TObject*) {}
void TConfigDialog::bbtnSwitchAdvancedClick(forms::TObject*) {}
void TConfigDialog::sbtnBasicModeClick(forms::TObject*) {}
