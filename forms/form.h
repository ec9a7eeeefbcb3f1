// TForm: a top-level window with its controls, the focus, the modal loop and the event
// dispatch. ShowModal shows the form, raises its show event and returns the modal result
// that a button or the close box set; the form's other top-level windows of the thread
// are disabled meanwhile. An error raised in a handler ends that handler and is shown in
// a message box owned by the form, which then goes on.
#pragma once

#include "forms/control.h"

namespace forms {

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;
  bool CanTakeFocus() const override { return false; }

  int ClientWidth = 0, ClientHeight = 0;
  int ModalResult = mrNone;
  TNotifyEvent OnShow;

  int ShowModal();
  // Shows the form without a modal loop (tests act on it directly).
  void Show();
  void Hide();

  TWinControl* ActiveControl() const { return active_; }
  // Moves the focus: exit of the control that had it, then enter of the new one.
  void FocusControl(TWinControl* control);
  // Moves the focus as the user does. An error raised on the way (the exit handler of the
  // control left raised, and that control keeps the focus) is shown, the system's focus
  // follows the model's again, and false comes back.
  bool UserMoveFocus(TWinControl* control);
  // A control that holds the focus and no longer shows within the form gives it up
  // without its exit event, so that nothing typed there is checked or stored; the first
  // control that takes the focus in the nearest part of the form still shown gets it.
  void ControlHidden();
  // Where the focus goes when the form shows: the first control in creation order that takes it.
  void SelectFirst();
  // A control that goes takes the focus with it.
  void ForgetControl(const TControl* control) {
    if (active_ == control) active_ = nullptr;
  }

  // Runs one user action; see Dispatch in control.h. Nested calls run inside the outer one.
  void Dispatch(const std::function<void()>& fn);
  static std::string ErrorText(const std::string& message);
  void UserPressEsc();
  void UserCloseBox();

 private:
  void showError(const std::string& message);
  bool runShowingErrors(const std::function<void()>& fn);
  TWinControl* active_ = nullptr;
  int dispatchDepth_ = 0;
};

// The caption of the message box that reports an error raised in a handler.
extern const char kErrorCaption[];

}  // namespace forms
