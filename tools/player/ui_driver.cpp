#include "tools/player/ui_driver.h"

namespace player {

void UiDriver::ReportEnd(bool dialogGone) {
  if (!report_) return;
  *report_ << "ui.dialog=" << (dialogGone ? "gone" : "open") << "\n";
  if (next_ < actions_.size()) *report_ << "ui.left=" << actions_.size() - next_ << "\n";
  actions_.erase(actions_.begin(), actions_.begin() + static_cast<long>(next_));
  next_ = 0;
  report_ = nullptr;
}

}  // namespace player
