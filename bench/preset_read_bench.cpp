// The preset readers' pass over a large Kestrun.bands beside a plain read of the same
// bytes in blocks of the same size: 200 000 records (39 MB), in the page cache after
// the first pass, every record in use.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/preset_file.h"

namespace {

// Compares ReadPresets with a bare fread loop over one generated file. The first call of Folder()
// writes that file, both benchmarks share it, and it is removed at program exit. Both report
// records per second, so their rates compare directly.
constexpr int kRecords = 200000;

struct TBenchFolder {
  std::string host;
  TBenchFolder() {
    char pattern[] = "/tmp/kestrun_preset_bench_XXXXXX";
    host = mkdtemp(pattern);
    TBandPreset record;
    // The record goes to the file as raw bytes, so padding and unset fields must be zero too.
    std::memset(&record, 0, sizeof record);
    record.Name.Length = 4;
    std::memcpy(record.Name.Chars, "Bass", 4);
    record.NBands = 12;
    std::vector<TBandPreset> records(kRecords, record);
    // The temporary stream closes at the end of this statement, which flushes the file before
    // anything reads it.
    std::ofstream(file(), std::ios::binary)
        .write(reinterpret_cast<const char*>(records.data()), static_cast<std::streamsize>(records.size() * sizeof record));
  }
  ~TBenchFolder() { std::filesystem::remove_all(host); }
  std::string file() const { return host + "/Kestrun.bands"; }
};

const TBenchFolder& Folder() {
  static const TBenchFolder folder;
  return folder;
}

void ReadEveryPreset(benchmark::State& state) {
  const std::string dir = headless::WindowsPath(Folder().host);
  for (auto _ : state) {
    int bands = 0;
    ReadPresets(dir, [&](const TBandPreset& preset) {
      bands += preset.NBands;
      return false;
    });
    // With every record visited the sum is 200 000 x 12 = 2 400 000, well within an int.
    benchmark::DoNotOptimize(bands);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(ReadEveryPreset)->Unit(benchmark::kMillisecond);

void PlainBlockRead(benchmark::State& state) {
  // Blocks of 4096 records: 48 full reads, one of 3392 records, then an empty one that ends the
  // loop.
  std::vector<char> block(4096 * sizeof(TBandPreset));
  for (auto _ : state) {
    std::FILE* in = std::fopen(Folder().file().c_str(), "rb");
    std::size_t total = 0;
    while (const std::size_t got = std::fread(block.data(), 1, block.size(), in)) total += got;
    std::fclose(in);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(PlainBlockRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
