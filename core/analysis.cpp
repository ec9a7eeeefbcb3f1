#include "core/analysis.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/settings.h"

TBandValues NewestBands{};

namespace {

constexpr int kLastBin = VIS_BINS - 1;
// Below this every partial sum of squares is a float exactly, so an integer sum gives the
// same bits as rounding to a float after each bin.
constexpr int kExactFloatLimit = 1 << 24;

// The bin of an edge: the edge times 575, cut towards zero. Out-of-range edges from a
// hand-edited file are held just outside the bins, where they select nothing beyond them.
int edgeBin(float edge) {
  double bin = std::trunc(static_cast<double>(edge) * 575.0);
  if (!(bin >= -1.0)) return -1;
  return bin > VIS_BINS ? VIS_BINS : static_cast<int>(bin);
}

float sumOfSquares(const unsigned char* row, int lo, int hi) {
  int exact = 0;
  for (int k = lo; k <= hi; ++k) exact += row[k] * row[k];
  if (exact <= kExactFloatLimit) return static_cast<float>(exact);
  float sum = 0;
  for (int k = lo; k <= hi; ++k) sum += static_cast<float>(row[k] * row[k]);
  return sum;
}

float log10PlusOne(float x) { return static_cast<float>(std::log10(static_cast<double>(x) + 1.0)); }
float mean(float a, float b) { return static_cast<float>((static_cast<double>(a) + b) / 2.0); }

int analysedChannels(const winampVisModule* module) { return std::clamp(module->nCh, 0, VIS_CHANNELS); }
bool mixedStereo(const winampVisModule* module) { return LiveSettings.LoggingScheme == 1 && module->nCh == 2; }

void raise(double& maximum, float value) {
  if (value > maximum) maximum = value;
}

// Sum of the neighbours' differences over the row, div 144, limited to 255.
int vuLevel(const unsigned char* w) {
  int level = 0;
  for (int j = 1; j < VIS_BINS; ++j) level += std::abs(w[j - 1] - w[j]);
  return std::min(level / 144, 255);
}

}  // namespace

void AnalyzeFrame(const winampVisModule* module) {
  const bool kept = ReserveFrame();
  const int bands = std::min(LiveSettings.NBands, kMaxBands);
  const int channels = analysedChannels(module);
  const bool mixed = mixedStereo(module);
  for (int b = 0; b < bands; ++b) {
    const TBandRange& range = LiveSettings.BandTable[b];
    int lo = std::max(edgeBin(range.Low), 0), hi = std::min(edgeBin(range.High), kLastBin);
    float sum[VIS_CHANNELS] = {0, 0};
    for (int c = 0; c < channels && lo <= hi; ++c) sum[c] = sumOfSquares(module->spectrumData[c], lo, hi);
    if (LiveSettings.AmpScaling == 0) {
      sum[0] = log10PlusOne(sum[0]);
      sum[1] = log10PlusOne(sum[1]);
    }
    if (mixed) sum[0] = mean(sum[0], sum[1]);
    NewestBands.Left[b] = sum[0];
    NewestBands.Right[b] = sum[1];
    if (!kept) continue;
    raise(BandMaxL, sum[0]);
    raise(BandMaxR, sum[1]);
    BandHistory.push_back(sum[0]);
    if (LogStereo) BandHistory.push_back(sum[1]);
  }
}

void AnalyzeVU(const winampVisModule* module, unsigned char* vuLeft, unsigned char* vuRight) {
  const int channels = analysedChannels(module);
  unsigned char* rendererBytes[VIS_CHANNELS] = {vuLeft, vuRight};
  float vu[VIS_CHANNELS] = {0, 0};
  for (int c = 0; c < channels; ++c) {
    int level = vuLevel(module->waveformData[c]);
    *rendererBytes[c] = static_cast<unsigned char>(level);
    vu[c] = static_cast<float>(level);
  }
  if (LiveSettings.VUAmpScaling == 0) {
    vu[0] = log10PlusOne(vu[0]);
    vu[1] = log10PlusOne(vu[1]);
  }
  if (mixedStereo(module)) vu[0] = mean(vu[0], vu[1]);
  // The room AnalyzeFrame made for this frame, if the log took it.
  if (!LogTakesFrames) return;
  raise(VUMaxL, vu[0]);
  raise(VUMaxR, vu[1]);
  VUHistoryL.push_back(vu[0]);
  if (LogStereo) VUHistoryR.push_back(vu[1]);
}
