// TControl and TWinControl: the state every control shares (parent, bounds, text, hint,
// enabled, visible, font, colour) and its events. The state lives here, once; a back end
// attaches a Peer to each control and is told of every change through Peer::Sync, and
// it reports what the user did through the User* calls, which apply the event rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/component.h"
#include "platform/platform.h"

namespace forms {

// Colours as the class library writes them: an RGB value 0x00BBGGRR, or a system colour
// with the top byte 0xFF and the system colour's index below.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindowText = 0xFF000008;
constexpr bool IsSystemColor(TColor c) { return (c >> 24) == 0xFF; }

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

struct TFont {
  std::string Name = "Tahoma";
  int Height = 11;  // character height in pixels
  TColor Color = clWindowText;
  unsigned Style = 0;
  bool operator==(const TFont& o) const {
    return Name == o.Name && Height == o.Height && Color == o.Color && Style == o.Style;
  }
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TShiftState = unsigned;
using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton, TShiftState, int x, int y)>;

enum class Aspect { Text, Hint, Enabled, Visible, Bounds, Font, Color, Checked, Items, ItemIndex, Tabs, Picture, Focus };

class TControl;
class TWinControl;
class TForm;

class Peer {
 public:
  virtual ~Peer() = default;
  virtual void Sync(Aspect aspect) = 0;
  // The control's window, where the back end has one.
  virtual HWND Handle() const { return nullptr; }
};

// A list of texts; a change tells its control, which tells its peer.
class TStrings {
 public:
  explicit TStrings(TControl* control) : control_(control) {}
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
  void Add(const std::string& text);
  void Delete(int index);
  void Clear();
  void Assign(const std::vector<std::string>& items);
  // The first entry equal to text with letter case ignored, -1 without one.
  int IndexOf(const std::string& text) const;

 private:
  void changed();
  TControl* control_;
  std::vector<std::string> items_;
};

struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TControl : public TComponent {
 public:
  TControl(TComponent* owner, TWinControl* parent);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  TForm* Form() const;
  const TRect& Bounds() const { return bounds_; }
  void SetBounds(int left, int top, int width, int height);
  // Where the system put the control (a page within its page control): no sync back.
  void SetBoundsSilently(int left, int top, int width, int height) { bounds_ = {left, top, width, height}; }

  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& text) { SetText(text); }
  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& text);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Visible together with every parent up to the form.
  bool Showing() const;
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  TNotifyEvent OnClick;
  TMouseEvent OnMouseUp;

  // A mouse click as the user makes it: UserPressKey, then the release of the button.
  void UserClick();
  // A press that is no mouse click (the space bar, or the system's own notification of a
  // click): the focus moves first where the control takes it, then the control's click.
  // When the control left keeps the focus (its exit handler raised), the press is lost,
  // but for the cancel button: nothing keeps the user from cancelling.
  void UserPressKey();
  // The system's notification of a click whose move of the focus UserFocus refused: only
  // what a press does without the focus, once, with no second try to move it.
  void UserPressUnfocused();
  void UserMouseUp();

  virtual bool CanTakeFocus() const { return false; }
  Peer* GetPeer() const { return peer_.get(); }
  HWND Handle() const { return peer_ ? peer_->Handle() : nullptr; }
  void AttachPeer(std::unique_ptr<Peer> peer) { peer_ = std::move(peer); }
  void Changed(Aspect aspect);

 protected:
  virtual void Click();
  // The part of a user's click that belongs to the kind of control.
  virtual void UserPress() { Click(); }
  // What a press does when the focus could not move to the control: nothing.
  virtual void PressUnfocused() {}
  void RaiseClick();
  void SetTextSilently(const std::string& text) { text_ = text; }
  // The visibility alone: where the focus goes is the caller's concern.
  void SetVisibleOnly(bool visible);

 private:
  TWinControl* parent_;
  TRect bounds_;
  std::string text_, hint_;
  bool enabled_ = true, visible_ = true;
  TFont font_;
  TColor color_ = clBtnFace;
  std::unique_ptr<Peer> peer_;
};

class TWinControl : public TControl {
 public:
  TWinControl(TComponent* owner, TWinControl* parent) : TControl(owner, parent) {}
  const std::vector<TControl*>& Controls() const { return controls_; }
  bool CanTakeFocus() const override { return true; }
  // Enabled, showing, and on an enabled parent.
  bool CanFocusNow() const;
  // The user (or the back end, when the system moved the focus) puts the focus here.
  // False when the control that had it keeps it: its exit handler raised, and the error
  // has been shown.
  bool UserFocus();

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

 private:
  friend class TControl;
  std::vector<TControl*> controls_;
};

// Runs fn as the dispatch of one user action: an error it raises ends it and is shown by
// the control's form (see TForm::Dispatch). Without a form the error is dropped.
void Dispatch(TControl& control, const std::function<void()>& fn);

}  // namespace forms
