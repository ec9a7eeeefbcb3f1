// One Render frame of a running plug-in in the native test player (the player's questions,
// the analysis of both channels with 20 bands that cover every bin twice, the values handed
// to the renderer, the paint into the display window's device context) beside a memset of
// a bitmap of the display's size, and the analysis alone; the ratios are printed at the end.
// The histories are emptied after each frame, keeping their memory, so that a long run
// does not grow them.
#include <benchmark/benchmark.h>

#include "bench/memset_baseline.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/analysis.h"
#include "core/life_cycle.h"
#include "core/log.h"
#include "core/settings.h"
#include "tools/player/test_player.h"

namespace {

// Band i from i/21 to (i + 2)/21 of the spectrum: every bin lies in two bands.
std::string overlappingBands() {
  std::ostringstream ini;
  ini << "[Bands]\r\nNBands=20\r\n";
  for (int i = 0; i < 20; ++i) ini << "band" << i << "L=" << i / 21.0 << "\r\nband" << i << "H=" << (i + 2) / 21.0 << "\r\n";
  ini << "[FileOptions]\r\nFileFormatFlash=0\r\nFileFormatPlain=0\r\n";
  return ini.str();
}

// A running plug-in with an open log over one synthesized stereo frame that stays in the record.
struct RunningPlugin {
  std::ostringstream report;
  player::TestPlayer testPlayer{report};
  player::Scenario scenario;
  RunningPlugin() {
    auto dir = std::filesystem::temp_directory_path() / "kestrun_render_frame_bench";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Kestrun.ini", std::ios::binary) << overlappingBands();
    std::string error;
    player::ParseScenario("entry file=a title=bench seconds=1\ninit\nplay\nrender 10\n", &scenario, &error);
    if (!testPlayer.Load((dir / "vis_kestrun.dll").string(), &error) || !testPlayer.Run(scenario, &error))
      std::fprintf(stderr, "render_frame_bench: %s\n", error.c_str());
  }
  ~RunningPlugin() { testPlayer.Module()->Quit(testPlayer.Module()); }
};

void emptyHistories() {
  BandHistory.clear();
  VUHistoryL.clear();
  VUHistoryR.clear();
}

void BM_RenderFrame(benchmark::State& state) {
  RunningPlugin plugin;
  winampVisModule* module = plugin.testPlayer.Module();
  if (!Logging) state.SkipWithError("no log is open");
  for (auto _ : state) {
    module->Render(module);
    emptyHistories();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderFrame)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_AnalysisOfBothChannels(benchmark::State& state) {
  RunningPlugin plugin;
  winampVisModule* module = plugin.testPlayer.Module();
  for (auto _ : state) {
    AnalyzeFrame(module);
    AnalyzeVU(module, &Plotter->VULeft, &Plotter->VURight);
    emptyHistories();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AnalysisOfBothChannels)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK(bench::BM_MemsetOfTheSameBitmap)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  const auto medians = bench::RunForMedians(&argc, argv);
  bench::PrintAgainstMemset(medians, "BM_RenderFrame", "Render frame");
  auto analysis = medians.find("BM_AnalysisOfBothChannels");
  if (analysis != medians.end()) std::printf("Analysis of both channels: %.0f ns\n", analysis->second);
  return 0;
}
