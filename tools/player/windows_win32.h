// The player's windows as a user sees them, for the parts of the test player that act on
// the plug-in's windows (the ui driver, the box watch): class names, texts, and the message
// boxes shown on the player's thread. A box is answered once: the mark sits on the box's
// own window, so a later box that gets the same handle is still seen.
#pragma once

#include <string>

#include "platform/platform.h"

namespace player {

std::string ClassOf(HWND window);
std::string TextOf(HWND window);

struct ShownBox {
  HWND window = nullptr;
  std::string caption;
  std::string text;
  HWND firstButton = nullptr;
};

// The first message box on this thread not yet answered; false when none shows.
bool FindUnansweredBox(ShownBox* box);
// Whether the box shows a button with the command id.
bool BoxOffers(HWND box, int id);
// Marks the box answered and presses the button (none: the box is only marked).
void PressBoxButton(HWND box, HWND button);

}  // namespace player
