// Acts as the user on the configuration dialog while Config runs it modally. The scenario
// queues the actions ("ui" steps) before "config"; they run one at a time, one every
// tick of a timer on the player's thread, so the dialog's own modal loop carries them.
// Controls are found by their component name, letter case ignored:
//
//   ui select-page N | CAPTION    click a tab of the dialog's page control (N: 0 first of the tabs shown)
//   ui select-page NAME CAPTION   click a tab of the page control NAME ("pgCtrlBands" "High bands")
//   ui type NAME TEXT             click into the edit or editable combo NAME, select all, type TEXT
//   ui focus NAME                 click into NAME: the focus leaves the control that had it
//   ui click NAME                 a mouse click on a button, speed button, check box or radio button
//   ui tick NAME | ui untick NAME click the check box NAME unless it is already in that state
//   ui choose NAME TEXT           pick the entry TEXT of the combo box or radio group NAME
//   ui answer yes|no|ok|cancel    the answer to the next message box (queued before the action)
//   ui screenshot PATH            the dialog's client area as it shows on the screen, as a PNG
//   ui esc | ui close             press Esc, or the caption's close box
//
// Each action reports one line "ui.ACTION=NAME:RESULT", RESULT being what the control
// shows afterwards (the edit's text, the box's state 0 or 1, the combo's text, the item
// picked, the focused control's name) or why nothing was done: none (no such control or entry), hidden,
// disabled, refused (a type whose click left the focus where it was, the control being
// left having refused it in its exit check). Each message box reports "ui.box=ANSWER|CAPTION|TEXT" (line breaks as \n, \r)
// when it is answered; a box with no answer queued gets the first of OK, No and Cancel
// that it offers. After Config, "ui.dialog=gone" or "open". A dialog left open with
// nothing to do is closed ("ui.auto-close=1"), so that a scenario without ui steps can
// still run config.
#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace player {

struct UiAction {
  std::string action;
  std::string control;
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
  void Report(const UiAction& action, const std::string& result);
  // A dialog still open with nothing left to do is closed with its close box.
  void ReportAutoClose();
  void QueueAnswer(const UiAction& action);
  // The answer for a box that offers the buttons for which offers() holds, reported
  // with its caption and text.
  int AnswerBox(const std::function<bool(int)>& offers, const std::string& caption, const std::string& text);
  // The closing lines of one Config, and the actions left for the next one.
  void ReportEnd(bool dialogGone);

  std::vector<UiAction> actions_;
  std::size_t next_ = 0;
  std::deque<int> answers_;
  std::ostream* report_ = nullptr;
  int idleTicks_ = 0;
  bool running_ = false;
};

}  // namespace player
