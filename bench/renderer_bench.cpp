// One Paint of the display at its default size with 20 bands a side (the picture drawn
// and copied into a device context) beside a memset of a bitmap of the same size; the
// ratio of the two is printed at the end.
#include <benchmark/benchmark.h>

#include "bench/memset_baseline.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "renderer/cPlotter.h"

namespace {

constexpr int kWidth = bench::kDisplayWidth, kHeight = bench::kDisplayHeight;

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

BENCHMARK(bench::BM_MemsetOfTheSameBitmap)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  bench::PrintAgainstMemset(bench::RunForMedians(&argc, argv), "BM_Paint", "Paint");
  return 0;
}
