// What the display benchmarks measure against: a memset of a bitmap of the display's size,
// and a reporter that keeps each benchmark's median time per iteration so that main can
// print the ratios; the median, since other work on the machine makes single runs wander.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bench {

constexpr int kDisplayWidth = 300, kDisplayHeight = 225;

inline void BM_MemsetOfTheSameBitmap(benchmark::State& state) {
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(kDisplayWidth) * kDisplayHeight * 4);
  for (auto _ : state) {
    std::memset(bits.data(), 0xFF, bits.size());
    benchmark::DoNotOptimize(bits.data());
    benchmark::ClobberMemory();
  }
}

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name == "median") nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;
};

// Runs every benchmark of the program and gives each one's median time in nanoseconds.
inline std::map<std::string, double> RunForMedians(int* argc, char** argv) {
  benchmark::Initialize(argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.nanoseconds;
}

inline void PrintAgainstMemset(const std::map<std::string, double>& medians, const std::string& name,
                               const char* label) {
  auto measured = medians.find(name), fill = medians.find("bench::BM_MemsetOfTheSameBitmap");
  if (measured != medians.end() && fill != medians.end() && fill->second > 0)
    std::printf("%s / memset: %.2f\n", label, measured->second / fill->second);
}

}  // namespace bench
