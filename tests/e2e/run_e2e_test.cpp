// The same raw frames played by the native test player and by the real DLL in player.exe
// under Wine: the output files agree byte for byte in every number format and logging
// scheme, and the display window's screenshot under Wine shows the renderer's picture.
#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/e2e/wine_player.h"
#include "tools/player/frame_source.h"

namespace {

namespace fs = std::filesystem;

// Two channels of varied bins and samples, with a quiet frame, a full-scale one and one
// lone channel at the start, so the maxima and the VU limit are reached.
std::vector<std::uint8_t> rawFrames() {
  std::vector<std::uint8_t> bytes;
  std::uint32_t seed = 12345;
  // A linear congruential step that relies on 32-bit wrap-around. Only the upper 16 bits are
  // handed out, as the low bits of such a generator repeat after few steps. The fixed seed gives
  // the same frames in every run.
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int f = 0; f < 40; ++f) {
    player::Frame frame;
    frame.channels = 2;
    frame.sampleRate = 44100;
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < player::kBins; ++i) {
        // The ceiling falls as the bin rises: 255 at bin 0 and still at least 1 at the last,
        // because i stays below kBins. The modulus below is therefore never less than 2.
        int tilt = 255 - i * 255 / player::kBins;
        // Frame 3 is full scale and frame 5 silent in the spectrum; neither draws a random number
        // here.
        frame.spectrum[c][i] = static_cast<std::uint8_t>(f == 3 ? 255 : f == 5 ? 0 : next() % (tilt + 1));
        // Frame 7 swings between 0 and 255 from sample to sample. Elsewhere the spread round 128
        // grows with the frame: frame 0 is flat at 128, frame 39 lies between 128 - 19 = 109 and
        // 128 + 39 - 19 = 148.
        frame.waveform[c][i] = static_cast<std::uint8_t>(f == 7 ? (i % 2) * 255 : 128 + int(next() % (f + 1)) - f / 2);
      }
    auto one = player::EncodeRawFrame(frame);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

std::string settings(int numericFormat, int loggingScheme) {
  return "[FileOptions]\r\nFileFormatFlash=1\r\nFileFormatPlain=1\r\nNumericFormat=" + std::to_string(numericFormat) +
         "\r\nLoggingScheme=" + std::to_string(loggingScheme) + "\r\n";
}

std::string scenario(const std::string& rawPath, const std::string& screenshot) {
  // Both players get the same 20 render steps before the screenshot, so the two pictures can be
  // compared. The rest of the track is played after it, to complete the output files.
  return "entry file=\"C:\\Music\\e2e.mp3\" title=\"E2E Track\" source=raw:" + rawPath +
         "\ninit\nplay\nrender 20\nscreenshot " + screenshot + "\nplay-through\nstop\nrender 1\nquit\n";
}

// The output files of a folder, by name.
std::vector<std::string> outputFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    std::string n = e.path().filename().string();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It passes over the other files of the folder, such as frames.raw and shot.png.
    if (n.rfind("E2E Track_", 0) == 0) names.push_back(n);
  }
  // A directory is listed in no fixed order; sorted names let the two folders be compared as
  // lists.
  std::sort(names.begin(), names.end());
  return names;
}

// Pixels are three bytes each, row after row without padding. In a picture 300 wide, pixel (2, 1)
// starts at byte (300 + 2) * 3 = 906. At checks no bounds and gives 0x00RRGGBB.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  std::uint32_t At(int x, int y) const {
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return (p[0] << 16) | (p[1] << 8) | p[2];
  }
};

bool readPng(const std::string& path, Picture* picture) {
  int channels = 0;
  // The last argument makes the decoder deliver three channels whatever the file holds, which is
  // the layout that Picture needs. The buffer belongs to the decoder, so it is copied and then
  // freed with its own call.
  unsigned char* data = stbi_load(path.c_str(), &picture->width, &picture->height, &channels, 3);
  if (!data) return false;
  picture->rgb.assign(data, data + static_cast<std::size_t>(picture->width) * picture->height * 3);
  stbi_image_free(data);
  return true;
}

TEST(PlayUnderWine, TheDllWritesTheSameFilesAsTheNativePlayerAndShowsTheSamePicture) {
  const std::vector<std::uint8_t> frames = rawFrames();
  for (int numericFormat : {0, 1})
    for (int loggingScheme : {0, 1}) {
      const std::string name = "play_" + std::to_string(numericFormat) + std::to_string(loggingScheme);
      SCOPED_TRACE(name);
      // MakePluginFolder empties the Wine folder and puts the DLL in it. The native folder is made
      // beside it without a DLL.
      fs::path wine = e2e::MakePluginFolder(name + "_wine"), native = fs::path(wine).parent_path() / (name + "_native");
      fs::remove_all(native);
      fs::create_directories(native);
      for (const fs::path& folder : {wine, native}) {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before a player starts.
        std::ofstream(folder / "Kestrun.ini", std::ios::binary) << settings(numericFormat, loggingScheme);
        std::ofstream(folder / "frames.raw", std::ios::binary)
            .write(reinterpret_cast<const char*>(frames.data()), static_cast<std::streamsize>(frames.size()));
      }
      e2e::PlayerRun here = e2e::RunNativePlayer(
          native.string(), scenario((native / "frames.raw").string(), (native / "shot.png").string()));
      ASSERT_EQ(here.exitCode, 0) << here.report << here.errors;
      e2e::PlayerRun run = e2e::RunPlayer(
          wine.string(), scenario(e2e::WinePath((wine / "frames.raw").string()), e2e::WinePath((wine / "shot.png").string())));
      ASSERT_EQ(run.exitCode, 0) << run.report << run.errors;

      // The native folder sets the expected names. Two file forms times two channels make 4 files
      // under scheme 0; under scheme 1 there is one file per form, so 2.
      const std::vector<std::string> names = outputFiles(native);
      EXPECT_EQ(names.size(), loggingScheme == 0 ? 4u : 2u) << "both forms, per channel or mixed";
      EXPECT_EQ(outputFiles(wine), names);
      for (const std::string& file : names) {
        SCOPED_TRACE(file);
        const std::string want = e2e::ReadFile((native / file).string());
        // Two empty or nearly empty files would also be equal, so the size is checked as well.
        EXPECT_GT(want.size(), 1000u);
        EXPECT_EQ(e2e::ReadFile((wine / file).string()), want);
      }

      Picture shown, expected;
      ASSERT_TRUE(readPng((wine / "shot.png").string(), &shown));
      ASSERT_TRUE(readPng((native / "shot.png").string(), &expected));
      ASSERT_EQ(shown.width, 300);
      ASSERT_EQ(shown.height, 225);
      ASSERT_EQ(expected.width, 300);
      ASSERT_EQ(expected.height, 225);
      int differ = 0, coloured = 0;
      for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
          differ += shown.At(x, y) != expected.At(x, y);
          // Counts the pixels that are not black in the native picture; without it two black
          // pictures would pass.
          coloured += expected.At(x, y) != 0;
        }
      EXPECT_EQ(differ, 0) << "the display under Wine shows the renderer's picture";
      EXPECT_GT(coloured, 1000) << "bars and strips in colour";
    }
}

}  // namespace
