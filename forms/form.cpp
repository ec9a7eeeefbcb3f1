#include "forms/form.h"

#include <stdexcept>

#include "forms/backend.h"
#include "forms/page_control.h"
#include "forms/std_controls.h"

namespace forms {

const char kErrorCaption[] = "Error";

namespace {

// Every page control's active page, depth first: the pages that come into view with the form.
void showActivePages(TWinControl& parent) {
  for (TControl* c : parent.Controls()) {
    if (auto* pages = dynamic_cast<TPageControl*>(c); pages && pages->ActivePage()) pages->ActivePage()->DoShow();
    if (auto* w = dynamic_cast<TWinControl*>(c)) showActivePages(*w);
  }
}

TWinControl* firstFocusable(TWinControl& parent) {
  for (TControl* c : parent.Controls()) {
    auto* w = dynamic_cast<TWinControl*>(c);
    if (!w) continue;
    if (w->CanFocusNow()) return w;
    if (TWinControl* inner = firstFocusable(*w)) return inner;
  }
  return nullptr;
}

// Visible with every parent below the form: the form's own visibility does not count.
bool shownInForm(const TControl& control) {
  for (const TControl* c = &control; c->Parent(); c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

TWinControl* focusNear(const TControl& hidden) {
  for (TWinControl* p = hidden.Parent(); p; p = p->Parent()) {
    if (!shownInForm(*p)) continue;
    if (TWinControl* inner = firstFocusable(*p)) return inner;
    if (p->CanFocusNow()) return p;
  }
  return nullptr;
}

TBitBtn* cancelButton(TWinControl& parent) {
  for (TControl* c : parent.Controls()) {
    if (auto* b = dynamic_cast<TBitBtn*>(c); b && b->Cancel && b->Enabled() && b->Showing()) return b;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TBitBtn* inner = cancelButton(*w)) return inner;
  }
  return nullptr;
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner, nullptr) { SetVisible(false); }

TForm::~TForm() {
  // Controls and peers go before the form's own window.
  while (!Components().empty()) delete Components().back();
}

std::string TForm::ErrorText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
    return message + ".";
  return message;
}

void TForm::showError(const std::string& message) {
  MessageBoxA(Handle(), ErrorText(message).c_str(), kErrorCaption, MB_OK | MB_ICONERROR);
}

bool TForm::runShowingErrors(const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    showError(e.what());
  } catch (...) {
    showError("Unexpected error");
  }
  return false;
}

void TForm::Dispatch(const std::function<void()>& fn) {
  if (dispatchDepth_ > 0) {
    fn();
    return;
  }
  ++dispatchDepth_;
  runShowingErrors(fn);
  --dispatchDepth_;
}

void TForm::FocusControl(TWinControl* control) {
  if (control == active_ || (control && (control->Form() != this || !control->CanFocusNow()))) return;
  TWinControl* old = active_;
  if (old && old->OnExit) old->OnExit(old);
  active_ = control;
  Changed(Aspect::Focus);  // the system's focus follows the model's
  if (control && control->OnEnter) control->OnEnter(control);
}

bool TForm::UserMoveFocus(TWinControl* control) {
  if (runShowingErrors([&] { FocusControl(control); })) return true;
  Changed(Aspect::Focus);
  return false;
}

void TForm::ControlHidden() {
  if (!active_ || shownInForm(*active_)) return;
  TWinControl* hidden = active_;
  active_ = nullptr;
  FocusControl(focusNear(*hidden));
}

void TForm::SelectFirst() { FocusControl(firstFocusable(*this)); }

void TForm::Show() {
  backend::CreatePeers(*this);
  if (Visible()) return;
  ModalResult = mrNone;
  Dispatch([this] {
    if (OnShow) OnShow(this);
  });
  SetVisible(true);
  Dispatch([this] { showActivePages(*this); });
  Dispatch([this] { SelectFirst(); });
}

void TForm::Hide() { SetVisible(false); }

int TForm::ShowModal() {
  backend::CreatePeers(*this);
  std::vector<HWND> disabled = backend::DisableOtherWindows(*this);
  Show();
  backend::RunModalLoop(*this);
  for (HWND w : disabled) EnableWindow(w, TRUE);
  Hide();
  int result = ModalResult;
  ModalResult = mrNone;
  return result;
}

void TForm::UserPressEsc() {
  if (TBitBtn* cancel = cancelButton(*this)) Dispatch([cancel] { cancel->Press(); });
}

void TForm::UserCloseBox() { ModalResult = mrCancel; }

}  // namespace forms
