/*
 * Runs the queued actions in one pass inside the toolkit's modal driver callback, with no timer.
 * Arm installs that callback and the message box handler, and Finish removes both. Run finds the
 * named component, checks that a user could reach it, and passes it to a helper that acts through
 * the User methods and returns what the control shows afterwards. Run dereferences shownForm, so
 * it may be called only while the callback has it set.
 */
#include "tools/player/ui_driver.h"

#include "forms/forms.h"
#include "forms/headless.h"

namespace player {
namespace {

using namespace forms;

TForm* shownForm = nullptr;  // the dialog, while its modal driver runs

TPageControl* firstPageControl(TWinControl& parent) {
  for (TControl* c : parent.Controls())
    if (auto* pages = dynamic_cast<TPageControl*>(c)) return pages;
  return nullptr;
}

// What keeps the user from acting on the control, or "" when nothing does.
std::string blocked(const TControl* c) {
  if (!c) return "none";
  if (!c->Showing()) return "hidden";
  // A control can be enabled itself and still be out of reach, so one disabled parent anywhere up
  // the chain is enough.
  for (const TControl* p = c; p; p = p->Parent())
    if (!p->Enabled()) return "disabled";
  return "";
}

int exactIndex(const TStrings& items, const std::string& text) {
  for (int i = 0; i < items.Count(); ++i)
    if (items[i] == text) return i;
  return -1;
}

bool offeredBy(UINT type, int id) {
  // The low four bits of the type hold the button set and higher bits the icon and other flags:
  // MB_YESNO with MB_ICONQUESTION is 0x24, and masking leaves 4, MB_YESNO.
  switch (type & 0xF) {
    case MB_OKCANCEL: return id == IDOK || id == IDCANCEL;
    case MB_YESNOCANCEL: return id == IDYES || id == IDNO || id == IDCANCEL;
    case MB_YESNO: return id == IDYES || id == IDNO;
    default: return id == IDOK;
  }
}

std::string selectPage(TForm& form, const UiAction& a) {
  auto* pages = a.control.empty() ? firstPageControl(form) : dynamic_cast<TPageControl*>(form.FindComponent(a.control));
  auto tabs = pages ? pages->VisibleTabs() : std::vector<TTabSheet*>{};
  TTabSheet* tab = nullptr;
  // A number of 0 or more picks by position among the visible tabs, and a negative one picks by
  // caption. If the second of three sheets is hidden, number 1 means the third.
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (a.number >= 0 ? static_cast<long long>(i) == a.number : tabs[i]->Caption() == a.text) tab = tabs[i];
  if (!tab || !blocked(pages).empty()) return "none";
  pages->UserSelectTab(tab);
  return a.number >= 0 ? std::to_string(a.number) : a.text;
}

// The click into the control comes first: when the control being left keeps the focus
// (its exit check refused), the keys go nowhere.
std::string type(TForm& form, TControl* c, const std::string& text) {
  auto* edit = dynamic_cast<TEdit*>(c);
  auto* combo = dynamic_cast<TComboBox*>(c);
  if (!edit && !(combo && combo->Style == TComboStyle::DropDown)) return "not-typable";
  auto* target = static_cast<TWinControl*>(c);
  target->UserFocus();
  if (form.ActiveControl() != target) return "refused";
  if (edit) edit->UserType(text);
  else combo->UserType(text);
  return c->Text();
}

std::string choose(TControl* c, const std::string& text) {
  if (auto* combo = dynamic_cast<TComboBox*>(c)) {
    int index = exactIndex(combo->Items, text);
    if (index < 0) return "none";
    combo->UserSelect(index);
    return combo->Text();
  }
  auto* group = dynamic_cast<TRadioGroup*>(c);
  int index = group ? exactIndex(group->Items, text) : -1;
  if (index < 0) return "none";
  // Focus moves first, as with a real click, so the control being left is dealt with before the
  // selection changes.
  group->UserFocus();
  group->UserSelect(index);
  return group->Items[group->ItemIndex()];
}

std::string tick(TControl* c, bool ticked) {
  auto* box = dynamic_cast<TCheckBox*>(c);
  if (!box) return "none";
  // A click toggles the box, so it is sent only when the state differs. The state is then read
  // again, so the report shows what the box really holds.
  if (box->Checked() != ticked) box->UserClick();
  return box->Checked() ? "1" : "0";
}

std::string focus(TForm& form, TControl* c) {
  // A control that cannot take the focus is left alone, and the report names whichever control has
  // it.
  if (auto* w = dynamic_cast<TWinControl*>(c)) w->UserFocus();
  return form.ActiveControl() ? form.ActiveControl()->Name() : "";
}

}  // namespace

void UiDriver::Run(const UiAction& a) {
  TForm& form = *shownForm;
  TControl* c = a.control.empty() ? nullptr : dynamic_cast<TControl*>(form.FindComponent(a.control));
  // Worked out for every action but consulted only further down: the branches before that test
  // need no named control, and selectPage checks its page control itself.
  std::string why = blocked(c);
  if (a.action == "select-page") {
    Report(a, selectPage(form, a));
  } else if (a.action == "screenshot") {
    Report(a, "unsupported");
  } else if (a.action == "esc") {
    form.UserPressEsc();
    Report(a, "pressed");
  } else if (a.action == "close") {
    form.UserCloseBox();
    Report(a, "pressed");
  } else if (a.action == "answer") {
    QueueAnswer(a);
  } else if (!why.empty()) {
    Report(a, why);
  } else if (a.action == "type") {
    Report(a, type(form, c, a.text));
  } else if (a.action == "choose") {
    Report(a, choose(c, a.text));
  } else if (a.action == "tick" || a.action == "untick") {
    Report(a, tick(c, a.action == "tick"));
  } else if (a.action == "focus") {
    Report(a, focus(form, c));
  } else if (a.action == "click") {
    c->UserClick();
    Report(a, "clicked");
  }
}

// Natively the dialog is the headless toolkit's: the actions run as its modal driver, and
// its message boxes are answered through the platform's hook.
void UiDriver::Arm(std::ostream& report) {
  report_ = &report;
  ::headless::SetMessageBoxHandler([this](const ::headless::MessageBoxCall& box) {
    // The handler answers while the action that raised the box is still running, so an answer has
    // to come earlier in the queue than that action.
    return AnswerBox([&box](int id) { return offeredBy(box.type, id); }, box.caption, box.text);
  });
  headless_ui::SetModalDriver([this](TForm& form) {
    // The loop stops as soon as an action sets ModalResult. If the second of three actions closes
    // the dialog, next_ is 2 and the third is left for ReportEnd to count and keep.
    shownForm = &form;
    while (next_ < actions_.size() && form.ModalResult == mrNone) Run(actions_[next_++]);
    if (form.ModalResult == mrNone) {
      ReportAutoClose();
      form.UserCloseBox();
    }
    shownForm = nullptr;
  });
}

void UiDriver::Tick() {}

void UiDriver::Finish() {
  // Both handlers capture this driver, so they must be gone before it is destroyed.
  headless_ui::SetModalDriver(nullptr);
  ::headless::SetMessageBoxHandler(nullptr);
  ReportEnd(true);
}

}  // namespace player
