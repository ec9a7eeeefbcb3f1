#include "config/band_edits.h"

#include <cmath>

#include "common/band_table.h"
#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "config/form_layout.h"

forms::TEdit* FindBandEdit(const forms::TComponent& form, int band, bool high) {
  return dynamic_cast<forms::TEdit*>(form.FindComponent(BandEditName(band, high)));
}

bool ParseBandEditName(const std::string& name, TBandEditId* id) {
  if (name.size() < 4 || name.size() > 5 || name.compare(0, 2, "ed") != 0) return false;
  if (name.back() != 'L' && name.back() != 'H') return false;
  int band = 0;
  for (std::size_t i = 2; i + 1 < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
    band = band * 10 + (name[i] - '0');
  }
  if (band >= kMaxBands) return false;
  *id = {band, name.back() == 'H'};
  return true;
}

std::string BandEditText(double hz) { return FormatFixedThreeDecimals(hz, DecimalSeparator()); }

// The dialog's one reading of a band edit; a number beyond the range of a 32-bit float is
// no edge either, so every edit that passes holds a finite edge.
float ReadBandEditText(const std::string& text) {
  double value = 0;
  if (ReadFloat(text, DecimalSeparator(), &value)) {
    const float edge = static_cast<float>(value);
    if (std::isfinite(edge)) return edge;
  }
  throw EConvertError("'" + text + "' is not a valid floating point value");
}
