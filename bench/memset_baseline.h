// What the display benchmarks measure against: a memset of a bitmap of the display's size,
// and a reporter that keeps each benchmark's median time per iteration so that main can
// print the ratios; the median, since other work on the machine makes single runs wander.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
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

}  // namespace bench
