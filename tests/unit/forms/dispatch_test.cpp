/*
 * Raises errors and questions inside event handlers and checks what the user gets to see. An
 * exception that leaves a handler ends the user action that raised it, and its text appears in one
 * message box owned by the form. The recorded boxes are shared by the tests, so each one clears
 * them before it counts.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/forms.h"
#include "forms/headless.h"
#include "platform/platform.h"

namespace {

using namespace forms;

TEST(Dispatch, AnErrorInAHandlerIsShownByTheFormWithAFullStopWhereItNeedsOne) {
  struct Case { std::string message, shown; const char* why; };
  // A full stop is added when the last character sorts after '.' (0x2E): '?' (0x3F) gets one, '!'
  // (0x21) does not, and an empty text stays empty.
  const Case cases[] = {
      {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value.", "ends in a letter"},
      {"I/O error 103", "I/O error 103.", "ends in a digit"},
      {"Done.", "Done.", "ends in a full stop"},
      {"Really?", "Really?.", "'?' sorts after '.' too"},
      {"Closed!", "Closed!", "'!' sorts before '.'"},
      {"", "", "an empty text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ::headless::ClearMessageBoxes();
    TForm form(nullptr);
    auto* edit = new TEdit(&form, &form);
    auto* box = new TCheckBox(&form, &form);
    bool after = false;
    edit->OnExit = [&](TObject*) {
      throw std::runtime_error(c.message);
      after = true;
    };
    form.Show();
    // The click first moves the focus off the edit, so its OnExit throws before the box is ticked.
    box->UserClick();
    ASSERT_EQ(::headless::MessageBoxes().size(), 1u);
    const auto& shown = ::headless::MessageBoxes()[0];
    EXPECT_EQ(shown.text, c.shown);
    EXPECT_EQ(shown.caption, kErrorCaption);
    EXPECT_EQ(shown.owner, form.Handle());
    EXPECT_NE(shown.owner, nullptr);
    EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_FALSE(after);
    EXPECT_FALSE(box->Checked()) << "the error ends the whole user action";
  }
}

TEST(Dispatch, AnErrorInANestedEventEndsTheOuterHandlerAndIsShownOnce) {
  ::headless::ClearMessageBoxes();
  TForm form(nullptr);
  auto* box = new TCheckBox(&form, &form);
  auto* button = new TBitBtn(&form, &form);
  bool outerGoesOn = false;
  box->OnClick = [](TObject*) { throw std::runtime_error("inner"); };
  button->OnClick = [&](TObject*) {
    // Raises the box's OnClick inside this call, so the exception passes through here and skips
    // the next line.
    box->SetChecked(true);
    outerGoesOn = true;
  };
  form.Show();
  button->UserClick();
  EXPECT_FALSE(outerGoesOn);
  ASSERT_EQ(::headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(::headless::MessageBoxes()[0].text, "inner.");
  button->OnClick = [](TObject*) {};
  button->UserClick();
  EXPECT_EQ(::headless::MessageBoxes().size(), 1u) << "the form goes on";
}

TEST(Dispatch, HandlersGetTheUsersAnswersInOrder) {
  ::headless::ClearMessageBoxes();
  // Two answers for three questions: the third call finds none left and returns IDOK, even for a
  // yes/no box.
  headless_ui::AnswerMessageBoxes({IDYES, IDNO});
  TForm form(nullptr);
  auto* button = new TBitBtn(&form, &form);
  std::vector<int> answers;
  button->OnClick = [&](TObject*) {
    for (const char* question : {"Overwrite?", "Delete?", "Sure?"})
      answers.push_back(MessageBoxA(form.Handle(), question, "Confirm", MB_YESNO));
  };
  form.Show();
  button->UserClick();
  EXPECT_EQ(answers, (std::vector<int>{IDYES, IDNO, IDOK}));
  ASSERT_EQ(::headless::MessageBoxes().size(), 3u);
  EXPECT_EQ(::headless::MessageBoxes()[1].text, "Delete?");
  ::headless::SetMessageBoxHandler(nullptr);
}

}  // namespace
