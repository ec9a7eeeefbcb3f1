// The control kinds of the dialog with the rules each adds: a check box raises click on
// every change of state, from the user or from code, and nothing when set to the state
// it has; a radio button raises click when it becomes selected and clears the other radio
// buttons of its parent; a radio group raises click when its selection changes; a combo
// box set from code raises no change; a speed button never takes the focus.
#pragma once

#include "forms/control.h"
#include "forms/picture.h"

namespace forms {

enum class TAlignment { Left, Center };
enum class TCursor { Default, HandPoint };

// A label sizes itself to its text in its font, as the system measures it, unless it
// has a fixed size (AutoSize false); the headless back end measures nothing and keeps
// the bounds as laid out.
class TLabel : public TControl {
 public:
  using TControl::TControl;
  bool AutoSize = true;
  TAlignment Alignment = TAlignment::Left;
  bool WordWrap = false;
  bool Transparent = false;
  TCursor Cursor = TCursor::Default;
};

class TEdit : public TWinControl {
 public:
  using TWinControl::TWinControl;
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n) { maxLength_ = n; }
  // Typing replaces the whole text (cut to the maximum length) and raises change.
  void UserType(const std::string& text);
  TNotifyEvent OnChange;

 private:
  int maxLength_ = 0;
};

enum class TComboStyle { DropDown, DropDownList };

class TComboBox : public TWinControl {
 public:
  TComboBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent), Items(this) {}
  TStrings Items;
  TComboStyle Style = TComboStyle::DropDown;
  bool AutoComplete = false;
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n) { maxLength_ = n; }
  int ItemIndex() const { return itemIndex_; }
  // From code: no change event. An index outside the list selects nothing; selecting
  // nothing clears the text, selecting an entry shows it.
  void SetItemIndex(int index);
  void SetText(const std::string& text) override;
  // The user picks entry index from the list: the change event follows.
  void UserSelect(int index);
  // The user types into the box: the text (cut to the maximum length) with no entry
  // selected, then the change event. A drop-down list cannot be typed into.
  void UserType(const std::string& text);
  TNotifyEvent OnChange;

 private:
  int itemIndex_ = -1;
  int maxLength_ = 0;
};

class TCheckBox : public TWinControl {
 public:
  using TWinControl::TWinControl;
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void UserPress() override { SetChecked(!checked_); }

 private:
  bool checked_ = false;
};

class TRadioButton : public TWinControl {
 public:
  using TWinControl::TWinControl;
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void UserPress() override { SetChecked(true); }

 private:
  bool checked_ = false;
};

class TGroupBox : public TWinControl {
 public:
  using TWinControl::TWinControl;
  bool CanTakeFocus() const override { return false; }
};

class TRadioGroup : public TGroupBox {
 public:
  TRadioGroup(TComponent* owner, TWinControl* parent) : TGroupBox(owner, parent), Items(this) {}
  bool CanTakeFocus() const override { return true; }  // through its items
  TStrings Items;
  int Columns = 1;
  int ItemIndex() const { return itemIndex_; }
  // Beyond the last entry selects the last, below -1 selects none; a change raises click.
  void SetItemIndex(int index);
  void UserSelect(int index);

 private:
  int itemIndex_ = -1;
};

class TPanel : public TWinControl {
 public:
  using TWinControl::TWinControl;
  bool CanTakeFocus() const override { return false; }
};

// A button that may end the modal loop: a click sets the form's modal result, then runs
// the click handler, so an error in the handler still closes the form.
class TBitBtn : public TWinControl {
 public:
  using TWinControl::TWinControl;
  int ModalResult = 0;
  bool Cancel = false;   // Esc presses it
  bool Default = false;  // Enter presses it
  // Pressed from the keyboard (Esc, an accelerator): the click without a move of the focus.
  void Press() { Dispatch(*this, [this] { Click(); }); }

 protected:
  void Click() override;
  // The cancel button is pressed also when the control left keeps the focus.
  void PressUnfocused() override {
    if (Cancel) Click();
  }
};

class TSpeedButton : public TControl {
 public:
  using TControl::TControl;
  // A strip of NumGlyphs square images: normal, then disabled.
  const TPicture& Glyph() const { return glyph_; }
  void SetGlyph(const TPicture& glyph, int numGlyphs);
  int NumGlyphs() const { return numGlyphs_; }
  // The image for the current state: the disabled one when there is one and it applies.
  TPicture ShownGlyph() const;

 private:
  TPicture glyph_;
  int numGlyphs_ = 1;
};

class TImage : public TControl {
 public:
  using TControl::TControl;
  bool Proportional = true;
  const TPicture& Picture() const { return picture_; }
  void SetPicture(const TPicture& picture);
  // What the control shows: the picture fitted into its box (Proportional), and where.
  TRect ShownRect() const;
  TPicture ShownPicture() const;

 private:
  TPicture picture_;
};

}  // namespace forms
