// Frame analysis: each frame that Render takes into an open log becomes one value per band
// and channel (from the spectrum rows) and one VU value per channel (from the waveform
// rows), appended to the log's histories in the log's layout, raising its running maxima.
// Called by Render only while a log is open.
#pragma once

#include "host/vis.h"

void AnalyzeFrame(const winampVisModule* module);
// The VU values of this frame; the raw levels go into *vuLeft and *vuRight (the renderer's
// bytes) for each channel the frame has.
void AnalyzeVU(const winampVisModule* module, unsigned char* vuLeft, unsigned char* vuRight);
