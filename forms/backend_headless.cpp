/*
 * Drives forms without a user: a form gets one plain window as its peer, its controls get none
 * here, and user input and painting go through one shared state record. The driver given to
 * SetModalDriver acts inside RunModalLoop, so it has to be set before that loop runs. Gradient
 * fills are recorded, not painted, and stay readable through GradientFills until
 * ClearGradientFills.
 */
#include <deque>
#include <memory>

#include "forms/backend.h"
#include "forms/headless.h"

namespace forms {
namespace {

const char kFormClass[] = "KestrunHeadlessForm";

LRESULT formProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { return DefWindowProcA(hwnd, msg, wParam, lParam); }

class FormPeer : public Peer {
 public:
  explicit FormPeer(TForm& form) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = formProc;
    wc.lpszClassName = kFormClass;
    RegisterClassA(&wc);
    hwnd_ = CreateWindowExA(0, kFormClass, form.Caption().c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                            form.Bounds().Left, form.Bounds().Top, form.ClientWidth, form.ClientHeight, nullptr,
                            nullptr, nullptr, nullptr);
  }
  ~FormPeer() override { DestroyWindow(hwnd_); }
  // Later changes of the model don't reach the window, which keeps the caption and size it was
  // created with.
  void Sync(Aspect) override {}
  HWND Handle() const override { return hwnd_; }

 private:
  HWND hwnd_;
};

struct State {
  std::function<void(TForm&)> driver;
  std::vector<headless_ui::GradientFill> fills;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

namespace backend {

void CreatePeers(TForm& form) {
  if (!form.GetPeer()) form.AttachPeer(std::make_unique<FormPeer>(form));
}

std::vector<HWND> DisableOtherWindows(TForm& form) {
  std::vector<HWND> disabled;
  for (HWND w : ::headless::ChildWindows(nullptr))
    if (w != form.Handle() && IsWindowVisible(w) && IsWindowEnabled(w)) {
      EnableWindow(w, FALSE);
      disabled.push_back(w);
    }
  return disabled;
}

void RunModalLoop(TForm& form) {
  if (state().driver) state().driver(form);
  // Without a driver, or with one that sets no result, the form is closed as by its close box.
  if (form.ModalResult == mrNone) form.UserCloseBox();
}

void FillGradientV(TControl& control, TColor top, TColor bottom) {
  state().fills.push_back({&control, {0, 0, control.Bounds().Width, control.Bounds().Height}, top, bottom});
}

}  // namespace backend

namespace headless_ui {

void SetModalDriver(std::function<void(TForm&)> driver) { state().driver = std::move(driver); }

void AnswerMessageBoxes(std::vector<int> answers) {
  // Shared, because copies of the handler must draw from one queue. After two queued answers the
  // third box gets IDOK.
  auto queue = std::make_shared<std::deque<int>>(answers.begin(), answers.end());
  ::headless::SetMessageBoxHandler([queue](const ::headless::MessageBoxCall&) {
    if (queue->empty()) return IDOK;
    int answer = queue->front();
    queue->pop_front();
    return answer;
  });
}
const std::vector<GradientFill>& GradientFills() { return state().fills; }
void ClearGradientFills() { state().fills.clear(); }

}  // namespace headless_ui
}  // namespace forms
