#include "config/band_layouts.h"

#include <algorithm>
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the layouts compute in the x87 extended type (64-bit significand)");

namespace {

using Extended = long double;

// 10 to the power x; whole exponents give the exact power (10^0 is 1, 10^1 is 10).
Extended power10(Extended x) {
  if (x == std::floor(x) && x >= 0 && x <= 27) {
    Extended p = 1;
    for (int k = 0; k < static_cast<int>(x); ++k) p *= 10;
    return p;
  }
  return std::pow(Extended{10}, x);
}

// The two passes of every layout: edge(k), k = 0 to n, is the k-th edge in Hz (band b
// runs from edge(b) to edge(b + 1)), stored as a 32-bit float; then each stored edge
// becomes its fraction of F, again a 32-bit float. A count of 0 or below (or no maximum
// frequency) writes no row; a count above the table's 20 rows gives the 20-band layout,
// so the rows in use still reach F.
template <typename Edge>
void fillLayout(TBandTable& table, int n, int F, Edge edge) {
  const int rows = F > 0 ? std::clamp(n, 0, kMaxBands) : 0;
  for (int b = 0; b < rows; ++b) {
    table[b].Low = static_cast<float>(edge(b, rows));
    table[b].High = static_cast<float>(edge(b + 1, rows));
  }
  for (int b = 0; b < rows; ++b) {
    table[b].Low = static_cast<float>(static_cast<Extended>(table[b].Low) / F);
    table[b].High = static_cast<float>(static_cast<Extended>(table[b].High) / F);
  }
}

}  // namespace

// Equal frequency ratios from 10 Hz to F.
void LogScaleBands(TBandTable& table, int n, int F) {
  fillLayout(table, n, F, [F](int k, int rows) {
    const Extended s = std::log10(static_cast<Extended>(F) / 10) / rows;
    return power10(s * k + 1);
  });
}

// Equal widths from 0 Hz; the width is a 32-bit float, so the last edge is n times it.
void LinearScaleBands(TBandTable& table, int n, int F) {
  fillLayout(table, n, F, [F](int k, int rows) {
    const float w = static_cast<float>(static_cast<Extended>(F) / rows);
    return static_cast<Extended>(w) * k;
  });
}

// Equal steps of log10(f / 700 + 1) from 0 Hz to F.
void MelScaleBands(TBandTable& table, int n, int F) {
  fillLayout(table, n, F, [F](int k, int rows) {
    const Extended s = std::log10(static_cast<Extended>(F) / 700 + 1) / rows;
    return (power10(s * k) - 1) * 700;
  });
}
