// A three-hour stereo track at 40 frames per second with 20 bands, played through in the
// native test player with both forms on: the process's memory stays within 1.5 times the
// histories' own size, every file ends as its form ends and holds one row a frame of 20
// values and one VU value a frame, and nothing is left open.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/output_formats.h"
#include "tests/unit/core/plugin_run.h"

namespace {

using plugin_run::PluginRun;

constexpr long long kFrames = 3LL * 3600 * 40;
constexpr int kBands = 20;
// Distinct frames for the first minute; the player hands silence once they are used.
constexpr int kDistinctFrames = 40 * 60;

// A field of /proc/self/status in bytes ("VmHWM", "VmRSS").
long long statusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1)) * 1024;
  return -1;
}

// The peak from here on: the kernel forgets the earlier one when it can.
long long startPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return statusBytes("VmHWM");
}

std::vector<player::Frame> distinctFrames() {
  std::vector<player::Frame> frames(kDistinctFrames);
  for (int f = 0; f < kDistinctFrames; ++f) {
    frames[f].channels = 2;
    frames[f].sampleRate = 44100;
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < player::kBins; ++i) {
        frames[f].spectrum[c][i] = static_cast<std::uint8_t>((f * 7 + i * 3 + c * 50) % 256);
        frames[f].waveform[c][i] = static_cast<std::uint8_t>(128 + (i % 2 ? f % 100 : -(f % 100)));
      }
  }
  return frames;
}

// Reads one list of numbers from `at`: "open v, v, ... close"; the count of its values,
// or -1 when it is not such a list.
long long numberList(const std::string& text, std::size_t* at, char open, char close) {
  std::size_t p = *at;
  if (p >= text.size() || text[p++] != open) return -1;
  long long count = 0;
  while (p < text.size()) {
    double value;
    auto [end, error] = std::from_chars(text.data() + p, text.data() + text.size(), value);
    if (error != std::errc()) return -1;
    ++count;
    p = static_cast<std::size_t>(end - text.data());
    if (p < text.size() && text[p] == close) break;
    if (text.compare(p, 2, ", ") != 0) return -1;
    p += 2;
  }
  if (p >= text.size()) return -1;
  *at = p + 1;
  return count;
}

bool expect(const std::string& text, std::size_t* at, const std::string& what) {
  if (text.compare(*at, what.size(), what) != 0) return false;
  *at += what.size();
  return true;
}

struct Parsed {
  long long rows = 0;
  long long shortRows = 0;  // rows of another count than 20 values
  long long vuValues = -1;
  bool endsProperly = false;
};

// The spectrum rows and the VU list of one output file, and whether its end is its form's.
Parsed parse(const std::string& text, const TFileForm& form, const char* spectrumKey, const char* vuKey) {
  Parsed parsed;
  const std::string opening = std::string(spectrumKey) + form.ArrayOpen;
  std::size_t at = text.find(opening);
  if (at == std::string::npos) return parsed;
  at += opening.size();
  while (true) {
    const long long values = numberList(text, &at, form.RowOpen, form.RowClose);
    if (values < 0) return parsed;
    ++parsed.rows;
    if (values != kBands) ++parsed.shortRows;
    if (!expect(text, &at, ", ")) break;
  }
  const std::string vuOpening = std::string(form.ArrayClose) + form.SpectrumEnd + form.ItemStart + vuKey + form.ArrayOpen;
  if (!expect(text, &at, vuOpening.substr(0, vuOpening.size() - 1))) return parsed;
  parsed.vuValues = numberList(text, &at, vuOpening.back(), form.ArrayClose[0]);
  parsed.endsProperly = parsed.vuValues >= 0 && expect(text, &at, std::string(form.ArrayClose).substr(1)) &&
                        expect(text, &at, form.EndMarker) && at == text.size();
  return parsed;
}

TEST(LongTrack, ThreeHoursOfStereoStayWithinTheirMemoryAndEndInCompleteFiles) {
  PluginRun run("long_track");
  run.Write("Kestrun.ini", "[Bands]\nNBands=20\n[FileOptions]\nTargetRate=40\nFileFormatFlash=1\nFileFormatPlain=1\nLoggingScheme=0\n");
  const std::string frames = run.Frames("long.raw", distinctFrames());
  run.Start("entry file=\"C:\\Music\\long.mp3\" title=\"Long\" rate=44100 channels=2 source=raw:" + frames +
            "\ninit\nplay\nrender 1\n");
  ASSERT_TRUE(Logging && LogStereo);
  const long long baseline = startPeak();
  run.More("render " + std::to_string(kFrames - 1) + "\n");
  const long long ownSize = 4 * kFrames * (2 * kBands + 2);
  EXPECT_EQ(static_cast<long long>(BandHistory.size() + VUHistoryL.size() + VUHistoryR.size()) * 4, ownSize);
  run.More("stop\nrender 1\n");
  const long long peak = statusBytes("VmHWM") - baseline;
  std::printf("histories %lld bytes, peak above the baseline %lld bytes (%.2f times)\n", ownSize, peak,
              static_cast<double>(peak) / static_cast<double>(ownSize));
  EXPECT_LE(peak, ownSize * 3 / 2);
  EXPECT_FALSE(Logging);
  EXPECT_EQ(headless::OpenFileCount(), 0);

  struct Case { const char* file; const TFileForm* form; const char* spectrumKey; const char* vuKey; };
  const Case cases[] = {{"Long_include_L.txt", &kPlainForm, "spectrumLeft", "vuDataLeft"},
                        {"Long_include_R.txt", &kPlainForm, "spectrumRight", "vuDataRight"},
                        {"Long_loadvars_L.txt", &kFlashForm, "spectrumLeft", "vuDataLeft"},
                        {"Long_loadvars_R.txt", &kFlashForm, "spectrumRight", "vuDataRight"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Parsed parsed = parse(run.Read(c.file), *c.form, c.spectrumKey, c.vuKey);
    EXPECT_EQ(parsed.rows, kFrames);
    EXPECT_EQ(parsed.shortRows, 0);
    EXPECT_EQ(parsed.vuValues, kFrames);
    EXPECT_TRUE(parsed.endsProperly);
  }
  run.More("quit\n");
  EXPECT_EQ(headless::OpenFileCount(), 0);
}

}  // namespace
