// Finishing a one-hour stereo log in both number formats, beside a plain write of the
// same number of bytes to the same folder; the program ends with the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "bench/log_bench_track.h"

namespace {

std::string& folder() {
  static std::string path = [] {
    char pattern[] = "/tmp/kestrun_log_bench_XXXXXX";
    return std::string(mkdtemp(pattern)) + "/";
  }();
  return path;
}

const TBenchTrack& track() {
  static const TBenchTrack t = MakeBenchTrack();
  return t;
}

std::map<int, std::uint64_t>& bytesOfFormat() {
  static std::map<int, std::uint64_t> bytes;
  return bytes;
}

void BM_FinishLog(benchmark::State& state) {
  const int numericFormat = static_cast<int>(state.range(0));
  SetBenchSettings(folder(), numericFormat);
  winampVisModule module{};
  for (auto _ : state) {
    state.PauseTiming();
    if (!StartBenchLog(module, track())) state.SkipWithError("the log did not start");
    state.ResumeTiming();
    StopLogging(&module);
  }
  bytesOfFormat()[numericFormat] = BenchOutputBytes();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesOfFormat()[numericFormat]));
}

void BM_RawWrite(benchmark::State& state) {
  const int numericFormat = static_cast<int>(state.range(0));
  const std::uint64_t bytes = bytesOfFormat()[numericFormat];
  const std::vector<char> piece(TFileWriter::kBufferSize, '7');
  const std::string name = folder() + "raw.txt";
  for (auto _ : state) {
    state.PauseTiming();
    DeleteFileA(name.c_str());
    state.ResumeTiming();
    if (!RawBenchWrite(name, bytes, piece)) state.SkipWithError("the raw write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Arguments: NumericFormat, 0 integers and 1 floating point. Each raw write follows the
// finishing whose byte count it repeats. Neither times the emptying of an old file: the
// log's files are created, and the raw file deleted, outside the timed part.
BENCHMARK(BM_FinishLog)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_RawWrite)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_FinishLog)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_RawWrite)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Keeps the real time of each run and prints finishing over raw write per format.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* arg : {"0", "1"}) {
      const std::string suffix = std::string("/") + arg;
      double finish = times_["BM_FinishLog" + suffix], raw = times_["BM_RawWrite" + suffix];
      std::printf("%s numbers: finishing %.1f ms, raw write %.1f ms of %.1f MB, ratio %.2f\n",
                  *arg == '0' ? "integer" : "floating-point", finish, raw,
                  bytesOfFormat()[*arg - '0'] / 1e6, raw > 0 ? finish / raw : 0.0);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(folder());
  return 0;
}
