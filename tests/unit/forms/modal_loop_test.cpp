#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/forms.h"
#include "forms/headless.h"
#include "platform/platform.h"

namespace {

using namespace forms;

struct Dialog {
  TForm form{nullptr};
  TEdit* edit = new TEdit(&form, &form);
  TBitBtn* ok = new TBitBtn(&form, &form);
  TBitBtn* cancel = new TBitBtn(&form, &form);
  Dialog() {
    ok->ModalResult = mrOk;
    cancel->ModalResult = mrCancel;
    cancel->Cancel = true;
  }
};

struct ModalCase {
  std::function<void(Dialog&)> user;
  int want;
  const char* why;
};

TEST(ModalLoop, TheWayTheUserLeavesGivesTheResult) {
  const ModalCase cases[] = {
      {[](Dialog& d) { d.ok->UserClick(); }, mrOk, "OK gives 1"},
      {[](Dialog& d) { d.cancel->UserClick(); }, mrCancel, "Cancel gives 2"},
      {[](Dialog& d) { d.form.UserPressEsc(); }, mrCancel, "Esc presses the cancel button"},
      {[](Dialog& d) { d.form.UserCloseBox(); }, mrCancel, "the close box gives 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Dialog d;
    headless_ui::SetModalDriver([&](TForm&) { c.user(d); });
    EXPECT_EQ(d.form.ShowModal(), c.want);
  }
  headless_ui::SetModalDriver(nullptr);
}

// An edit whose exit handler raises keeps the focus, and a click that needed it is lost;
// Cancel still closes, and no click shows the error twice. The Win32 back end reports a
// click on a button as a move of the focus, then the click itself.
TEST(ModalLoop, AnEditThatKeepsTheFocusBlocksOkButNeverCancel) {
  struct RefusedCase {
    std::function<void(Dialog&)> user;
    int want;
    std::size_t boxes;
    const char* why;
  };
  auto win32Click = [](TBitBtn* b) {
    if (!b->UserFocus()) b->UserPressUnfocused();
    else b->UserPressKey();
  };
  const RefusedCase cases[] = {
      {[](Dialog& d) { d.ok->UserClick(); }, mrNone, 1, "OK stays open with the focus in the edit"},
      {[](Dialog& d) { d.cancel->UserClick(); }, mrCancel, 1, "Cancel closes after the one box"},
      {[&](Dialog& d) { win32Click(d.ok); }, mrNone, 1, "OK, as the Win32 back end reports a click"},
      {[&](Dialog& d) { win32Click(d.cancel); }, mrCancel, 1, "Cancel, as the Win32 back end reports a click"},
      {[](Dialog& d) { d.form.UserPressEsc(); }, mrCancel, 0, "Esc does not leave the edit"},
      {[](Dialog& d) { d.form.UserCloseBox(); }, mrCancel, 0, "nor does the close box"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ::headless::ClearMessageBoxes();
    Dialog d;
    d.edit->OnExit = [](TObject*) { throw std::runtime_error("'abc' is not a valid floating point value"); };
    d.form.Show();
    ASSERT_EQ(d.form.ActiveControl(), d.edit);
    c.user(d);
    EXPECT_EQ(d.form.ModalResult, c.want);
    EXPECT_EQ(::headless::MessageBoxes().size(), c.boxes);
    if (c.want == mrNone) {
      EXPECT_EQ(d.form.ActiveControl(), d.edit);
    }
  }
}

TEST(ModalLoop, ShowRaisesTheShowEventAndTheButtonsClickComesWithItsResult) {
  Dialog d;
  int shown = 0, okClicks = 0;
  d.form.OnShow = [&](TObject*) { ++shown; };
  d.ok->OnClick = [&](TObject*) {
    ++okClicks;
    throw std::runtime_error("'abc' is not a valid floating point value");
  };
  headless_ui::SetModalDriver([&](TForm& form) {
    EXPECT_TRUE(form.Visible());
    d.ok->UserClick();
  });
  EXPECT_EQ(d.form.ShowModal(), mrOk) << "a failing click handler still closes with its button's result";
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(okClicks, 1);
  EXPECT_FALSE(d.form.Visible());
  headless_ui::SetModalDriver(nullptr);
  ::headless::ClearMessageBoxes();
}

TEST(ModalLoop, OtherTopLevelWindowsAreDisabledWhileItRuns) {
  ::headless::ResetWindows();
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "Player";
  RegisterClassA(&wc);
  HWND player = CreateWindowExA(0, "Player", "", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  Dialog d;
  bool enabledMeanwhile = true, formEnabled = false;
  headless_ui::SetModalDriver([&](TForm& form) {
    enabledMeanwhile = IsWindowEnabled(player);
    formEnabled = IsWindowEnabled(form.Handle());
  });
  d.form.ShowModal();
  EXPECT_FALSE(enabledMeanwhile);
  EXPECT_TRUE(formEnabled);
  EXPECT_TRUE(IsWindowEnabled(player));
  headless_ui::SetModalDriver(nullptr);
}

TEST(ModalLoop, EscWithoutACancelButtonDoesNothing) {
  TForm form(nullptr);
  form.Show();
  form.UserPressEsc();
  EXPECT_EQ(form.ModalResult, mrNone);
}

}  // namespace
