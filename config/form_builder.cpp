/*
 * Builds a form from a flat list of control specs in two passes. The first pass creates each
 * control under a parent that already exists, names it and sets its geometry, text and state. The
 * second looks the controls up again by name and attaches their events, after which the form gets
 * its own show event. An inconsistency found on the way raises std::logic_error and leaves the
 * form partly built.
 */
#include "config/form_builder.h"

#include <stdexcept>

#include "config/glyphs.h"
#include "config/logo.h"

namespace {

using namespace forms;

// The form is passed as the owner whatever the parent is, which lets BuildForm find nested
// controls through the form. The parent only decides where the control sits.
forms::TControl* create(const ControlSpec& s, TForm& form, TWinControl* parent) {
  switch (s.kind) {
    case ControlKind::Label: return new TLabel(&form, parent);
    case ControlKind::Edit: return new TEdit(&form, parent);
    case ControlKind::ComboBox:
    case ControlKind::ComboList: return new TComboBox(&form, parent);
    case ControlKind::CheckBox: return new TCheckBox(&form, parent);
    case ControlKind::RadioButton: return new TRadioButton(&form, parent);
    case ControlKind::RadioGroup: return new TRadioGroup(&form, parent);
    case ControlKind::GroupBox: return new TGroupBox(&form, parent);
    case ControlKind::SpeedButton: return new TSpeedButton(&form, parent);
    case ControlKind::BitBtn: return new TBitBtn(&form, parent);
    case ControlKind::Image: return new TImage(&form, parent);
    case ControlKind::Panel: return new TPanel(&form, parent);
    case ControlKind::PageControl: return new TPageControl(&form, parent);
    case ControlKind::TabSheet:
      // A page needs its parent as a TPageControl, not just as a window control, so any other
      // parent is rejected here.
      if (auto* pages = dynamic_cast<TPageControl*>(parent)) return new TTabSheet(&form, pages);
      throw std::logic_error("page " + s.name + " is not on a page control");
  }
  // Reached only by a kind that has no case above; a new kind needs one there.
  throw std::logic_error("unknown kind of " + s.name);
}

// The state that only some kinds have; set before the handlers are bound, so that
// laying out raises no event.
void applyState(const ControlSpec& s, TControl* c) {
  // At most one branch runs for a control. The casts test the created object rather than the
  // spec's kind, so both combo kinds share a branch.
  if (auto* label = dynamic_cast<TLabel*>(c)) {
    label->AutoSize = !s.fixedSize;
    label->WordWrap = s.wordWrap;
    label->Transparent = s.transparent;
    label->Alignment = s.centred ? TAlignment::Center : TAlignment::Left;
    label->Cursor = s.handCursor ? TCursor::HandPoint : TCursor::Default;
  } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
    // Both combo kinds are created as the same class; only this style tells a pick list from a
    // combo with an editable text.
    combo->Style = s.kind == ControlKind::ComboList ? TComboStyle::DropDownList : TComboStyle::DropDown;
    combo->Items.Assign(s.items);
    combo->SetMaxLength(s.maxLength);
    // The items must be in place first, since the state is an index into them: 9 in a list of "1"
    // to "20" selects "10". With -1 no item is chosen and the spec's text is shown instead.
    combo->SetItemIndex(s.state);
    if (s.state < 0) combo->SetText(s.text);
  } else if (auto* group = dynamic_cast<TRadioGroup*>(c)) {
    group->Items.Assign(s.items);
    group->Columns = s.columns;
    group->SetItemIndex(s.state);
  } else if (auto* box = dynamic_cast<TCheckBox*>(c)) {
    box->SetChecked(s.state != 0);
  } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
    radio->SetChecked(s.state != 0);
  } else if (auto* button = dynamic_cast<TBitBtn*>(c)) {
    button->ModalResult = s.modalResult;
    button->Cancel = s.cancel;
  } else if (auto* speed = dynamic_cast<TSpeedButton*>(c)) {
    GlyphStrip strip = SpeedButtonGlyph(s.glyph);
    speed->SetGlyph(strip.picture, strip.count);
  } else if (auto* image = dynamic_cast<TImage*>(c)) {
    // The image branch reads no picture from the spec: each image of a layout gets the logo.
    image->SetPicture(LogoPicture());
  } else if (auto* pages = dynamic_cast<TPageControl*>(c)) {
    pages->FlatButtons = s.flatTabs;
  }
}

void bind(const ControlSpec& s, TControl* c, const HandlerResolver& resolve) {
  // An empty name means that the event is unused and gives an empty handler; a name that cannot be
  // resolved is an error.
  auto notify = [&](const std::string& name) {
    TNotifyEvent handler = name.empty() ? nullptr : resolve.notify(name);
    if (!name.empty() && !handler) throw std::logic_error("no handler named " + name + " for " + s.name);
    return handler;
  };
  c->OnClick = notify(s.onClick);
  // The resolver is asked only when a name is given; the assignment inside the condition stores
  // the handler and tests it in one step.
  if (!s.onMouseUp.empty() && !(c->OnMouseUp = resolve.mouse(s.onMouseUp)))
    throw std::logic_error("no handler named " + s.onMouseUp + " for " + s.name);
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    w->OnEnter = notify(s.onEnter);
    w->OnExit = notify(s.onExit);
  }
  if (auto* edit = dynamic_cast<TEdit*>(c)) edit->OnChange = notify(s.onChange);
  if (auto* combo = dynamic_cast<TComboBox*>(c)) combo->OnChange = notify(s.onChange);
  if (auto* page = dynamic_cast<TTabSheet*>(c)) page->OnShow = notify(s.onShow);
  // Without these two checks, a change or show handler given to a control of the wrong kind would
  // be dropped without a word.
  bool bindable = dynamic_cast<TEdit*>(c) || dynamic_cast<TComboBox*>(c);
  if (!s.onChange.empty() && !bindable) throw std::logic_error(s.name + " has no change event");
  if (!s.onShow.empty() && !dynamic_cast<TTabSheet*>(c)) throw std::logic_error(s.name + " has no show event");
}

}  // namespace

void BuildForm(TForm& form, const FormSpec& spec, const std::vector<ControlSpec>& layout, const HandlerResolver& resolve) {
  // The name is set from the spec because top-level entries of the layout refer to the form by it.
  form.SetName(spec.name);
  form.SetCaption(spec.caption);
  form.SetBounds(spec.left, spec.top, spec.clientWidth, spec.clientHeight);
  form.ClientWidth = spec.clientWidth;
  form.ClientHeight = spec.clientHeight;
  for (const ControlSpec& s : layout) {
    // The form is recognised by comparing names; other parents are looked up among the controls
    // created so far. A parent must therefore precede its children in the layout, or the build
    // stops here.
    auto* parent = s.parent == spec.name ? &form : dynamic_cast<TWinControl*>(form.FindComponent(s.parent));
    if (!parent) throw std::logic_error("no parent " + s.parent + " for " + s.name);
    TControl* c = create(s, form, parent);
    c->SetName(s.name);
    // A page's own position and size in the spec are ignored. A page control of 392 by 273 gives
    // pages of 384 by 245, and the inner one of 376 by 174 gives 368 by 146.
    if (s.kind == ControlKind::TabSheet)  // pages fill the page control below its tab row
      c->SetBounds(4, 24, parent->Bounds().Width - 8, parent->Bounds().Height - 28);
    else
      c->SetBounds(s.x, s.y, s.width, s.height);
    if (s.font) c->SetFont(*s.font);
    // Combos are left out because applyState decides between a selected item and the spec's text.
    if (s.kind != ControlKind::ComboBox && s.kind != ControlKind::ComboList) c->SetText(s.text);
    c->SetHint(s.hint);
    c->SetEnabled(s.enabled);
    applyState(s, c);
  }
  // Binding waits until all controls have their state. The lookup is by name and its result is
  // used without a null test, so control names have to be unique within a layout.
  for (const ControlSpec& s : layout) bind(s, static_cast<TControl*>(form.FindComponent(s.name)), resolve);
  // The form has no ControlSpec, so its show event bypasses bind and needs its own test.
  form.OnShow = resolve.notify(spec.onShow);
  if (!form.OnShow) throw std::logic_error("no handler named " + spec.onShow + " for the form");
}
