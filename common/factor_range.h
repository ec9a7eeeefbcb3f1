// The range of a normalisation factor: the normalised data are 32-bit floats, so a factor
// must be one too. The settings file takes the default for a factor outside it, and the
// dialog refuses one whose stored text would read back outside it.
#pragma once

#include <cfloat>
#include <cmath>

inline bool IsUsableFactor(double factor) { return std::isfinite(factor) && std::fabs(factor) <= FLT_MAX; }
