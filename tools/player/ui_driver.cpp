/*
 * Keeps the report lines, the queue of message box answers and the closing summary, whichever way
 * the dialog is driven. QueueAnswer adds button ids at the back and AnswerBox takes one from the
 * front for each box, so answers must be queued in the order the boxes appear.
 */
#include "tools/player/ui_driver.h"

#include "platform/platform.h"

namespace player {
namespace {

struct Answer {
  const char* name;
  int id;
};
const Answer kAnswers[] = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};

const char* answerName(int id) {
  for (const Answer& a : kAnswers)
    if (a.id == id) return a.name;
  return "?";
}

// A report line holds the box's line breaks as \n and \r.
std::string oneLine(const std::string& text) {
  std::string line;
  for (char c : text) line += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
  return line;
}

}  // namespace

void UiDriver::Report(const UiAction& action, const std::string& result) {
  *report_ << "ui." << action.action << "=" << (action.control.empty() ? "" : action.control + ":") << result << "\n";
}

void UiDriver::ReportAutoClose() { *report_ << "ui.auto-close=1\n"; }

void UiDriver::QueueAnswer(const UiAction& action) {
  for (const Answer& a : kAnswers)
    if (action.text == a.name) answers_.push_back(a.id);
  Report(action, action.text);
}

int UiDriver::AnswerBox(const std::function<bool(int)>& offers, const std::string& caption, const std::string& text) {
  int answer = 0;
  // A queued answer is used up even when the box lacks that button: with yes queued and a box
  // offering OK and Cancel, yes is dropped and the loop below picks IDOK.
  if (!answers_.empty()) {
    answer = offers(answers_.front()) ? answers_.front() : 0;
    answers_.pop_front();
  }
  for (int id : {IDOK, IDNO, IDCANCEL})
    if (!answer && offers(id)) answer = id;
  if (report_) *report_ << "ui.box=" << answerName(answer) << "|" << oneLine(caption) << "|" << oneLine(text) << "\n";
  return answer ? answer : IDOK;
}

void UiDriver::ReportEnd(bool dialogGone) {
  if (!report_) return;
  *report_ << "ui.dialog=" << (dialogGone ? "gone" : "open") << "\n";
  if (next_ < actions_.size()) *report_ << "ui.left=" << actions_.size() - next_ << "\n";
  if (!answers_.empty()) *report_ << "ui.answers-left=" << answers_.size() << "\n";
  // Actions that ran are dropped and the rest kept: with five queued and three run, two wait for
  // the next Config.
  actions_.erase(actions_.begin(), actions_.begin() + static_cast<long>(next_));
  next_ = 0;
  answers_.clear();
  report_ = nullptr;
}

}  // namespace player
