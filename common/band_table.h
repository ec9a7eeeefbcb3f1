// The band table: twenty band ranges copied as one block, edges as fractions of half the
// sample rate. Shared by the core's live settings, the dialog's working settings and the
// preset records, so its layout is fixed.
#pragma once

constexpr int kMaxBands = 20;

// A band count as every reader brings it into the table: one beyond it means all of it,
// one below it the least there is. The settings file, the hand-off and the preset file
// use this one rule.
constexpr int BandCountInTable(int count) { return count < 1 ? 1 : count > kMaxBands ? kMaxBands : count; }

struct TBandRange {
  float Low;
  float High;
};

struct TBandTable {
  TBandRange Bands[kMaxBands];
  TBandRange& operator[](int i) { return Bands[i]; }
  const TBandRange& operator[](int i) const { return Bands[i]; }
};

static_assert(sizeof(TBandRange) == 8, "two 32-bit floats");
static_assert(sizeof(TBandTable) == 160, "twenty ranges in one block");
