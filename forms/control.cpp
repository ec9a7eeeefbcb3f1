#include "forms/control.h"

#include <algorithm>

#include "forms/form.h"

namespace forms {

void TStrings::Add(const std::string& text) {
  items_.push_back(text);
  changed();
}

void TStrings::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  changed();
}

void TStrings::Clear() {
  items_.clear();
  changed();
}

void TStrings::Assign(const std::vector<std::string>& items) {
  items_ = items;
  changed();
}

int TStrings::IndexOf(const std::string& text) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(items_[static_cast<std::size_t>(i)], text)) return i;
  return -1;
}

void TStrings::changed() {
  if (control_) control_->Changed(Aspect::Items);
}

TControl::TControl(TComponent* owner, TWinControl* parent) : TComponent(owner), parent_(parent) {
  if (parent_) {
    parent_->controls_.push_back(this);
    font_ = parent_->font_;
  }
}

TControl::~TControl() {
  if (TForm* form = Form()) form->ForgetControl(this);
  peer_.reset();
  if (parent_) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

TForm* TControl::Form() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::Changed(Aspect aspect) {
  if (peer_) peer_->Sync(aspect);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, width, height};
  Changed(Aspect::Bounds);
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed(Aspect::Text);
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  Changed(Aspect::Hint);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(Aspect::Enabled);
}

void TControl::SetVisible(bool visible) {
  SetVisibleOnly(visible);
  if (TForm* form = Form(); form && form != this && !visible) form->ControlHidden();
}

void TControl::SetVisibleOnly(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(Aspect::Visible);
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  Changed(Aspect::Font);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  Changed(Aspect::Color);
}

void TControl::Click() { RaiseClick(); }

void TControl::RaiseClick() {
  if (OnClick) OnClick(this);
}

void TControl::UserClick() {
  if (!enabled_ || !Showing()) return;
  UserPressKey();
  UserMouseUp();
}

void TControl::UserPressKey() {
  if (!enabled_ || !Showing()) return;
  Dispatch(*this, [this] {
    TForm* form = CanTakeFocus() ? Form() : nullptr;
    if (form && !form->UserMoveFocus(static_cast<TWinControl*>(this)))
      PressUnfocused();
    else
      UserPress();
  });
}

void TControl::UserPressUnfocused() {
  if (enabled_ && Showing()) Dispatch(*this, [this] { PressUnfocused(); });
}

void TControl::UserMouseUp() {
  if (OnMouseUp) Dispatch(*this, [this] { OnMouseUp(this, mbLeft, 0, bounds_.Width / 2, bounds_.Height / 2); });
}

bool TWinControl::CanFocusNow() const {
  if (!CanTakeFocus() || !Showing()) return false;
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Enabled()) return false;
  return true;
}

bool TWinControl::UserFocus() {
  bool moved = true;
  if (TForm* form = Form()) form->Dispatch([this, form, &moved] { moved = form->UserMoveFocus(this); });
  return moved;
}

void Dispatch(TControl& control, const std::function<void()>& fn) {
  if (TForm* form = control.Form()) {
    form->Dispatch(fn);
    return;
  }
  try {
    fn();
  } catch (...) {
  }
}

}  // namespace forms
