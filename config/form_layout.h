// The dialog's form layout: every control with its kind, name, parent, position and size,
// texts, hint, initial state and the names of the handlers bound to its events, in the
// order of creation (a parent before its children, pages in index order). TConfigDialog
// is built from it; the tests read it to check the form that results.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"

enum class ControlKind {
  Label, Edit, ComboBox, ComboList, CheckBox, RadioButton, RadioGroup, GroupBox,
  SpeedButton, BitBtn, Image, Panel, PageControl, TabSheet
};

struct ControlSpec {
  ControlSpec(ControlKind k, std::string n, std::string p) : kind(k), name(std::move(n)), parent(std::move(p)) {}
  ControlKind kind;
  std::string name, parent;
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;                // caption or text
  std::string hint;
  std::vector<std::string> items;  // list and radio group entries
  int state = 0;                   // check box and radio button: ticked; lists: item index
  bool enabled = true;
  int columns = 1, maxLength = 0, modalResult = 0;
  bool cancel = false, flatTabs = false, wordWrap = false, transparent = false, centred = false, handCursor = false;
  bool fixedSize = false;          // a label that keeps its size whatever its text
  std::optional<forms::TFont> font;
  std::string glyph;               // name of the speed button's picture
  std::string onClick, onChange, onEnter, onExit, onMouseUp, onShow;

  ControlSpec& Text(const std::string& t) { return text = t, *this; }
  ControlSpec& Hint(const std::string& h) { return hint = h, *this; }
  ControlSpec& Items(std::vector<std::string> i) { return items = std::move(i), *this; }
  ControlSpec& State(int s) { return state = s, *this; }
  ControlSpec& Disabled() { return enabled = false, *this; }
  ControlSpec& Columns(int n) { return columns = n, *this; }
  ControlSpec& MaxLength(int n) { return maxLength = n, *this; }
  ControlSpec& ModalResult(int r) { return modalResult = r, *this; }
  ControlSpec& Cancel() { return cancel = true, *this; }
  ControlSpec& FlatTabs() { return flatTabs = true, *this; }
  ControlSpec& WordWrap() { return wordWrap = true, *this; }
  ControlSpec& Transparent() { return transparent = true, *this; }
  ControlSpec& Centred() { return centred = true, *this; }
  ControlSpec& HandCursor() { return handCursor = true, *this; }
  ControlSpec& FixedSize() { return fixedSize = true, *this; }
  ControlSpec& Font(const forms::TFont& f) { return font = f, *this; }
  ControlSpec& Glyph(const std::string& g) { return glyph = g, *this; }
  ControlSpec& OnClick(const std::string& h) { return onClick = h, *this; }
  ControlSpec& OnChange(const std::string& h) { return onChange = h, *this; }
  ControlSpec& OnEnter(const std::string& h) { return onEnter = h, *this; }
  ControlSpec& OnExit(const std::string& h) { return onExit = h, *this; }
  ControlSpec& OnMouseUp(const std::string& h) { return onMouseUp = h, *this; }
  ControlSpec& OnShow(const std::string& h) { return onShow = h, *this; }
};

struct FormSpec {
  std::string name = "ConfigDialog";
  std::string caption = "Configuration";
  int left = 310, top = 135, clientWidth = 392, clientHeight = 319;
  std::string onShow = "FormShow";
};

const FormSpec& ConfigFormSpec();
const std::vector<ControlSpec>& ConfigFormLayout();

// The band edits' names: "ed" + band index + "L" or "H".
std::string BandEditName(int band, bool high);
