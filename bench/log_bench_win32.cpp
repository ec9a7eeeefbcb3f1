// The log's benchmark on the Windows build, which has no Google Benchmark: it times
// itself. Finishing a one-hour stereo log in both number formats, beside a plain write of
// the same number of bytes to the same folder (the first argument, ending with a
// backslash; the current folder without one), then the ratios and the peak memory.
#include "bench/log_bench_track.h"

// After <windows.h>, which the line above brings.
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kRepetitions = 5;

// The fastest of a few runs of step, each after an untimed prepare; negative on failure.
template <typename Prepare, typename Step>
double fastestMs(Prepare prepare, Step step) {
  double best = 1e300;
  for (int i = 0; i < kRepetitions; ++i) {
    if (!prepare()) return -1;
    auto start = std::chrono::steady_clock::now();
    if (!step()) return -1;
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : ".\\";
  const TBenchTrack track = MakeBenchTrack();
  const std::vector<char> piece(TFileWriter::kBufferSize, '7');
  winampVisModule module{};
  for (int numericFormat : {0, 1}) {
    SetBenchSettings(folder, numericFormat);
    const double finish = fastestMs([&] { return StartBenchLog(module, track); },
                                    [&] {
                                      StopLogging(&module);
                                      return true;
                                    });
    const std::uint64_t bytes = BenchOutputBytes();
    const std::string raw = folder + "raw.txt";
    const double rawMs = fastestMs([&] {
                                     DeleteFileA(raw.c_str());
                                     return true;
                                   },
                                   [&] { return RawBenchWrite(raw, bytes, piece); });
    if (finish < 0 || rawMs < 0) return 1;
    std::printf("%s numbers: finishing %.1f ms, raw write %.1f ms of %.1f MB, ratio %.2f (fastest of %d)\n",
                numericFormat == 0 ? "integer" : "floating-point", finish, rawMs, bytes / 1e6, finish / rawMs,
                kRepetitions);
  }
  PROCESS_MEMORY_COUNTERS memory{};
  if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory))
    std::printf("peak working set %.1f MB\n", memory.PeakWorkingSetSize / 1e6);
  for (const std::string& name : {PlainNameL, PlainNameR, FlashNameL, FlashNameR, folder + "raw.txt"})
    DeleteFileA(name.c_str());
  return 0;
}
