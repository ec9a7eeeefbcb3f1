// The log's number texts beside a plain std::to_chars loop over the same values: band
// sums up to 3.8e6, their base-10 logarithms from 0 to 6.6 and VU levels from 0 to 255.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <vector>

#include "common/number_text.h"

namespace {

// Times the writing of a row of 4096 numbers, once with the log's own formatters and once with
// std::to_chars. Three generators supply the values from fixed seeds, so both sides of a pair
// format identical numbers. Thin adapters give the formatters one shape, value and output position
// in, character count out, and RunRows drives whichever it is handed.
constexpr int kValues = 4096;

std::vector<float> BandSums() {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> share(0.0f, 1.0f);
  std::vector<float> values(kValues);
  // The product of two shares leans towards small sums, as about a third fall below a tenth of the
  // top, 380 000, so texts of different lengths mix.
  for (float& value : values) value = 3.8e6f * share(random) * share(random);
  return values;
}

std::vector<float> Logarithms() {
  std::vector<float> values = BandSums();
  // Adding 1 keeps a sum of 0 at 0 instead of minus infinity; the top, 3.8e6, gives 6.58.
  for (float& value : values) value = std::log10(1.0f + value);
  return values;
}

std::vector<float> VuLevels() {
  std::mt19937 random(2);
  std::uniform_real_distribution<float> level(0.0f, 255.0f);
  std::vector<float> values(kValues);
  for (float& value : values) value = level(random);
  return values;
}

// Formats every value followed by ", " as a row does, and counts the bytes.
template <typename Format>
void RunRows(benchmark::State& state, const std::vector<float>& values, Format format) {
  // Room for the longest text and its two separator characters per value, so the loop needs no
  // bounds check as long as format stays within kMaxNumberText.
  char buffer[kValues * (kMaxNumberText + 2)];
  std::size_t bytes = 0;
  for (auto _ : state) {
    char* out = buffer;
    for (const float value : values) {
      out += format(value, out);
      *out++ = ',';
      *out++ = ' ';
    }
    // Counted from what was written, since the text length depends on value and formatter.
    bytes += static_cast<std::size_t>(out - buffer);
    benchmark::DoNotOptimize(buffer);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kValues);
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

std::size_t OurFloat(float value, char* out) { return FormatGeneralFloat(value, '.', out); }

std::size_t ToCharsFloat(float value, char* out) {
  // Fifteen significant digits of the widened value: 0.1f becomes 0.100000001490116.
  return static_cast<std::size_t>(
      std::to_chars(out, out + kMaxNumberText, static_cast<double>(value), std::chars_format::general, 15).ptr - out);
}

std::size_t OurInteger(float value, char* out) { return FormatInteger(Truncate(value), out); }

std::size_t ToCharsInteger(float value, char* out) {
  return static_cast<std::size_t>(
      std::to_chars(out, out + kMaxNumberText, Truncate(value)).ptr - out);
}

// The vector is built before RunRows starts its timed loop and lives until it returns.
void BM_GeneralFloat_BandSums(benchmark::State& s) { RunRows(s, BandSums(), OurFloat); }
void BM_ToChars15_BandSums(benchmark::State& s) { RunRows(s, BandSums(), ToCharsFloat); }
void BM_GeneralFloat_Logarithms(benchmark::State& s) { RunRows(s, Logarithms(), OurFloat); }
void BM_ToChars15_Logarithms(benchmark::State& s) { RunRows(s, Logarithms(), ToCharsFloat); }
void BM_GeneralFloat_VuLevels(benchmark::State& s) { RunRows(s, VuLevels(), OurFloat); }
void BM_ToChars15_VuLevels(benchmark::State& s) { RunRows(s, VuLevels(), ToCharsFloat); }
void BM_Integer_BandSums(benchmark::State& s) { RunRows(s, BandSums(), OurInteger); }
void BM_ToCharsInteger_BandSums(benchmark::State& s) { RunRows(s, BandSums(), ToCharsInteger); }
void BM_Integer_VuLevels(benchmark::State& s) { RunRows(s, VuLevels(), OurInteger); }
void BM_ToCharsInteger_VuLevels(benchmark::State& s) { RunRows(s, VuLevels(), ToCharsInteger); }

BENCHMARK(BM_GeneralFloat_BandSums);
BENCHMARK(BM_ToChars15_BandSums);
BENCHMARK(BM_GeneralFloat_Logarithms);
BENCHMARK(BM_ToChars15_Logarithms);
BENCHMARK(BM_GeneralFloat_VuLevels);
BENCHMARK(BM_ToChars15_VuLevels);
BENCHMARK(BM_Integer_BandSums);
BENCHMARK(BM_ToCharsInteger_BandSums);
BENCHMARK(BM_Integer_VuLevels);
BENCHMARK(BM_ToCharsInteger_VuLevels);

}  // namespace
