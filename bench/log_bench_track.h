// What the log benchmarks time: the finishing of a one-hour per-channel stereo log (40
// frames a second, 20 bands, both forms, normalisation on) into a folder, and a plain
// write of the same number of bytes to the same folder. Shared by the Google Benchmark
// program and the self-timing program of the Windows build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/settings.h"
#include "platform/platform.h"

constexpr int kBenchFrames = 3600 * 40;
constexpr int kBenchBands = 20;

// The histories and maxima that the analysis leaves after one hour: logarithmic band and
// VU values from a fixed pseudo-random sequence.
struct TBenchTrack {
  std::vector<float> bands;
  std::vector<float> vuL;
  std::vector<float> vuR;
  double bandMax = 1;
  double vuMax = 1;
};

inline TBenchTrack MakeBenchTrack() {
  TBenchTrack track;
  std::uint32_t state = 12345;
  auto next = [&state](float top) {
    state = state * 1664525u + 1013904223u;
    return top * static_cast<float>(state >> 8) / 16777216.0f;
  };
  track.bands.resize(static_cast<std::size_t>(kBenchFrames) * kBenchBands * 2);
  for (float& v : track.bands) v = next(6.58f);
  track.vuL.resize(kBenchFrames);
  track.vuR.resize(kBenchFrames);
  for (int k = 0; k < kBenchFrames; ++k) {
    track.vuL[k] = next(2.41f);
    track.vuR[k] = next(2.41f);
  }
  for (float v : track.bands) track.bandMax = v > track.bandMax ? v : track.bandMax;
  for (float v : track.vuL) track.vuMax = v > track.vuMax ? v : track.vuMax;
  return track;
}

inline void SetBenchSettings(const std::string& outPath, int numericFormat) {
  LiveSettings = TLiveSettings{};
  LiveSettings.NBands = kBenchBands;
  for (int b = 0; b < kBenchBands; ++b)
    LiveSettings.BandTable[b] = {static_cast<float>(b) / kBenchBands, static_cast<float>(b + 1) / kBenchBands};
  LiveSettings.TargetRate = 40;
  LiveSettings.OutPath = outPath;
  LiveSettings.FileFormatPlain = LiveSettings.FileFormatFlash = true;
  LiveSettings.ApplyFactor = LiveSettings.VUApplyFactor = LiveSettings.LogData = true;
  LiveSettings.FullScale = LiveSettings.VUFullScale = 100;
  LiveSettings.NumericFormat = numericFormat;
}

// Opens the log and gives it the hour of values; no player window, so the title is empty.
inline bool StartBenchLog(winampVisModule& module, const TBenchTrack& track) {
  module.sRate = 44100;
  module.nCh = 2;
  if (!StartLogging(&module)) return false;
  BandHistory = track.bands;
  VUHistoryL = track.vuL;
  VUHistoryR = track.vuR;
  BandMaxL = BandMaxR = track.bandMax;
  VUMaxL = VUMaxR = track.vuMax;
  return true;
}

inline std::uint64_t BenchFileSize(const std::string& name) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD high = 0;
  DWORD low = GetFileSize(file, &high);
  CloseHandle(file);
  return (static_cast<std::uint64_t>(high) << 32) | low;
}

// The four files of the finished log together.
inline std::uint64_t BenchOutputBytes() {
  return BenchFileSize(PlainNameL) + BenchFileSize(PlainNameR) + BenchFileSize(FlashNameL) +
         BenchFileSize(FlashNameR);
}

// The same bytes in pieces as large as the writer's buffer, the file created and closed.
inline bool RawBenchWrite(const std::string& name, std::uint64_t bytes, const std::vector<char>& piece) {
  HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  while (ok && bytes > 0) {
    DWORD part = static_cast<DWORD>(bytes < piece.size() ? bytes : piece.size());
    DWORD written = 0;
    ok = WriteFile(file, piece.data(), part, &written, nullptr) && written == part;
    bytes -= part;
  }
  return CloseHandle(file) && ok;
}
