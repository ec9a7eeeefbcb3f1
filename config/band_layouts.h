// The three built-in band layouts of the "Band Span" page: Log Scale, Linear Scale and
// Mel Scale. Each fills the first n rows of a band table given by the dialog (its working
// band table) with edges as fractions of F, the maximum frequency in Hz (the dialog's
// MaxFrequency); the other rows keep what they hold. Called by the layout handler.
#pragma once

#include "common/band_table.h"

void LogScaleBands(TBandTable& table, int n, int F);
void LinearScaleBands(TBandTable& table, int n, int F);
void MelScaleBands(TBandTable& table, int n, int F);
