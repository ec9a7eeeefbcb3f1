#include "tools/player/ui_driver.h"

#include "forms/forms.h"
#include "forms/headless.h"

namespace player {
namespace {

forms::TPageControl* firstPageControl(forms::TWinControl& parent) {
  for (forms::TControl* c : parent.Controls())
    if (auto* pages = dynamic_cast<forms::TPageControl*>(c)) return pages;
  return nullptr;
}

}  // namespace

// Natively the dialog is the headless toolkit's: the actions run as its modal driver.
void UiDriver::Arm(std::ostream& report) {
  report_ = &report;
  forms::headless_ui::SetModalDriver([this](forms::TForm& form) {
    for (; next_ < actions_.size() && form.ModalResult == forms::mrNone; ++next_) {
      const UiAction& a = actions_[next_];
      if (a.action == "select-page") {
        forms::TPageControl* pages = firstPageControl(form);
        auto tabs = pages ? pages->VisibleTabs() : std::vector<forms::TTabSheet*>{};
        bool there = a.number >= 0 && a.number < static_cast<long long>(tabs.size());
        if (there) pages->UserSelectTab(tabs[static_cast<std::size_t>(a.number)]);
        *report_ << "ui.select-page=" << (there ? std::to_string(a.number) : "none") << "\n";
      } else if (a.action == "screenshot") {
        *report_ << "ui.screenshot=unsupported\n";
      } else if (a.action == "esc") {
        form.UserPressEsc();
        *report_ << "ui.esc=pressed\n";
      } else if (a.action == "close") {
        form.UserCloseBox();
        *report_ << "ui.close=pressed\n";
      }
    }
  });
}

void UiDriver::Tick() {}

void UiDriver::Finish() {
  forms::headless_ui::SetModalDriver(nullptr);
  ReportEnd(true);
}

}  // namespace player
