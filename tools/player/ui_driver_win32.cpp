#include "tools/player/ui_driver.h"

#include "platform/platform.h"
#include "renderer/png_file.h"
#include "tools/player/windows_win32.h"

#include <commctrl.h>

#include <cctype>
#include <cstdint>
#include <vector>

namespace player {
namespace {

const char kDialogCaption[] = "Configuration";
// The toolkit names each control's window with this property, a local atom.
const char kNameProperty[] = "KestrunName";
constexpr UINT kTickMs = 150;
// A dialog still open when nothing is left to do is closed with its close box: at once
// when the scenario queued nothing, else after 3 s.
constexpr int kGiveUpTicks = 20;
UiDriver* armed = nullptr;
UINT_PTR timer = 0;

BOOL CALLBACK findDialog(HWND w, LPARAM p) {
  if (TextOf(w) != kDialogCaption) return TRUE;
  *reinterpret_cast<HWND*>(p) = w;
  return FALSE;
}

// Among the player's own windows: another player under the same Wine server may show its
// dialog at the same time.
HWND dialog() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool sameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string nameOf(HWND w) {
  auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropA(w, kNameProperty)));
  char name[256] = "";
  return atom && GetAtomNameA(atom, name, sizeof name) ? name : "";
}

// The window that holds w on the screen, or 0 for a top-level window: never its owner,
// which a modal dialog disables.
HWND container(HWND w) {
  HWND parent = GetAncestor(w, GA_PARENT);
  return parent == GetDesktopWindow() ? nullptr : parent;
}

// The named control a window belongs to (a combo's edit, a radio group's item).
std::string ownerName(HWND w) {
  for (; w; w = container(w))
    if (std::string name = nameOf(w); !name.empty()) return name;
  return "";
}

struct Search {
  std::string name;
  std::vector<HWND> found;
};

BOOL CALLBACK collectNamed(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<Search*>(p);
  if (sameText(nameOf(w), s->name)) s->found.push_back(w);
  return TRUE;
}

// The windows of the dialog with the control's name: one, or a radio group's frame and items.
std::vector<HWND> windowsNamed(HWND window, const std::string& name) {
  Search s{name, {}};
  EnumChildWindows(window, collectNamed, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

bool isGroupFrame(HWND w) {
  return sameText(ClassOf(w), "Button") && (GetWindowLongPtrA(w, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

HWND controlNamed(HWND window, const std::string& name) {
  std::vector<HWND> found = windowsNamed(window, name);
  for (HWND w : found)
    if (isGroupFrame(w)) return w;
  return found.empty() ? nullptr : found.front();
}

// What keeps the user from acting on the window, or "" when nothing does.
std::string blocked(HWND w) {
  if (!w) return "none";
  if (!IsWindowVisible(w)) return "hidden";
  for (HWND p = w; p; p = container(p))
    if (!IsWindowEnabled(p)) return "disabled";
  return "";
}

// A press and release of the left button at the point, as the mouse makes them.
void clickAt(HWND w, POINT at) {
  LPARAM where = MAKELPARAM(at.x, at.y);
  SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, where);
  SendMessageA(w, WM_LBUTTONUP, 0, where);
}

void click(HWND w) {
  RECT r;
  GetClientRect(w, &r);
  clickAt(w, {r.right / 2, r.bottom / 2});
}

// The screen's pixels under the window's client area, as the user sees them (the frame
// is left out: without a window manager nobody draws it).
bool saveScreenshot(HWND window, const std::string& path) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT r;
  GetClientRect(window, &r);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  bool ok = GetDIBits(memory, bitmap, 0, h, pixels.data(), &info, DIB_RGB_COLORS) == h;
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok && WritePng(path, w, h, pixels.data());
}

int tabIndex(HWND tab, const UiAction& a) {
  int count = static_cast<int>(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char caption[128] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = sizeof caption;
    SendMessageA(tab, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    if (a.number >= 0 ? i == a.number : a.text == caption) return i;
  }
  return -1;
}

// The tab's rectangle once it shows in full: a row too long for the control is scrolled
// with the arrows at its end, as the user scrolls it.
bool showTab(HWND tab, int index, RECT* r) {
  HWND arrows = FindWindowExA(tab, nullptr, UPDOWN_CLASSA, nullptr);
  for (int clicks = 0; clicks < 32; ++clicks) {
    RECT client, around{0, 0, 0, 0};
    GetClientRect(tab, &client);
    if (arrows && IsWindowVisible(arrows)) {
      GetWindowRect(arrows, &around);
      MapWindowPoints(nullptr, tab, reinterpret_cast<POINT*>(&around), 2);
      client.right = around.left;
    }
    bool known = SendMessageA(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(r)) != 0;
    if (known && r->left >= 0 && r->right <= client.right) return true;
    if (!arrows || !IsWindowVisible(arrows)) return known;
    RECT a;
    GetClientRect(arrows, &a);
    clickAt(arrows, {known ? a.right * 3 / 4 : a.right / 4, a.bottom / 2});
  }
  return false;
}

// A click at the middle of a tab, chosen by its position or its caption.
std::string selectPage(HWND window, const UiAction& a) {
  HWND tab = a.control.empty() ? FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr)
                               : controlNamed(window, a.control);
  int index = blocked(tab).empty() ? tabIndex(tab, a) : -1;
  RECT r;
  if (index < 0 || !showTab(tab, index, &r)) return "none";
  clickAt(tab, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  return a.number >= 0 ? std::to_string(a.number) : a.text;
}

// Into an edit, or the edit of a combo box that can be typed into.
std::string type(HWND w, const std::string& text) {
  HWND edit = sameText(ClassOf(w), "ComboBox") ? FindWindowExA(w, nullptr, "Edit", nullptr) : w;
  if (!edit || !sameText(ClassOf(edit), "Edit")) return "not-typable";
  // When the control being left keeps the focus (its exit check refused), the keys go nowhere.
  SetFocus(edit);
  if (GetFocus() != edit) return "refused";
  SendMessageA(edit, EM_SETSEL, 0, -1);
  if (text.empty()) SendMessageA(edit, WM_CHAR, VK_BACK, 1);
  for (char c : text) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  return TextOf(edit);
}

std::string comboEntry(HWND combo, int index) {
  auto n = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (n < 0) return "";
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// A combo's entry is picked as its list reports a pick to the combo's parent; a radio
// group's item is clicked.
std::string choose(HWND window, const std::string& name, const std::string& text) {
  HWND w = controlNamed(window, name);
  if (sameText(ClassOf(w), "ComboBox")) {
    int count = static_cast<int>(SendMessageA(w, CB_GETCOUNT, 0, 0)), index = -1;
    for (int i = 0; i < count && index < 0; ++i)
      if (comboEntry(w, i) == text) index = i;
    if (index < 0) return "none";
    SetFocus(w);
    SendMessageA(w, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(GetParent(w), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(w), CBN_SELCHANGE), reinterpret_cast<LPARAM>(w));
    return TextOf(w);  // what the combo shows: a refused pick puts back a text that may be no entry
  }
  for (HWND item : windowsNamed(window, name)) {
    if (isGroupFrame(item) || TextOf(item) != text) continue;
    if (std::string why = blocked(item); !why.empty()) return why;
    click(item);
    return SendMessageA(item, BM_GETCHECK, 0, 0) == BST_CHECKED ? text : "unselected";
  }
  return "none";
}

std::string tick(HWND w, bool ticked) {
  if (!sameText(ClassOf(w), "Button")) return "none";
  if ((SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED) != ticked) click(w);
  return SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0";
}

std::string focus(HWND w) {
  SetFocus(w);
  return ownerName(GetFocus());
}

void CALLBACK onTick(HWND, UINT, UINT_PTR, DWORD) {
  if (armed) armed->Tick();
}

}  // namespace

void UiDriver::Arm(std::ostream& report) {
  report_ = &report;
  idleTicks_ = 0;
  armed = this;
  timer = SetTimer(nullptr, 0, kTickMs, onTick);
}

// A message box comes first: its own loop runs the ticks while it shows, also those
// under an action that is still running.
void UiDriver::Tick() {
  if (ShownBox box; FindUnansweredBox(&box)) {
    int answer = AnswerBox([&box](int id) { return BoxOffers(box.window, id); }, box.caption, box.text);
    PressBoxButton(box.window, GetDlgItem(box.window, answer));
    return;
  }
  HWND window = dialog();
  if (running_ || !window || !IsWindowVisible(window) || !IsWindowEnabled(window)) return;
  if (next_ < actions_.size()) {
    running_ = true;
    Run(actions_[next_++]);
    running_ = false;
  } else if (idleTicks_ < kGiveUpTicks && (actions_.empty() || ++idleTicks_ == kGiveUpTicks)) {
    idleTicks_ = kGiveUpTicks;
    ReportAutoClose();
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
}

void UiDriver::Run(const UiAction& a) {
  HWND window = dialog();
  HWND w = a.control.empty() ? nullptr : controlNamed(window, a.control);
  std::string why = blocked(w);
  if (a.action == "select-page") {
    Report(a, selectPage(window, a));
  } else if (a.action == "screenshot") {
    Report(a, saveScreenshot(window, a.text) ? a.text : "failed");
  } else if (a.action == "esc") {
    HWND focused = GetFocus();
    PostMessageA(focused ? focused : window, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageA(focused ? focused : window, WM_KEYUP, VK_ESCAPE, 0xC0000001);
    Report(a, "pressed");
  } else if (a.action == "close") {
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    Report(a, "pressed");
  } else if (a.action == "answer") {
    QueueAnswer(a);
  } else if (a.action == "choose") {
    Report(a, why.empty() ? choose(window, a.control, a.text) : why);
  } else if (!why.empty()) {
    Report(a, why);
  } else if (a.action == "type") {
    Report(a, type(w, a.text));
  } else if (a.action == "tick" || a.action == "untick") {
    Report(a, tick(w, a.action == "tick"));
  } else if (a.action == "focus") {
    Report(a, focus(w));
  } else if (a.action == "click") {
    click(w);
    Report(a, "clicked");
  }
}

void UiDriver::Finish() {
  if (timer) KillTimer(nullptr, timer);
  timer = 0;
  armed = nullptr;
  ReportEnd(!dialog());
}

}  // namespace player
