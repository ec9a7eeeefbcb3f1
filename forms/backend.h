// What each back end (forms/*_win32.cpp, forms/*_headless.cpp) provides to the portable
// toolkit: peers for the controls of a form, the modal loop and painting on a control.
#pragma once

#include <vector>

#include "forms/form.h"

namespace forms::backend {

// Gives the form and each of its controls a peer (a window on Win32), once.
void CreatePeers(TForm& form);
// Disables the thread's other enabled top-level windows; returns them to enable again.
std::vector<HWND> DisableOtherWindows(TForm& form);
// Runs until the form's modal result is set.
void RunModalLoop(TForm& form);
// Paints the control's client area with a vertical gradient, once, straight onto its window.
void FillGradientV(TControl& control, TColor top, TColor bottom);

}  // namespace forms::backend
