#include "forms/std_controls.h"

#include "forms/form.h"

namespace forms {

void TEdit::UserType(const std::string& text) {
  if (!Enabled()) return;
  Dispatch(*this, [&] {
    std::string typed = maxLength_ > 0 ? text.substr(0, static_cast<std::size_t>(maxLength_)) : text;
    if (typed == Text()) return;
    TControl::SetText(typed);
    if (OnChange) OnChange(this);
  });
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= Items.Count()) index = -1;
  itemIndex_ = index;
  TControl::SetText(index < 0 ? std::string() : Items[index]);
  Changed(Aspect::ItemIndex);
}

// A text that is not the selected entry's leaves no entry selected.
void TComboBox::SetText(const std::string& text) {
  if (Style == TComboStyle::DropDownList) {
    int match = Items.IndexOf(text);
    SetItemIndex(match >= 0 && Items[match] == text ? match : -1);
    return;
  }
  if (itemIndex_ >= 0 && Items[itemIndex_] != text) itemIndex_ = -1;
  TControl::SetText(text);
  Changed(Aspect::ItemIndex);
}

void TComboBox::UserSelect(int index) {
  if (!Enabled() || index < 0 || index >= Items.Count()) return;
  Dispatch(*this, [&] {
    if (TForm* form = Form()) form->FocusControl(this);
    SetItemIndex(index);
    if (OnChange) OnChange(this);
  });
}

void TComboBox::UserType(const std::string& text) {
  if (!Enabled() || Style == TComboStyle::DropDownList) return;
  Dispatch(*this, [&] {
    if (TForm* form = Form()) form->FocusControl(this);
    itemIndex_ = -1;
    TControl::SetText(maxLength_ > 0 ? text.substr(0, static_cast<std::size_t>(maxLength_)) : text);
    Changed(Aspect::ItemIndex);
    if (OnChange) OnChange(this);
  });
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(Aspect::Checked);
  RaiseClick();
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(Aspect::Checked);
  if (!checked) return;
  for (TControl* sibling : Parent() ? Parent()->Controls() : std::vector<TControl*>{})
    if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this) radio->SetChecked(false);
  RaiseClick();
}

void TRadioGroup::SetItemIndex(int index) {
  index = index < -1 ? -1 : index >= Items.Count() ? Items.Count() - 1 : index;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Changed(Aspect::ItemIndex);
  RaiseClick();
}

void TRadioGroup::UserSelect(int index) {
  if (!Enabled() || index < 0 || index >= Items.Count()) return;
  Dispatch(*this, [&] { SetItemIndex(index); });
}

void TBitBtn::Click() {
  if (ModalResult != mrNone)
    if (TForm* form = Form()) form->ModalResult = ModalResult;
  RaiseClick();
}

void TSpeedButton::SetGlyph(const TPicture& glyph, int numGlyphs) {
  glyph_ = glyph;
  numGlyphs_ = numGlyphs < 1 ? 1 : numGlyphs;
  Changed(Aspect::Picture);
}

TPicture TSpeedButton::ShownGlyph() const {
  int index = !Enabled() && numGlyphs_ > 1 ? 1 : 0;
  return StripImage(glyph_, index, numGlyphs_);
}

void TImage::SetPicture(const TPicture& picture) {
  picture_ = picture;
  Changed(Aspect::Picture);
}

TRect TImage::ShownRect() const {
  if (!Proportional) return {0, 0, picture_.Width, picture_.Height};
  return FitInto(picture_.Width, picture_.Height, Bounds().Width, Bounds().Height);
}

TPicture TImage::ShownPicture() const {
  TRect r = ShownRect();
  return r.Width == picture_.Width && r.Height == picture_.Height ? picture_ : Scaled(picture_, r.Width, r.Height);
}

}  // namespace forms
