// The Win32 back end: every control a real child window, the system's notifications
// turned into the portable User* calls, and a modal loop over the thread's messages.
// Forms, panels and pages are windows of our own container class, which receives the
// notifications of the controls on them; group boxes are drawn frames, so the controls
// inside a group stand in the group's container with the group's offset. Each window
// carries its control's name in the property "KestrunName" (a local atom), so that a
// program acting as the user in this process finds a control through Win32 alone.
#include "forms/backend.h"
#include "forms/forms.h"
#include "platform/platform.h"

#include <commctrl.h>

#include <map>
#include <tuple>
#include <utility>

namespace forms {
namespace {

const char kFormClass[] = "KestrunForm";
const char kContainerClass[] = "KestrunContainer";
const char kSpeedButtonClass[] = "KestrunSpeedButton";
const char kImageClass[] = "KestrunImage";
// Shared by the child windows other than the radio items. Notifications are routed by window
// handle, so the id has only to stay below kRadioItemId and clear of IDOK and IDCANCEL, which
// IsDialogMessageA looks up among the form's children.
constexpr int kControlId = 100;
constexpr int kRadioItemId = 1000;  // + item index, for the radio items of a radio group
const char kNameProperty[] = "KestrunName";

class WinPeer;

// Finds the module that holds this very function, which for a library is the library and not the
// host program. Without the refcount flag each call would add a reference and keep the library
// loaded.
HINSTANCE moduleInstance() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&moduleInstance), &module);
  return module;
}

// A system colour carries its GetSysColor index in the low byte; any other value is used as a
// COLORREF unchanged. Nothing is cached, so changed system colours show at the next paint.
COLORREF resolve(TColor c) { return IsSystemColor(c) ? GetSysColor(static_cast<int>(c & 0xFF)) : c; }

// Solid brushes and fonts, made once and kept for the library's life.
HBRUSH brushFor(TColor c) {
  static std::map<TColor, HBRUSH> brushes;
  // System brushes belong to the system and follow its colours, so they stay out of the map. Other
  // colours get an entry that starts as null, and a failed creation is tried again at the next
  // call.
  if (IsSystemColor(c)) return GetSysColorBrush(static_cast<int>(c & 0xFF));
  auto& b = brushes[c];
  if (!b) b = CreateSolidBrush(c);
  return b;
}

HFONT fontFor(const TFont& f) {
  // The key holds each font property that CreateFontA is given; the colour is missing because
  // controlColour sets it at paint time. Controls with equal fonts share one handle, so no control
  // may delete it. The height is passed negated, which asks for character height: 11 becomes -11.
  static std::map<std::tuple<std::string, int, unsigned>, HFONT> fonts;
  auto& font = fonts[{f.Name, f.Height, f.Style}];
  if (!font)
    font = CreateFontA(-f.Height, 0, 0, 0, (f.Style & fsBold) ? FW_BOLD : FW_NORMAL, (f.Style & fsItalic) != 0,
                       (f.Style & fsUnderline) != 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, f.Name.c_str());
  return font;
}

// Parent windows, offsets and visibility all rest on this test. A further kind of container has to
// be added here and needs containerProc as its window procedure, or the notifications of the
// controls on it would be lost.
bool isContainer(const TControl* c) {
  return dynamic_cast<const TForm*>(c) || dynamic_cast<const TPanel*>(c) || dynamic_cast<const TTabSheet*>(c);
}

// Null for a null handle and for a window of ours that is still being created or is already being
// torn down, so callers test the result.
WinPeer* peerOf(HWND hwnd) { return hwnd ? reinterpret_cast<WinPeer*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)) : nullptr; }

// The container a control's window stands in, and the control's offset in it.
const TControl* containerOf(const TControl* c, POINT* offset) {
  // Adds up the positions of the groups in between. A check box at (8, 16) in a group at (10, 20)
  // on a panel gets the offset (18, 36) and the panel as its container. A form without a parent
  // yields null.
  POINT o{c->Bounds().Left, c->Bounds().Top};
  const TControl* p = c->Parent();
  for (; p && !isContainer(p); p = p->Parent()) {
    o.x += p->Bounds().Left;
    o.y += p->Bounds().Top;
  }
  if (offset) *offset = o;
  return p;
}

// Visible itself and through every group up to its container.
bool shownInContainer(const TControl* c) {
  // The walk stops at the container because the system hides child windows together with their
  // parent. The control itself is tested even when it is a container.
  for (const TControl* p = c; p && (p == c || !isContainer(p)); p = p->Parent())
    if (!p->Visible()) return false;
  return true;
}

RECT tabDisplayRect(HWND tab) {
  RECT r;
  GetClientRect(tab, &r);
  // With FALSE the message turns the control's whole rectangle into the area left for a page. The
  // result depends on the tabs present, so they have to be inserted first, and it is relative to
  // the tab control.
  SendMessageA(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return r;
}

// A 32-bit top-down picture, drawn over the background colour where it is see-through.
void drawPicture(HDC dc, const TPicture& p, int x, int y, COLORREF background) {
  if (p.Empty()) return;
  std::vector<std::uint32_t> pixels(p.Pixels.size());
  // A COLORREF keeps red in the low byte, a 32-bit DIB pixel keeps blue there. RGB(64, 128, 192)
  // is 0x00C08040 as a COLORREF and becomes 0x004080C0 here.
  std::uint32_t bg = GetRValue(background) << 16 | GetGValue(background) << 8 | GetBValue(background);
  // Alpha is a switch and not a blend: zero shows the background, any other value shows the pixel
  // in full.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (p.Pixels[i] >> 24) ? (p.Pixels[i] & 0xFFFFFF) : bg;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = p.Width;
  // The negative height tells GDI that the first row is the top one.
  info.bmiHeader.biHeight = -p.Height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, x, y, p.Width, p.Height, 0, 0, 0, p.Height, pixels.data(), &info, DIB_RGB_COLORS);
}

// A radio group's items carry the group's name.
void nameWindow(HWND hwnd, const std::string& name) {
  // An empty name or a failed atom leaves the window without the property, which unnameWindow
  // accepts. The atom itself is stored in place of a handle.
  ATOM atom = name.empty() ? 0 : AddAtomA(name.c_str());
  if (atom) SetPropA(hwnd, kNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
}

void unnameWindow(HWND hwnd) {
  // Gives back the reference that AddAtomA took. Destroying the window doesn't do so, hence this
  // has to run while the window still exists.
  if (auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(RemovePropA(hwnd, kNameProperty)))) DeleteAtom(atom);
}

LRESULT CALLBACK containerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK speedButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK imageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK buttonSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK comboSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

void registerClasses(bool on) {
  HINSTANCE instance = moduleInstance();
  struct Class {
    const char* name;
    WNDPROC proc;
  };
  for (Class c : {Class{kFormClass, containerProc}, Class{kContainerClass, containerProc},
                  Class{kSpeedButtonClass, speedButtonProc}, Class{kImageClass, imageProc}}) {
    // Clears a registration left under the same name, whose procedure may belong to an unloaded
    // copy of the library. While windows of the class exist this call fails, the registration
    // below fails too, and the existing class goes on serving.
    UnregisterClassA(c.name, instance);
    if (!on) continue;
    WNDCLASSA wc{};
    // The speed button's edge and centred glyph depend on its size, so a change of size has to
    // repaint all of it.
    wc.style = c.proc == speedButtonProc ? CS_HREDRAW | CS_VREDRAW : 0;
    wc.lpfnWndProc = c.proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = c.name;
    RegisterClassA(&wc);
  }
}

void reshowActivePages(TWinControl& parent);

class WinPeer : public Peer {
 public:
  explicit WinPeer(TControl& control) : control_(control) {}
  ~WinPeer() override { DestroyWindows(); }
  // May run twice: FormPeer calls it ahead of the base destructor, and the second pass finds only
  // a null handle.
  void DestroyWindows() {
    for (HWND w : windows())
      if (w) {
        // Cleared before DestroyWindow, which sends messages of its own; the window procedures
        // then find no peer and leave the control alone.
        SetWindowLongPtrA(w, GWLP_USERDATA, 0);
        unnameWindow(w);
        DestroyWindow(w);
      }
    hwnd_ = nullptr;
    items_.clear();
  }
  HWND Handle() const override { return hwnd_; }
  TControl& Control() const { return control_; }
  static inline WNDPROC buttonProc = nullptr;  // the system's, under the check boxes' subclass
  static inline WNDPROC comboProc = nullptr;   // the system's, under the combo boxes' subclass

  // Makes the window, ties it to this peer and then pushes the whole state of the control into it
  // through Sync. The container's window must exist already, as its handle is the parent; a form
  // has no container and takes the owner instead.
  void Create(HWND owner, HWND tooltip) {
    tooltip_ = tooltip;
    POINT at{0, 0};
    const TControl* container = isContainer(&control_) && !control_.Parent() ? nullptr : containerOf(&control_, &at);
    HWND parent = container ? container->Handle() : owner;
    auto [cls, style, exStyle] = windowKind();
    const TRect& b = control_.Bounds();
    // The height of a combo box window includes its dropped list, so 240 pixels are added for it:
    // a box 21 high is created 261 high. syncBounds has to add the same amount.
    int height = dynamic_cast<TComboBox*>(&control_) ? b.Height + 240 : b.Height;
    // A page is a sibling of its tab control and not its child, so the controls on it report to a
    // container window of our class.
    if (auto* sheet = dynamic_cast<TTabSheet*>(&control_)) parent = containerOf(sheet->PageControl(), nullptr)->Handle();
    hwnd_ = CreateWindowExA(exStyle, cls, "", style, at.x, at.y, b.Width, height, parent,
                            container ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(kControlId)) : nullptr,
                            moduleInstance(), nullptr);
    // Messages sent during CreateWindowExA come before this line, find no peer and get default
    // handling. From here on notifications reach the control.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    nameWindow(hwnd_, control_.Name());
    // The subclass goes on after the peer is stored. One static holds the former procedure for all
    // check boxes, since they share the system's button class.
    if (dynamic_cast<TCheckBox*>(&control_))
      buttonProc = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonSubclassProc)));
    if (dynamic_cast<TComboBox*>(&control_))
      comboProc = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(comboSubclassProc)));
    if (auto* group = dynamic_cast<TRadioGroup*>(&control_)) createRadioItems(*group, parent, at);
    // Frames under the controls they hold, pages over their tab control.
    bool inGroup = control_.Parent() && !isContainer(control_.Parent());
    if (dynamic_cast<TGroupBox*>(&control_)) SetWindowPos(hwnd_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (inGroup || dynamic_cast<TTabSheet*>(&control_))
      SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Narrow tabs, so that all six of the dialog fit in one row.
    if (dynamic_cast<TPageControl*>(&control_)) SendMessageA(hwnd_, TCM_SETPADDING, 0, MAKELPARAM(4, 3));
    // The order counts: the entries have to be there before an index can be selected, the font
    // before a label is measured, and visibility comes last so that the window appears in its
    // final state.
    for (Aspect a : {Aspect::Font, Aspect::Items, Aspect::Text, Aspect::ItemIndex, Aspect::Checked, Aspect::Enabled,
                     Aspect::Bounds, Aspect::Hint, Aspect::Tabs, Aspect::Visible})
      Sync(a);
  }

  void Sync(Aspect aspect) override {
    // Without a window there is nothing to update; Create brings the window up to date later.
    if (!hwnd_) return;
    switch (aspect) {
      case Aspect::Text:
        syncText();
        // A label that sizes itself has a new extent with each new text or font, so its bounds
        // follow.
        if (dynamic_cast<TLabel*>(&control_)) syncBounds();
        break;
      case Aspect::Hint: syncHint(); break;
      case Aspect::Enabled:
        // Includes the items of a radio group, which are windows of their own and wouldn't follow
        // the frame.
        for (HWND w : windows()) EnableWindow(w, control_.Enabled());
        InvalidateRect(hwnd_, nullptr, TRUE);
        break;
      case Aspect::Visible: syncVisible(); break;
      case Aspect::Bounds: syncBounds(); break;
      case Aspect::Font:
        for (HWND w : windows()) SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(control_.Font())), TRUE);
        if (dynamic_cast<TLabel*>(&control_)) syncBounds();
        break;
      case Aspect::Color:
      // The children are included because their text is drawn on the container's colour.
      case Aspect::Picture: RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN); break;
      case Aspect::Checked:
        if (auto* box = dynamic_cast<TCheckBox*>(&control_)) SendMessageA(hwnd_, BM_SETCHECK, box->Checked(), 0);
        if (auto* radio = dynamic_cast<TRadioButton*>(&control_)) SendMessageA(hwnd_, BM_SETCHECK, radio->Checked(), 0);
        break;
      case Aspect::Items: syncItems(); break;
      case Aspect::ItemIndex: syncItemIndex(); break;
      case Aspect::Tabs: syncTabs(); break;
      case Aspect::Focus: syncFocus(); break;
    }
  }

  // A notification from the control's window (WM_COMMAND), item: a radio group's entry.
  // The system moves the focus before it reports a click or a pick; when the model
  // refused that move, the click or pick that follows tries no second time, so that the
  // refusal shows once.
  void Command(int code, int item) {
    if (auto* edit = dynamic_cast<TEdit*>(&control_)) {
      if (code == EN_SETFOCUS) edit->UserFocus();
      // SetWindowTextA also raises EN_CHANGE. By then the model holds the same text, so the
      // comparison keeps a change made by the program from coming back as typing.
      if (code == EN_CHANGE && windowText() != edit->Text()) edit->UserType(windowText());
    } else if (auto* combo = dynamic_cast<TComboBox*>(&control_)) {
      if (code == CBN_SETFOCUS) focusRefused_ = !combo->UserFocus();
      int selected = static_cast<int>(SendMessageA(hwnd_, CB_GETCURSEL, 0, 0));
      // After a refused focus the system has already moved the selection, so the model's index is
      // put back. The exchange clears the flag, and the next pick counts again.
      if (code == CBN_SELCHANGE && std::exchange(focusRefused_, false)) syncItemIndex();
      else if (code == CBN_SELCHANGE && selected != combo->ItemIndex()) combo->UserSelect(selected);
      if (code == CBN_EDITCHANGE && windowText() != combo->Text()) combo->UserType(windowText());
    } else if (auto* group = dynamic_cast<TRadioGroup*>(&control_)) {
      if (code == BN_SETFOCUS) group->UserFocus();
      if (code == BN_CLICKED) group->UserSelect(item);
    } else if (auto* label = dynamic_cast<TLabel*>(&control_)) {
      if (code == STN_CLICKED) label->UserClick();
    } else if (auto* w = dynamic_cast<TWinControl*>(&control_)) {
      if (code == BN_SETFOCUS) focusRefused_ = !w->UserFocus();
      // The flag is used up by this one click, which goes to the model as a press without focus. A
      // click after an accepted focus takes the ordinary path below.
      if (code == BN_CLICKED && std::exchange(focusRefused_, false)) w->UserPressUnfocused();
      else if (code == BN_CLICKED) w->UserPressKey();
    }
  }

  // The system's combo box marks itself focused only after its focus notification, so the
  // move back of a refused focus, made inside that notification, went unnoticed: it is
  // told of it once the message that took the focus in has been handled.
  void ComboHandled(UINT msg, WPARAM wParam) {
    // WM_SETFOCUS is the box itself taking the focus; EN_SETFOCUS comes from the edit field inside
    // a box that allows typing. The flag stays set here, since a pick that follows still has to
    // see it.
    if (!focusRefused_ || (msg != WM_SETFOCUS && (msg != WM_COMMAND || HIWORD(wParam) != EN_SETFOCUS))) return;
    HWND now = GetFocus();
    // Skipped while the focus is on the box or its edit field, where the box is right to show
    // itself focused.
    if (now != hwnd_ && !IsChild(hwnd_, now)) SendMessageA(hwnd_, WM_KILLFOCUS, reinterpret_cast<WPARAM>(now), 0);
  }

  void Notify(const NMHDR& n) {
    auto* pages = dynamic_cast<TPageControl*>(&control_);
    if (!pages) return;
    if (n.code == NM_SETFOCUS) pages->UserFocus();
    if (n.code != TCN_SELCHANGE) return;
    auto tabs = pages->VisibleTabs();
    int index = static_cast<int>(SendMessageA(hwnd_, TCM_GETCURSEL, 0, 0));
    // The index counts the tabs shown, not the pages: with the second of three pages hidden, index
    // 1 is the third page. The range test drops -1, which means no selection.
    if (index >= 0 && index < static_cast<int>(tabs.size())) pages->UserSelectTab(tabs[static_cast<std::size_t>(index)]);
    syncTabs();  // a refused change puts the tab row back
  }

 private:
  struct Kind {
    const char* cls;
    DWORD style, exStyle;
  };

  // Chooses window class and styles by the first cast that fits, so a class derived from another
  // one in the list has to be tested before its base. Anything unlisted becomes a plain container
  // window.
  Kind windowKind() const {
    const DWORD child = WS_CHILD | WS_CLIPSIBLINGS;
    const TControl* c = &control_;
    if (dynamic_cast<const TForm*>(c))
      return {kFormClass, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | DS_MODALFRAME,
              WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT};
    if (isContainer(c)) return {kContainerClass, child | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    if (auto* label = dynamic_cast<const TLabel*>(c)) {
      DWORD align = label->Alignment == TAlignment::Center ? SS_CENTER : label->WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
      // Without SS_NOTIFY a static control lets the mouse through to its parent, and neither
      // STN_CLICKED nor the tooltip would work. SS_NOPREFIX keeps an ampersand as a character.
      return {"STATIC", child | SS_NOTIFY | SS_NOPREFIX | align, 0};
    }
    if (dynamic_cast<const TEdit*>(c)) return {"EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    if (auto* combo = dynamic_cast<const TComboBox*>(c))
      return {"COMBOBOX", child | WS_TABSTOP | WS_VSCROLL |
                              (combo->Style == TComboStyle::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL),
              0};
    // Not the automatic style: a click only notifies, and the mark changes when the model does,
    // through Sync(Aspect::Checked). A refused click therefore leaves the mark as it was. Without
    // BS_NOTIFY there would be no BN_SETFOCUS.
    if (dynamic_cast<const TCheckBox*>(c)) return {"BUTTON", child | WS_TABSTOP | BS_CHECKBOX | BS_NOTIFY, 0};
    if (dynamic_cast<const TRadioButton*>(c)) return {"BUTTON", child | WS_TABSTOP | BS_RADIOBUTTON | BS_NOTIFY, 0};
    if (dynamic_cast<const TGroupBox*>(c)) return {"BUTTON", child | BS_GROUPBOX, 0};
    if (dynamic_cast<const TBitBtn*>(c)) return {"BUTTON", child | WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY, 0};
    if (dynamic_cast<const TSpeedButton*>(c)) return {kSpeedButtonClass, child, 0};
    if (dynamic_cast<const TImage*>(c)) return {kImageClass, child, 0};
    if (auto* pages = dynamic_cast<const TPageControl*>(c))
      return {WC_TABCONTROLA, child | WS_TABSTOP | (pages->FlatButtons ? TCS_BUTTONS | TCS_FLATBUTTONS : 0), 0};
    return {kContainerClass, child, 0};
  }

  // The control's own window comes first and is null before Create and after DestroyWindows; the
  // radio items follow.
  std::vector<HWND> windows() const {
    std::vector<HWND> all{hwnd_};
    all.insert(all.end(), items_.begin(), items_.end());
    return all;
  }

  std::string windowText() const {
    int n = GetWindowTextLengthA(hwnd_);
    // One character more than the length, for the terminating null that GetWindowTextA writes; the
    // resize below removes it again.
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    GetWindowTextA(hwnd_, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    return text;
  }

  // Size and place are provisional, as arrangeRadioItems sets them during the Bounds step of
  // Create.
  void createRadioItems(TRadioGroup& group, HWND parent, POINT at) {
    for (int i = 0; i < group.Items.Count(); ++i) {
      HWND item = CreateWindowExA(0, "BUTTON", group.Items[i].c_str(),
                                  WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | BS_RADIOBUTTON | BS_NOTIFY, at.x, at.y, 10,
                                  10, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kRadioItemId + i)),
                                  moduleInstance(), nullptr);
      // The items point to the group's peer, so their notifications arrive there, and the child id
      // tells which item it was.
      SetWindowLongPtrA(item, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      nameWindow(item, group.Name());
      items_.push_back(item);
    }
  }

  // The radio items in columns, filled top to bottom, as the class library arranges them.
  void arrangeRadioItems(POINT at) {
    auto* group = dynamic_cast<TRadioGroup*>(&control_);
    if (!group || items_.empty()) return;
    // Five items in two columns give three rows. With Height 100 and a font height of 11,
    // fontHeight is 13, usable 82, rowHeight 27 and top 14. At a width of 210 a column is 100
    // wide, so the fifth item, in the second column and second row, stands at (108, 41) from the
    // group's corner and is 92 wide.
    int count = static_cast<int>(items_.size()), columns = group->Columns < 1 ? 1 : group->Columns;
    int perColumn = (count + columns - 1) / columns, fontHeight = control_.Font().Height + 2;
    int usable = control_.Bounds().Height - fontHeight - 5, rowHeight = usable / perColumn;
    int top = fontHeight + 1 + (usable % perColumn) / 2, width = (control_.Bounds().Width - 10) / columns;
    for (int i = 0; i < count; ++i)
      MoveWindow(items_[static_cast<std::size_t>(i)], at.x + 8 + (i / perColumn) * width,
                 at.y + top + (i % perColumn) * rowHeight, width - 8, rowHeight, TRUE);
  }

  void syncText() {
    // A pure list has no edit field; what it shows follows from the selected entry.
    if (dynamic_cast<TComboBox*>(&control_) && dynamic_cast<TComboBox*>(&control_)->Style == TComboStyle::DropDownList)
      return;
    // Setting equal text again would reset the caret while the user types and raise a needless
    // change notification.
    if (windowText() != control_.Text()) SetWindowTextA(hwnd_, control_.Text().c_str());
  }

  void syncHint() {
    if (!tooltip_ || dynamic_cast<TForm*>(&control_)) return;
    TOOLINFOA info{};
    // The structure's size without its last reserved member. Older common controls reject the full
    // size, and the tooltip would then never be added.
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = GetParent(hwnd_);
    info.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    info.lpszText = const_cast<char*>(control_.Hint().c_str());
    // Removed first in each case, so that a changed hint replaces the old one and an empty hint
    // leaves none. The tool is identified by hwnd and uId together.
    SendMessageA(tooltip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    if (!control_.Hint().empty()) SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  }

  void syncVisible() {
    if (auto* form = dynamic_cast<TForm*>(&control_)) {
      ShowWindow(hwnd_, form->Visible() ? SW_SHOW : SW_HIDE);
      if (form->Visible()) {
        SetForegroundWindow(hwnd_);
        reshowActivePages(*form);
      }
      return;
    }
    // SW_SHOWNA shows without activating, so a control that appears doesn't disturb the active
    // window.
    for (HWND w : windows()) ShowWindow(w, shownInContainer(&control_) ? SW_SHOWNA : SW_HIDE);
    // The controls of a group stand in the group's container: they follow the group.
    if (auto* w = dynamic_cast<TWinControl*>(&control_); w && !isContainer(w))
      for (TControl* c : w->Controls())
        if (c->GetPeer()) c->GetPeer()->Sync(Aspect::Visible);
  }

  void syncBounds() {
    const TRect& b = control_.Bounds();
    if (auto* form = dynamic_cast<TForm*>(&control_)) {
      // The model gives the client size, MoveWindow wants the outer one; the frame and caption are
      // added according to the window's actual styles.
      RECT r{0, 0, form->ClientWidth, form->ClientHeight};
      AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(GetWindowLongPtrA(hwnd_, GWL_EXSTYLE)));
      MoveWindow(hwnd_, b.Left, b.Top, r.right - r.left, r.bottom - r.top, TRUE);
      return;
    }
    if (auto* sheet = dynamic_cast<TTabSheet*>(&control_)) {
      HWND tab = sheet->PageControl()->Handle();
      POINT at;
      containerOf(sheet->PageControl(), &at);
      RECT r = tabDisplayRect(tab);
      MoveWindow(hwnd_, at.x + r.left, at.y + r.top, r.right - r.left, r.bottom - r.top, TRUE);
      // The page's bounds are kept relative to the tab control, while the window above needs the
      // container's coordinates. With the tab control at (8, 40) and a display area starting at
      // (4, 24), the window goes to (12, 64) and the bounds keep (4, 24).
      sheet->SetBoundsSilently(r.left, r.top, r.right - r.left, r.bottom - r.top);
      return;
    }
    fitLabel();
    POINT at;
    containerOf(&control_, &at);
    int height = dynamic_cast<TComboBox*>(&control_) ? b.Height + 240 : b.Height;
    MoveWindow(hwnd_, at.x, at.y, b.Width, height, TRUE);
    arrangeRadioItems(at);
  }

  // A label that sizes itself takes the extent of its text in its font, where it stands.
  void fitLabel() {
    auto* label = dynamic_cast<TLabel*>(&control_);
    if (!label || !label->AutoSize) return;
    RECT extent{0, 0, 0, 0};
    HDC dc = GetDC(hwnd_);
    // A fresh device context has the system's default font, so the label's own has to be selected
    // before measuring. DT_CALCRECT only fills in the extent and draws nothing. The old font goes
    // back before the context is released.
    HGDIOBJ old = SelectObject(dc, fontFor(label->Font()));
    DrawTextA(dc, label->Text().c_str(), static_cast<int>(label->Text().size()), &extent,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    const TRect& b = label->Bounds();
    label->SetBoundsSilently(b.Left, b.Top, extent.right, extent.bottom);
  }

  void syncItems() {
    if (auto* combo = dynamic_cast<TComboBox*>(&control_)) {
      // This also drops the selection and the edit text, so both are put back from the model once
      // the entries are in.
      SendMessageA(hwnd_, CB_RESETCONTENT, 0, 0);
      for (int i = 0; i < combo->Items.Count(); ++i)
        SendMessageA(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(combo->Items[i].c_str()));
      SendMessageA(hwnd_, CB_LIMITTEXT, static_cast<WPARAM>(combo->MaxLength()), 0);
      syncItemIndex();
      syncText();
    }
    if (auto* edit = dynamic_cast<TEdit*>(&control_))
      SendMessageA(hwnd_, EM_LIMITTEXT, static_cast<WPARAM>(edit->MaxLength()), 0);
  }

  void syncItemIndex() {
    if (auto* combo = dynamic_cast<TComboBox*>(&control_)) {
      // Selecting an entry overwrites the edit field, hence the test and the syncText after it. An
      // index of -1 clears the selection. CB_SETCURSEL raises no CBN_SELCHANGE, so this doesn't
      // loop back into Command.
      if (SendMessageA(hwnd_, CB_GETCURSEL, 0, 0) != combo->ItemIndex())
        SendMessageA(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(combo->ItemIndex()), 0);
      syncText();
    }
    if (auto* group = dynamic_cast<TRadioGroup*>(&control_))
      for (std::size_t i = 0; i < items_.size(); ++i)
        SendMessageA(items_[i], BM_SETCHECK, static_cast<int>(i) == group->ItemIndex(), 0);
  }

  void syncTabs() {
    auto* pages = dynamic_cast<TPageControl*>(&control_);
    if (!pages) return;
    auto tabs = pages->VisibleTabs();
    // The row is rebuilt from the visible tabs rather than patched. Selecting a tab by message
    // raises no TCN_SELCHANGE, so Notify can call this without being entered again.
    SendMessageA(hwnd_, TCM_DELETEALLITEMS, 0, 0);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<char*>(tabs[i]->Caption().c_str());
      SendMessageA(hwnd_, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
      if (tabs[i] == pages->ActivePage()) SendMessageA(hwnd_, TCM_SETCURSEL, i, 0);
    }
    // Tabs that come or go can change the space left for the pages. During creation the pages have
    // no peers yet and are passed over; each takes its bounds in its own Create.
    for (int i = 0; i < pages->PageCount(); ++i)
      if (Peer* p = pages->Pages(i)->GetPeer()) p->Sync(Aspect::Bounds);
  }

  void syncFocus() {
    // Only a form's peer acts on this aspect, because the form knows the active control. Sent to
    // any other control it does nothing.
    auto* form = dynamic_cast<TForm*>(&control_);
    HWND focus = form && form->ActiveControl() ? form->ActiveControl()->Handle() : nullptr;
    // A radio group's focus is on one of its items, where the system put it.
    if (!focus || dynamic_cast<TRadioGroup*>(form->ActiveControl())) return;
    HWND now = GetFocus();
    // The parent test covers a combo box whose inner edit field has the focus. Moving the focus
    // raises a notification that leads back to UserFocus, so a focus already in place is left
    // alone.
    if (now != focus && GetParent(now) != focus) SetFocus(focus);
  }

  TControl& control_;
  HWND hwnd_ = nullptr;
  HWND tooltip_ = nullptr;
  std::vector<HWND> items_;
  bool focusRefused_ = false;  // the last move of the focus to the control was refused
};

// A page that the show handler made active before the form was on screen is shown again
// once it is, as a click on its tab shows it: otherwise Wine leaves its group frames
// unpainted.
void reshowActivePages(TWinControl& parent) {
  for (TControl* c : parent.Controls()) {
    if (auto* pages = dynamic_cast<TPageControl*>(c); pages && pages->ActivePage() && pages->ActivePage()->Handle()) {
      ShowWindow(pages->ActivePage()->Handle(), SW_HIDE);
      ShowWindow(pages->ActivePage()->Handle(), SW_SHOWNA);
    }
    if (auto* w = dynamic_cast<TWinControl*>(c)) reshowActivePages(*w);
  }
}

// The colour behind a control's text: that of the container it stands in.
LRESULT controlColour(HWND container, HDC dc, HWND child) {
  WinPeer* owner = peerOf(container);
  WinPeer* peer = peerOf(child);
  // Edits are exempt because a disabled or read-only edit asks with WM_CTLCOLORSTATIC as well;
  // zero sends the message on to the default handling.
  if (!owner || !peer || dynamic_cast<TEdit*>(&peer->Control())) return 0;
  const TControl& c = peer->Control();
  SetTextColor(dc, resolve(c.Font().Color));
  SetBkMode(dc, TRANSPARENT);
  SetBkColor(dc, resolve(owner->Control().Color()));
  // The system paints with this brush after the return, so it has to outlive the call, as the
  // brushes from brushFor do.
  return reinterpret_cast<LRESULT>(brushFor(owner->Control().Color()));
}

LRESULT CALLBACK containerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WinPeer* self = peerOf(hwnd);
  switch (msg) {
    case WM_COMMAND: {
      HWND child = reinterpret_cast<HWND>(lParam);
      if (!child) {
        auto* form = self ? dynamic_cast<TForm*>(&self->Control()) : nullptr;
        // IsDialogMessageA turns Esc into IDCANCEL. As no child has that id, it comes without a
        // window handle; other commands without one are ignored.
        if (form && LOWORD(wParam) == IDCANCEL) form->UserPressEsc();
        return 0;
      }
      int id = GetDlgCtrlID(child);
      // Only radio items have ids from kRadioItemId on: 1003 is the item with index 3, while the
      // common id 100 gives -1.
      if (WinPeer* peer = peerOf(child)) peer->Command(HIWORD(wParam), id >= kRadioItemId ? id - kRadioItemId : -1);
      return 0;
    }
    case WM_NOTIFY: {
      auto* n = reinterpret_cast<NMHDR*>(lParam);
      if (WinPeer* peer = peerOf(n->hwndFrom)) peer->Notify(*n);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (LRESULT brush = controlColour(hwnd, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
        return brush;
      break;
    case WM_ERASEBKGND:
      // Returning 1 tells the system that the background is done. A window without a peer yet gets
      // the default erasing.
      if (self) {
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(reinterpret_cast<HDC>(wParam), &r, brushFor(self->Control().Color()));
        return 1;
      }
      break;
    case WM_SETCURSOR:
      // The default handling of a child offers WM_SETCURSOR to its parent first, and TRUE ends it
      // there. That is how the container sets the hand for a label.
      if (WinPeer* peer = peerOf(reinterpret_cast<HWND>(wParam))) {
        auto* label = dynamic_cast<TLabel*>(&peer->Control());
        if (label && label->Cursor == TCursor::HandPoint) {
          SetCursor(LoadCursor(nullptr, IDC_HAND));
          return TRUE;
        }
      }
      break;
    case WM_CLOSE:
      // The message isn't passed on, since the default would destroy the window under its peer;
      // the form decides what closing means.
      if (auto* form = self ? dynamic_cast<TForm*>(&self->Control()) : nullptr) form->UserCloseBox();
      return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A speed button is pressed with the mouse only and never takes the focus.
LRESULT CALLBACK speedButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WinPeer* self = peerOf(hwnd);
  auto* button = self ? dynamic_cast<TSpeedButton*>(&self->Control()) : nullptr;
  if (!button) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // The mouse capture doubles as the pressed state, so there is no flag to keep in step.
  bool pressed = GetCapture() == hwnd;
  switch (msg) {
    case WM_LBUTTONDOWN:
      SetCapture(hwnd);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_LBUTTONUP:
      if (pressed) {
        // Released and marked for repainting before the click is reported, because the click may
        // open another window, and the button must not hold the mouse then.
        ReleaseCapture();
        InvalidateRect(hwnd, nullptr, TRUE);
        RECT r;
        GetClientRect(hwnd, &r);
        // With the capture held the mouse may be let go outside, to the left or above, so the
        // coordinates are signed: 0xFFFB is -5. Such a release cancels the click.
        POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (PtInRect(&r, p)) button->UserClick();
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT r;
      GetClientRect(hwnd, &r);
      TColor face = button->Parent() ? containerOf(button, nullptr)->Color() : clBtnFace;
      FillRect(dc, &r, brushFor(face));
      DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
      TPicture glyph = button->ShownGlyph();
      int shift = pressed ? 1 : 0;
      // A glyph 16 wide in a button 25 wide starts at 4, and at 5 while pressed, so it seems to
      // move with the button.
      drawPicture(dc, glyph, (r.right - glyph.Width) / 2 + shift, (r.bottom - glyph.Height) / 2 + shift, resolve(face));
      EndPaint(hwnd, &ps);
      return 0;
    }
    // WM_PAINT fills the whole area itself; erasing first would only flicker.
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK imageProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WinPeer* self = peerOf(hwnd);
  auto* image = self ? dynamic_cast<TImage*>(&self->Control()) : nullptr;
  if (image && msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    TColor back = containerOf(image, nullptr)->Color();
    FillRect(dc, &r, brushFor(back));
    TRect at = image->ShownRect();
    // Only the corner of the rectangle is used: the picture is drawn at its own size over the
    // filled background.
    drawPicture(dc, image->ShownPicture(), at.Left, at.Top, resolve(back));
    EndPaint(hwnd, &ps);
    return 0;
  }
  if (image && msg == WM_ERASEBKGND) return 1;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A check box also reports the release of the mouse button, after its click.
LRESULT CALLBACK buttonSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WinPeer* self = peerOf(hwnd);
  // The system's procedure sends BN_CLICKED from inside this call, so the model has seen the click
  // before UserMouseUp.
  LRESULT result = CallWindowProcA(WinPeer::buttonProc, hwnd, msg, wParam, lParam);
  // A click handler may have destroyed the window. The stored peer is then gone, and the second
  // lookup keeps the old pointer from being used.
  if (self && msg == WM_LBUTTONUP && peerOf(hwnd) == self) self->Control().UserMouseUp();
  return result;
}

LRESULT CALLBACK comboSubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WinPeer* self = peerOf(hwnd);
  LRESULT result = CallWindowProcA(WinPeer::comboProc, hwnd, msg, wParam, lParam);
  // Run after the system's procedure, when the box has marked itself focused; the peer is looked
  // up again in case a handler removed it.
  if (self && peerOf(hwnd) == self) self->ComboHandled(msg, wParam);
  return result;
}

class FormPeer : public WinPeer {
 public:
  explicit FormPeer(TForm& form) : WinPeer(form) {
    // The tab and tooltip classes must be registered before a window of theirs is made, and our
    // own classes before Create. The tooltip comes after the form because the form's window owns
    // it.
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    registerClasses(true);
    Create(GetActiveWindow(), nullptr);
    tips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                            0, Handle(), nullptr, moduleInstance(), nullptr);
    // Setting a width, here 400 pixels, lets long hints wrap and line breaks in them take effect.
    SendMessageA(tips_, TTM_SETMAXTIPWIDTH, 0, 400);
  }
  // The classes go with the last window of theirs, so a reloaded library registers its own.
  ~FormPeer() override {
    DestroyWindow(tips_);
    // Called here and not left to the base destructor, since a class can't be unregistered while
    // it has windows. The child windows go with the form's.
    DestroyWindows();
    registerClasses(false);
  }
  HWND Tooltip() const { return tips_; }

 private:
  HWND tips_ = nullptr;
};

void createChildPeers(TWinControl& parent, HWND tooltip) {
  for (TControl* c : parent.Controls()) {
    if (!c->GetPeer()) {
      auto peer = std::make_unique<WinPeer>(*c);
      WinPeer* raw = peer.get();
      // Attached before Create, whose messages can lead back into the model while the control is
      // still being set up.
      c->AttachPeer(std::move(peer));
      raw->Create(nullptr, tooltip);
    }
    // Goes down only after the control has its window, which its children may need as parent.
    // Controls that have a peer are still searched, so a later call reaches those added since.
    if (auto* w = dynamic_cast<TWinControl*>(c)) createChildPeers(*w, tooltip);
  }
}

struct DisabledWindows {
  HWND form;
  std::vector<HWND> disabled;
};

BOOL CALLBACK disableWindow(HWND w, LPARAM p) {
  auto* c = reinterpret_cast<DisabledWindows*>(p);
  // Only windows disabled here are recorded. One that an outer dialog had disabled already stays
  // off the list and isn't enabled too early.
  if (w != c->form && IsWindowVisible(w) && IsWindowEnabled(w)) {
    EnableWindow(w, FALSE);
    c->disabled.push_back(w);
  }
  return TRUE;
}

}  // namespace

namespace backend {

void CreatePeers(TForm& form) {
  if (!form.GetPeer()) form.AttachPeer(std::make_unique<FormPeer>(form));
  // The cast holds because in this back end a form's peer is the FormPeer made above.
  createChildPeers(form, static_cast<FormPeer*>(form.GetPeer())->Tooltip());
}

std::vector<HWND> DisableOtherWindows(TForm& form) {
  DisabledWindows collect{form.Handle(), {}};
  EnumThreadWindows(GetCurrentThreadId(), disableWindow, reinterpret_cast<LPARAM>(&collect));
  return collect.disabled;
}

// A WM_QUIT ends the loop like the close box and is posted again for the caller's loop.
void RunModalLoop(TForm& form) {
  MSG msg;
  while (form.ModalResult == mrNone) {
    // With no window given, messages for all windows of the thread are taken, so the disabled ones
    // go on painting while the form is up.
    BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // Zero is WM_QUIT and -1 an error; both close the form, but only the first is posted again.
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      form.UserCloseBox();
      break;
    }
    // Handles Tab, the arrow keys and Esc for the form. A message it has used must not be
    // dispatched a second time.
    if (!IsDialogMessageA(form.Handle(), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

void FillGradientV(TControl& control, TColor top, TColor bottom) {
  HWND hwnd = control.Handle();
  RECT r{0, 0, 0, 0};
  if (hwnd) GetClientRect(hwnd, &r);
  // GradientFill takes 16 bits per colour channel, so the 8-bit value moves to the high byte: 0x80
  // becomes 0x8000.
  auto vertex = [](LONG x, LONG y, COLORREF c) {
    return TRIVERTEX{x, y, static_cast<COLOR16>(GetRValue(c) << 8), static_cast<COLOR16>(GetGValue(c) << 8),
                     static_cast<COLOR16>(GetBValue(c) << 8), 0};
  };
  TRIVERTEX vertices[2] = {vertex(0, 0, resolve(top)), vertex(r.right, r.bottom, resolve(bottom))};
  // Names the two vertices by index, upper left and lower right. In vertical mode the colour runs
  // from the first one's to the second one's.
  GRADIENT_RECT rect{0, 1};
  HDC dc = GetDC(hwnd);
  if (dc) GradientFill(dc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_V);
  ReleaseDC(hwnd, dc);
}

}  // namespace backend
}  // namespace forms
