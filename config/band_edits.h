// The forty band edits of the "Band Span" page: their names ("ed" + band number + "L" for
// the low edge, "H" for the high edge), found among the dialog's controls with letter
// case ignored, the form in which they show an edge in Hz and the way their texts are
// read. The band layout editor and the OK handler use them.
#pragma once

#include <stdexcept>
#include <string>

#include "forms/forms.h"

// The run-time library's conversion error: a band edit that holds no number. Raised
// inside a handler, the dialog's error report shows its text.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The edit of a band's edge, named as BandEditName (config/form_layout.h) gives it.
forms::TEdit* FindBandEdit(const forms::TComponent& form, int band, bool high);

// What a band edit's name says: its band number and its edge. False for another name.
struct TBandEditId {
  int Band;
  bool High;
};
bool ParseBandEditName(const std::string& name, TBandEditId* id);

// An edge in Hz as its edit shows it: three decimals, the regional decimal separator.
std::string BandEditText(double hz);
// A band edit's text as its number, rounded to a 32-bit float; EConvertError otherwise.
float ReadBandEditText(const std::string& text);
