// The track's log: the logging flag, what was captured when the log opened, the histories
// of band and VU values, the four running maxima and the four output files. One instance
// each, owned by the core. Init, Render and Quit open and finish logs; the analysis appends
// one frame at a time to the histories and raises the maxima while a log is open; the
// display window's resize holds Logging false for a moment. Outside a log the histories
// are empty (no memory held) and no output file is open.
#pragma once

#include <string>

#include "core/file_writer.h"
#include "core/history.h"
#include "host/vis.h"

using TArrayOfSingle = THistory;

extern bool Logging;
extern bool LogStereo;
extern std::string TrackTitle;
extern std::string TrackFile;
extern int Nyquist;

// Under LogStereo 2 x NBands values per frame, left and right interleaved per band
// (L0, R0, L1, R1, ...); otherwise NBands per frame. The analysis appends with push_back,
// a chunk at a time (core/history.h), into the room that ReserveFrame made for the frame;
// the end of a log gives their memory back.
extern TArrayOfSingle BandHistory;
extern TArrayOfSingle VUHistoryL;
// Empty unless LogStereo.
extern TArrayOfSingle VUHistoryR;

// True at the start of every log, false from the first frame that memory refused: the log
// then takes no more frames and ends, as any log does, with every whole frame it holds.
extern bool LogTakesFrames;

// 1.0 at the start of every log; they only rise.
extern double BandMaxL;
extern double BandMaxR;
extern double VUMaxL;
extern double VUMaxR;

extern TFileWriter PlainFileL;
extern TFileWriter PlainFileR;
extern TFileWriter FlashFileL;
extern TFileWriter FlashFileR;
extern std::string PlainNameL;
extern std::string PlainNameR;
extern std::string FlashNameL;
extern std::string FlashNameR;

bool StartLogging(winampVisModule* module);
void StopLogging(winampVisModule* module);
bool ReserveFrame();
void NormalizeBands();
void NormalizeVU(TArrayOfSingle& history);
