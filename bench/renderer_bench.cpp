// One Paint of the display at its default size with 20 bands a side (the picture drawn
// and copied into a device context) beside a memset of a bitmap of the same size; the
// ratio of the two is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "renderer/cPlotter.h"

namespace {

constexpr int kWidth = 300, kHeight = 225;

void BM_Paint(benchmark::State& state) {
  auto plotter = TPlotter::Create(kWidth, kHeight);
  plotter->SetBandCount(20);
  plotter->SetColorDepth(32);
  for (int i = 0; i < 20; ++i) {
    plotter->SetLeft(i, static_cast<std::uint8_t>(i * 12));
    plotter->SetRight(i, static_cast<std::uint8_t>(254 - i * 12));
  }
  plotter->VULeft = 200;
  plotter->VURight = 120;
  HDC dc = headless::CreateSurfaceDC(kWidth, kHeight);
  for (auto _ : state) {
    plotter->Paint(dc);
    benchmark::ClobberMemory();
  }
  DeleteDC(dc);
}
BENCHMARK(BM_Paint)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_MemsetOfTheSameBitmap(benchmark::State& state) {
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(kWidth) * kHeight * 4);
  for (auto _ : state) {
    std::memset(bits.data(), 0xFF, bits.size());
    benchmark::DoNotOptimize(bits.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetOfTheSameBitmap)->Repetitions(9)->ReportAggregatesOnly(true);

// Keeps each benchmark's median time per iteration so that main can print their ratio; the
// median, since other work on the machine makes single runs wander.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name == "median") nanoseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double paint = reporter.nanoseconds["BM_Paint"], fill = reporter.nanoseconds["BM_MemsetOfTheSameBitmap"];
  if (paint > 0 && fill > 0) std::printf("Paint / memset: %.2f\n", paint / fill);
  benchmark::Shutdown();
  return 0;
}
