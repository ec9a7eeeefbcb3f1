#include "core/log.h"

#include <algorithm>

#include "common/decimal_separator.h"
#include "core/config_handoff.h"
#include "core/output_formats.h"
#include "core/player_messages.h"
#include "core/settings.h"

bool Logging = false;
bool LogStereo = false;
std::string TrackTitle;
std::string TrackFile;
int Nyquist = 0;

TArrayOfSingle BandHistory;
TArrayOfSingle VUHistoryL;
TArrayOfSingle VUHistoryR;
bool LogTakesFrames = true;

double BandMaxL = 1.0;
double BandMaxR = 1.0;
double VUMaxL = 1.0;
double VUMaxR = 1.0;

TFileWriter PlainFileL;
TFileWriter PlainFileR;
TFileWriter FlashFileL;
TFileWriter FlashFileR;
std::string PlainNameL;
std::string PlainNameR;
std::string FlashNameL;
std::string FlashNameR;

namespace {

// The number format of the open log, the regional separator included, fixed at its start.
TNumberFormat LogFormat{true, '.'};

void release(TArrayOfSingle& history) { history = TArrayOfSingle(); }

void releaseHistories() {
  release(BandHistory);
  release(VUHistoryL);
  release(VUHistoryR);
}

void closeFiles() {
  for (TFileWriter* file : {&PlainFileL, &PlainFileR, &FlashFileL, &FlashFileR})
    if (file->IsOpen()) file->Close();
}

void formNames() {
  const std::string& path = LiveSettings.OutPath;
  const int scheme = LiveSettings.LoggingScheme;
  PlainNameL = OutputFileName(path, TrackTitle, kPlainForm, TChannel::Left, scheme);
  PlainNameR = OutputFileName(path, TrackTitle, kPlainForm, TChannel::Right, scheme);
  FlashNameL = OutputFileName(path, TrackTitle, kFlashForm, TChannel::Left, scheme);
  FlashNameR = OutputFileName(path, TrackTitle, kFlashForm, TChannel::Right, scheme);
}

THeader logHeader() {
  const TLiveSettings& s = LiveSettings;
  return THeader{TrackFile,     s.TargetRate, s.ApplyFactor, s.FullScale, s.VUApplyFactor, s.VUFullScale,
                 Nyquist,       &s.BandTable, s.NBands,      LogFormat};
}

// The header reaches the disk at once, so that a full disk keeps the log from starting.
bool startFile(TFileWriter& file, const std::string& header, const TFileForm& form, const char* key) {
  return file.Write(header) && file.Write(ArrayOpening(form, key)) && file.Flush();
}

bool createFiles() {
  const TLiveSettings& s = LiveSettings;
  const char* leftKey = SpectrumKey(TChannel::Left, s.LoggingScheme);
  const char* rightKey = SpectrumKey(TChannel::Right, s.LoggingScheme);
  if (s.FileFormatPlain && !PlainFileL.Create(PlainNameL)) return false;
  if (s.FileFormatFlash && !FlashFileL.Create(FlashNameL)) return false;
  if (s.FileFormatPlain) {
    const std::string header = HeaderText(logHeader(), kPlainForm);
    if (!startFile(PlainFileL, header, kPlainForm, leftKey)) return false;
    if (LogStereo && !(PlainFileR.Create(PlainNameR) && startFile(PlainFileR, header, kPlainForm, rightKey)))
      return false;
  }
  if (s.FileFormatFlash) {
    const std::string header = HeaderText(logHeader(), kFlashForm);
    if (!startFile(FlashFileL, header, kFlashForm, leftKey)) return false;
    if (LogStereo && !(FlashFileR.Create(FlashNameR) && startFile(FlashFileR, header, kFlashForm, rightKey)))
      return false;
  }
  return true;
}

bool startLogging(winampVisModule* module) {
  BandMaxL = BandMaxR = VUMaxL = VUMaxR = 1.0;
  LogTakesFrames = true;
  TrackTitle = GetPlaylistTitle(module->hwndParent);
  TrackFile = GetPlaylistFile(module->hwndParent);
  Nyquist = module->sRate / 2;
  LogStereo = LiveSettings.LoggingScheme == 0 && module->nCh == 2;
  LogFormat = TNumberFormat{LiveSettings.NumericFormat == 0, DecimalSeparator()};
  formNames();
  if (!createFiles()) return false;
  Logging = true;
  return true;
}

// Closing text, VU list and end marker of one file, which is then closed.
bool finishFile(TFileWriter& file, const TFileForm& form, const TArrayOfSingle& values, const char* key) {
  return file.Write(form.ArrayClose) && file.Write(form.SpectrumEnd) &&
         WriteValueList(file, values, ArrayOpening(form, key), form.ArrayClose, LogFormat) &&
         file.Write(form.EndMarker) && file.Close();
}

bool finishForm(bool enabled, TFileWriter& left, TFileWriter& right, const TFileForm& form) {
  if (!enabled) return true;
  if (!finishFile(left, form, VUHistoryL, VUKey(TChannel::Left, LogStereo))) return false;
  return !LogStereo || finishFile(right, form, VUHistoryR, VUKey(TChannel::Right, LogStereo));
}

// Stops at the first failure; what was written before it stays in the files.
bool finishFiles() {
  const TLiveSettings& s = LiveSettings;
  const TChannelFiles left{s.FileFormatPlain ? &PlainFileL : nullptr, s.FileFormatFlash ? &FlashFileL : nullptr};
  const TChannelFiles right{s.FileFormatPlain ? &PlainFileR : nullptr, s.FileFormatFlash ? &FlashFileR : nullptr};
  if (!WriteBandRows(BandHistory, s.NBands, LogFormat, left, LogStereo ? &right : nullptr)) return false;
  release(BandHistory);
  return finishForm(s.FileFormatPlain, PlainFileL, PlainFileR, kPlainForm) &&
         finishForm(s.FileFormatFlash, FlashFileL, FlashFileR, kFlashForm);
}

// One factor for a whole history: equal maxima take the left one.
void normalize(TArrayOfSingle& history, double scale, double maxL, double maxR) {
  const double factor = scale / (maxL >= maxR ? maxL : maxR);
  history.ChangeEach([factor](float value) { return static_cast<float>(value * factor); });
}

}  // namespace

// A failed start leaves no log: the files already created are closed as they are.
bool StartLogging(winampVisModule* module) {
  bool started = false;
  try {
    started = startLogging(module);
  } catch (...) {
  }
  if (!started) {
    closeFiles();
    releaseHistories();
  }
  return started;
}

// Fails without a message: whatever happens, the files are closed and the memory is freed.
void StopLogging(winampVisModule*) {
  if (!Logging) return;
  Logging = false;
  try {
    if (LiveSettings.ApplyFactor) NormalizeBands();
    if (LiveSettings.VUApplyFactor && LiveSettings.LogData) {
      NormalizeVU(VUHistoryL);
      if (LogStereo) NormalizeVU(VUHistoryR);
    }
    finishFiles();
  } catch (...) {
  }
  closeFiles();
  releaseHistories();
  ApplyHeldSettings();
}

// Room for the whole of one more frame, its band values and its VU values, before any of it
// is appended: a frame is kept whole or not at all, so the rows and the VU lists stay in
// step. After the first refusal no frame asks again, so the log ends as it stood then; the
// 32-bit library meets this on long tracks at high rates.
bool ReserveFrame() {
  const std::size_t bands = static_cast<std::size_t>(std::clamp(LiveSettings.NBands, 0, kMaxBands));
  LogTakesFrames = LogTakesFrames && BandHistory.Reserve(LogStereo ? 2 * bands : bands) && VUHistoryL.Reserve(1) &&
                   (!LogStereo || VUHistoryR.Reserve(1));
  return LogTakesFrames;
}

void NormalizeBands() { normalize(BandHistory, LiveSettings.FullScale, BandMaxL, BandMaxR); }

void NormalizeVU(TArrayOfSingle& history) { normalize(history, LiveSettings.VUFullScale, VUMaxL, VUMaxR); }
