/*
 * Pins down which events a control raises, in which order, and how focus, selection and page
 * changes affect them. Most tests build a shown form whose handlers append text such as "click
 * box" to a log, act on it, and compare the whole log, so a surplus event fails as surely as a
 * missing one. Set calls stand for changes made by code, User calls for what a person does, and
 * the two often raise different events for the same change. The later tests cover name lookup,
 * freed controls and pages that come into or go out of view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/forms.h"

namespace {

using namespace forms;

// A form with one control of each kind that has event rules, each logging its events.
struct Fixture {
  // Stays the first member, because the initializers below take its address; group likewise has to
  // precede the radio buttons that use it as their parent.
  TForm form{nullptr};
  // Created first and holding the focus once the form is shown, which is why so many expected logs
  // start with "exit edit".
  TEdit* edit = new TEdit(&form, &form);
  TEdit* other = new TEdit(&form, &form);
  TCheckBox* box = new TCheckBox(&form, &form);
  TGroupBox* group = new TGroupBox(&form, &form);
  TRadioButton* radioA = new TRadioButton(&form, group);
  TRadioButton* radioB = new TRadioButton(&form, group);
  TRadioGroup* radioGroup = new TRadioGroup(&form, &form);
  TComboBox* combo = new TComboBox(&form, &form);
  TSpeedButton* speed = new TSpeedButton(&form, &form);
  TBitBtn* button = new TBitBtn(&form, &form);
  std::vector<std::string> log;

  Fixture() {
    // Builds a handler that logs its prefix and the sender's name, so "click " from the box gives
    // "click box". The handlers keep a pointer to this Fixture, so it must not be copied or moved.
    auto logs = [this](const char* what) { return [this, what](TObject* sender) { log.push_back(what + name(sender)); }; };
    for (auto [c, n] : std::initializer_list<std::pair<TControl*, const char*>>{
             {edit, "edit"}, {other, "other"}, {box, "box"}, {radioA, "radioA"}, {radioB, "radioB"},
             {radioGroup, "radioGroup"}, {combo, "combo"}, {speed, "speed"}, {button, "button"}}) {
      c->SetName(n);
      c->OnClick = logs("click ");
      // The cast gives null for a control that is no TWinControl; such a control gets OnClick but
      // no enter or exit handler.
      if (auto* w = dynamic_cast<TWinControl*>(c)) {
        w->OnEnter = logs("enter ");
        w->OnExit = logs("exit ");
      }
    }
    combo->OnChange = logs("change ");
    combo->Items.Assign({"Log Scale", "Linear Scale", "Mel Scale"});
    radioGroup->Items.Assign({"Peak value", "Energy value", "Average energy", "RMS value"});
    form.Show();
    // Drops whatever showing the form has logged, so that a test sees only the events of its own
    // action.
    log.clear();
  }
  // The cast is unchecked, so this may be called only with senders that are components, as the
  // controls wired above are.
  static std::string name(TObject* sender) { return static_cast<TComponent*>(sender)->Name(); }
};

// One action on a new Fixture and the complete log it must leave, in order; an empty list means
// that no event at all may be raised.
struct Case {
  std::function<void(Fixture&)> act;
  std::vector<std::string> want;
  const char* why;
};

TEST(EventRules, EachActionRaisesExactlyItsEvents) {
  // Events from code are not uniform: SetChecked and the radio group's SetItemIndex raise click on
  // a new selection, while the combo's SetItemIndex and SetText raise nothing. User actions that
  // take the focus log exit and enter before the control's own event.
  const Case cases[] = {
      {[](Fixture& f) { f.box->SetChecked(true); }, {"click box"}, "a box set from code to a new state raises click"},
      {[](Fixture& f) { f.box->SetChecked(false); }, {}, "a box set to the state it has raises nothing"},
      {[](Fixture& f) { f.box->SetChecked(true), f.box->SetChecked(false); }, {"click box", "click box"},
       "clearing a ticked box from code raises click too"},
      {[](Fixture& f) { f.box->UserClick(); }, {"exit edit", "enter box", "click box"},
       "a user's click on a box moves the focus, then ticks it"},
      {[](Fixture& f) { f.radioB->SetChecked(true); }, {"click radioB"}, "a radio button that becomes selected"},
      {[](Fixture& f) { f.radioA->SetChecked(true), f.radioA->SetChecked(true); }, {"click radioA"},
       "selecting the selected radio button raises nothing"},
      {[](Fixture& f) { f.radioA->SetChecked(true), f.radioA->SetChecked(false); }, {"click radioA"},
       "a radio button that is cleared raises nothing"},
      {[](Fixture& f) { f.radioGroup->SetItemIndex(2); }, {"click radioGroup"}, "a radio group's new selection"},
      {[](Fixture& f) { f.radioGroup->SetItemIndex(-1); }, {}, "a radio group set to its selection"},
      {[](Fixture& f) { f.combo->SetItemIndex(1), f.combo->SetText("My preset"); }, {},
       "a combo set from code raises no change"},
      {[](Fixture& f) { f.combo->UserSelect(2); }, {"exit edit", "enter combo", "change combo"},
       "a user's pick in the list"},
      {[](Fixture& f) { f.combo->UserType("My preset"); }, {"exit edit", "enter combo", "change combo"},
       "typing into the combo"},
      {[](Fixture& f) { f.other->UserFocus(); }, {"exit edit", "enter other"}, "the focus moves to another edit"},
      {[](Fixture& f) { f.edit->UserFocus(); }, {}, "the focus stays where it is"},
      {[](Fixture& f) { f.speed->UserClick(); }, {"click speed"}, "a speed button never takes the focus"},
      {[](Fixture& f) { f.button->UserClick(); }, {"exit edit", "enter button", "click button"},
       "a button takes the focus before its click"},
      {[](Fixture& f) { f.box->SetEnabled(false), f.box->UserClick(); }, {}, "a disabled control ignores the user"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Built anew for each case, since a ticked box or a moved focus would change what the next
    // case logs.
    Fixture f;
    ASSERT_EQ(f.form.ActiveControl(), f.edit);
    c.act(f);
    EXPECT_EQ(f.log, c.want);
  }
}

TEST(EventRules, SelectingARadioButtonClearsTheOthersOfItsParentOnly) {
  Fixture f;
  // Has the same owner as the other two but the form as its parent, so the test tells grouping by
  // parent from grouping by owner.
  auto* elsewhere = new TRadioButton(&f.form, &f.form);
  elsewhere->SetChecked(true);
  f.radioA->SetChecked(true);
  f.radioB->UserClick();
  EXPECT_FALSE(f.radioA->Checked());
  EXPECT_TRUE(f.radioB->Checked());
  EXPECT_TRUE(elsewhere->Checked());
}

TEST(EventRules, RadioGroupIndexIsKeptInsideItsItems) {
  struct IndexCase { int set, want; const char* why; };
  // With four entries the valid range is -1 to 3, so 9 becomes 3 and -5 becomes -1. The combo
  // differs: an index past its end selects nothing.
  const IndexCase cases[] = {{1, 1, "an entry"}, {9, 3, "beyond the last selects the last"},
                             {-5, -1, "below -1 selects none"}, {-1, -1, "none"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Fixture f;
    f.radioGroup->SetItemIndex(c.set);
    EXPECT_EQ(f.radioGroup->ItemIndex(), c.want);
  }
}

TEST(EventRules, ComboTextAndSelectionStayInStep) {
  Fixture f;
  f.combo->SetItemIndex(1);
  EXPECT_EQ(f.combo->Text(), "Linear Scale");
  // The text matches no entry, so the selection made above has to go.
  f.combo->SetText("User defined");
  EXPECT_EQ(f.combo->ItemIndex(), -1);
  // The combo has three entries. Index 7 clears the text as well, so "User defined" does not
  // survive beside an empty selection.
  f.combo->SetItemIndex(7);
  EXPECT_EQ(f.combo->ItemIndex(), -1) << "an index outside the list selects nothing";
  EXPECT_EQ(f.combo->Text(), "");
  f.combo->SetMaxLength(30);
  f.combo->UserType(std::string(40, 'x'));
  EXPECT_EQ(f.combo->Text(), std::string(30, 'x')) << "typing is cut at the maximum length";
  EXPECT_EQ(f.combo->Items.IndexOf("mel SCALE"), 2) << "list searches ignore letter case";
}

TEST(EventRules, ListSearchesIgnoreTheCaseOfEveryLetterOfTheAnsiCodePage) {
  struct SearchCase { const char* entry; const char* text; bool found; const char* why; };
  // No single offset pairs the letters: 0xC9 and 0xE9 lie 0x20 apart, 0x8A and 0x9A only 0x10, and
  // 0x9F goes with 0xFF. Nor is the distance proof of a pair, as 0xD7 and 0xF7 are 0x20 apart and
  // must not match.
  const SearchCase cases[] = {
      {"Mel Scale", "mel SCALE", true, "ASCII letters"},
      {"\xC9t\xE9", "\xE9T\xC9", true, "accented letters, Windows-1252"},
      {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", true, "the capitals above 0x7F outside the Latin-1 block"},
      {"\xC0\xD6\xD8\xDE", "\xE0\xF6\xF8\xFE", true, "the ends of the accented rows"},
      {"\xD7", "\xF7", false, "the multiplication and division signs are no letters"},
      {"\xDF", "SS", false, "a sharp s has no capital of its own"},
      {"\xB5", "M", false, "nor has a micro sign"},
      {"Mel", "Mel Scale", false, "whole texts only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Fixture f;
    // The entry sits at index 1, so a hit gives 1, a miss gives -1, and 0 would mean that the
    // wrong entry matched.
    f.combo->Items.Assign({"Log Scale", c.entry});
    EXPECT_EQ(f.combo->Items.IndexOf(c.text), c.found ? 1 : -1);
  }
}

TEST(EventRules, DropDownListCannotBeTypedInto) {
  Fixture f;
  f.combo->Style = TComboStyle::DropDownList;
  f.combo->UserType("Mel");
  // Empty means that the refused typing does not even move the focus: there is no "exit edit" or
  // "enter combo".
  EXPECT_TRUE(f.log.empty());
  EXPECT_EQ(f.combo->Text(), "");
}

TEST(Components, LookupByNameIgnoresLetterCase) {
  TForm form(nullptr);
  auto* edit = new TEdit(&form, &form);
  edit->SetName("ed12L");
  EXPECT_EQ(form.FindComponent("ED12l"), edit);
  EXPECT_EQ(form.FindComponent("ed12H"), nullptr);
  EXPECT_EQ(form.FindComponent(""), nullptr);
}

TEST(Components, FreeingTheFocusedControlLeavesNoFocus) {
  Fixture f;
  // The pointer in the Fixture dangles from here on, so the rest of the test uses only the other
  // edit.
  delete f.edit;
  EXPECT_EQ(f.form.ActiveControl(), nullptr);
  f.other->UserFocus();
  // Neither the deletion nor the later focus change logs "exit edit"; with no control focused,
  // only the enter is raised.
  EXPECT_EQ(f.log, (std::vector<std::string>{"enter other"}));
}

TEST(Components, FreeingAControlTakesItOutOfItsOwnerAndParent) {
  TForm form(nullptr);
  auto* group = new TGroupBox(&form, &form);
  // Owner and parent differ here on purpose: the form finds the box by name, the group lists it
  // among its controls, and deleting it must clear both.
  auto* box = new TCheckBox(&form, group);
  box->SetName("box");
  delete box;
  EXPECT_EQ(form.FindComponent("box"), nullptr);
  EXPECT_TRUE(group->Controls().empty());
}

TEST(PageControl, AFreedPageLeavesItsPageControl) {
  TForm form(nullptr);
  auto* pages = new TPageControl(&form, &form);
  auto* first = new TTabSheet(&form, pages);
  auto* second = new TTabSheet(&form, pages);
  delete first;
  EXPECT_EQ(pages->PageCount(), 1);
  EXPECT_EQ(pages->Pages(0), second);
  // The remaining page moves down to index 0 but is not made active in place of the freed one.
  EXPECT_EQ(pages->ActivePage(), nullptr);
}

// The focus on a control that goes out of sight moves on without the control's exit, so
// that nothing the user can no longer see is checked, stored or reported later.
TEST(PageControl, AFocusThatGoesOutOfSightMovesToWhatShowsWithoutItsExit) {
  // The edit is alone on the first page, so hiding it leaves nothing there to focus. On the second
  // page the first candidate is nested in a group, with another edit after it to fall back on.
  struct Pages {
    TForm form{nullptr};
    TPageControl* pages = new TPageControl(&form, &form);
    TTabSheet* first = new TTabSheet(&form, pages);
    TTabSheet* second = new TTabSheet(&form, pages);
    TEdit* edit = new TEdit(&form, first);
    TGroupBox* group = new TGroupBox(&form, second);
    TEdit* grouped = new TEdit(&form, group);
    TEdit* other = new TEdit(&form, second);
    std::vector<std::string> log;
    Pages() {
      for (auto [w, n] : {std::pair<TWinControl*, const char*>{edit, "edit"}, {grouped, "grouped"}, {other, "other"}}) {
        w->SetName(n);
        w->OnEnter = [this, n = std::string(n)](TObject*) { log.push_back("enter " + n); };
        w->OnExit = [this, n = std::string(n)](TObject*) { log.push_back("exit " + n); };
      }
      form.Show();
    }
  };
  struct HideCase {
    std::function<void(Pages&)> act;
    std::vector<std::string> want;
    const char* why;
  };
  // What counts is whether the edit still shows when it loses the focus. SetActivePage hides it
  // first, so no exit is logged; a user's click on a tab moves the focus to the page control
  // beforehand, so the exit comes as usual. The page control has no logging handlers, hence no
  // enter entry for it.
  const HideCase cases[] = {
      {[](Pages& p) { p.pages->SetActivePage(p.second); }, {"enter grouped"}, "another page from code"},
      {[](Pages& p) { p.pages->UserSelectTab(p.second); }, {"exit edit"},
       "another page picked by the user: the click takes the focus to the tabs while the edit shows"},
      {[](Pages& p) { p.first->SetTabVisible(false); }, {"enter grouped"}, "the page's tab hidden"},
      {[](Pages& p) { p.pages->SetActivePage(p.second), p.group->SetVisible(false); },
       {"enter grouped", "enter other"}, "a group hidden: the next control of its page"},
      {[](Pages& p) { p.edit->SetVisible(false), p.pages->UserSelectTab(p.second); }, {},
       "the control itself hidden, alone on its page: the page control, and no exit later"},
      {[](Pages& p) { p.pages->SetActivePage(p.second), p.other->UserFocus(); },
       {"enter grouped", "exit grouped", "enter other"}, "the control that took the focus leaves as usual"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Pages p;
    // Puts the focus on the edit whatever Show chose; the log is cleared afterwards so that this
    // enter is not counted.
    p.edit->UserFocus();
    ASSERT_EQ(p.form.ActiveControl(), p.edit);
    p.log.clear();
    c.act(p);
    EXPECT_EQ(p.log, c.want);
    // Stops the case here on null, because the next line dereferences the active control.
    ASSERT_NE(p.form.ActiveControl(), nullptr);
    EXPECT_TRUE(p.form.ActiveControl()->Showing());
  }
}

TEST(PageControl, ActivePageShowsItselfEachTimeItComesIntoView) {
  TForm form(nullptr);
  auto* pages = new TPageControl(&form, &form);
  auto* first = new TTabSheet(&form, pages);
  auto* second = new TTabSheet(&form, pages);
  int shown = 0;
  // Counts how often the second page comes into view: the picks below go second, first, second,
  // which makes two.
  second->OnShow = [&](TObject*) { ++shown; };
  form.Show();
  EXPECT_EQ(pages->ActivePage(), first);
  pages->UserSelectTab(second);
  pages->UserSelectTab(first);
  pages->UserSelectTab(second);
  EXPECT_EQ(shown, 2);
  // Hides the tab of the page that is not active, so the active page stays and the later pick of
  // the hidden one changes nothing.
  first->SetTabVisible(false);
  EXPECT_EQ(pages->VisibleTabs(), std::vector<TTabSheet*>{second});
  pages->UserSelectTab(first);
  EXPECT_EQ(pages->ActivePage(), second) << "a hidden tab cannot be picked";
}

}  // namespace
