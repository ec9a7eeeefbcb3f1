// The headless back end's side for tests: no windows but the form's own (so that message
// boxes have an owner), a modal loop that hands the form to a driver which acts as the
// user through the portable User* calls, and a record of what was painted.
#pragma once

#include <functional>
#include <vector>

#include "forms/form.h"

namespace forms::headless_ui {

// Runs inside ShowModal once the form shows. A driver that leaves without a modal result
// set closes the form with its close box.
void SetModalDriver(std::function<void(TForm&)> driver);

// The user's answers to the next message boxes, in order (IDYES, IDNO, ...); once they
// are used up every box is answered IDOK. Each box's text stays readable through
// ::headless::MessageBoxes().
void AnswerMessageBoxes(std::vector<int> answers);

struct GradientFill {
  TControl* control;
  TRect rect;
  TColor top, bottom;
};
const std::vector<GradientFill>& GradientFills();
void ClearGradientFills();

}  // namespace forms::headless_ui
