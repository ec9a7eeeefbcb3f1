// Acts as the user on the configuration dialog while Config runs it modally. The scenario
// queues the actions ("ui" steps) before "config"; they run one at a time, one every
// tick of a timer on the player's thread, so the dialog's own modal loop carries them:
//
//   ui select-page N     click the N-th tab of the dialog's page control (0 first)
//   ui screenshot PATH   the dialog's client area as it shows on the screen, as a PNG
//   ui esc | ui close    press Esc, or the caption's close box
//
// Each action reports one line "ui.ACTION=..."; after Config, "ui.dialog=gone" or "open".
// A dialog left open with nothing to do is closed ("ui.auto-close=1"), so that a scenario
// without ui steps can still run config.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace player {

struct UiAction {
  std::string action;
  std::string text;
  long long number = 0;
};

class UiDriver {
 public:
  void Queue(const UiAction& action) { actions_.push_back(action); }
  // Before Config: the actions start once the dialog shows.
  void Arm(std::ostream& report);
  // After Config: stops the actions and reports whether the dialog is gone.
  void Finish();
  // One tick of the timer: the next action, once the dialog is up.
  void Tick();

 private:
  void Run(const UiAction& action);
  // The closing lines of one Config, and the actions left for the next one.
  void ReportEnd(bool dialogGone);

  std::vector<UiAction> actions_;
  std::size_t next_ = 0;
  std::ostream* report_ = nullptr;
  int idleTicks_ = 0;
};

}  // namespace player
