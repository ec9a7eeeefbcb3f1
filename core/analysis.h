// Frame analysis: each frame that Render takes into an open log becomes one value per band
// and channel (from the spectrum rows) and one VU value per channel (from the waveform
// rows), appended to the log's histories in the log's layout, raising its running maxima.
// Called by Render only while a log is open. A frame that the log cannot keep (memory
// refused it) is still analysed for the display but appends nothing and raises no maximum.
#pragma once

#include "common/band_table.h"
#include "host/vis.h"

// The newest frame's value of each band: the left (or mixed, or only) channel's and the
// right channel's, as the display shows them.
struct TBandValues {
  float Left[kMaxBands];
  float Right[kMaxBands];
};
extern TBandValues NewestBands;

void AnalyzeFrame(const winampVisModule* module);
// The VU values of this frame; the raw levels go into *vuLeft and *vuRight (the renderer's
// bytes) for each channel the frame has.
void AnalyzeVU(const winampVisModule* module, unsigned char* vuLeft, unsigned char* vuRight);
