#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tools/player/frame_source.h"

namespace {

using namespace player;

std::string tempPath(const char* name) { return ::testing::TempDir() + name; }

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(FrameSource, RawFramesComeBackExactlyWithTheirChannelsAndRate) {
  Frame a, b;
  a.channels = 2;
  a.sampleRate = 44100;
  b.channels = -1;
  b.sampleRate = 0;
  for (int i = 0; i < kBins; ++i) {
    a.spectrum[0][i] = static_cast<std::uint8_t>(i);
    a.spectrum[1][i] = static_cast<std::uint8_t>(255 - i % 256);
    a.waveform[1][i] = static_cast<std::uint8_t>(i * 7);
  }
  std::vector<std::uint8_t> bytes = EncodeRawFrame(a), second = EncodeRawFrame(b);
  ASSERT_EQ(bytes.size(), kRawFrameBytes);
  bytes.insert(bytes.end(), second.begin(), second.end());
  bytes.push_back(0);  // a partial frame at the end is not a frame
  writeBytes(tempPath("frames.raw"), bytes);

  std::string error;
  auto source = MakeRawSource(tempPath("frames.raw"), &error);
  ASSERT_TRUE(source) << error;
  Frame got;
  ASSERT_TRUE(source->Next(25, &got));
  EXPECT_EQ(got.channels, 2);
  EXPECT_EQ(got.sampleRate, 44100);
  EXPECT_EQ(0, std::memcmp(got.spectrum, a.spectrum, sizeof a.spectrum));
  EXPECT_EQ(0, std::memcmp(got.waveform, a.waveform, sizeof a.waveform));
  ASSERT_TRUE(source->Next(25, &got));
  EXPECT_EQ(got.channels, -1);
  EXPECT_FALSE(source->Next(25, &got));
}

TEST(FrameSource, WavSineShowsInItsBinAndItsWaveform) {
  const int rate = 44100, frames = 4410;
  std::vector<std::int16_t> samples;
  for (int i = 0; i < frames; ++i) {
    double s = 32000 * std::sin(2 * 3.14159265358979 * 5512.5 * i / rate);  // a quarter of Nyquist
    samples.push_back(static_cast<std::int16_t>(s));
    samples.push_back(0);
  }
  writeBytes(tempPath("sine.wav"), EncodeWav(2, rate, samples));
  std::string error;
  auto source = MakeWavSource(tempPath("sine.wav"), &error);
  ASSERT_TRUE(source) << error;
  Frame f;
  ASSERT_TRUE(source->Next(25, &f));
  EXPECT_EQ(f.channels, 2);
  EXPECT_EQ(f.sampleRate, rate);
  EXPECT_GT(f.spectrum[0][144], 200) << "the sine's bin";
  EXPECT_LT(f.spectrum[0][300], 10) << "far from the sine";
  EXPECT_EQ(f.spectrum[1][144], 0) << "the silent channel";
  EXPECT_EQ(f.waveform[1][10], 128) << "silence is the middle byte";
  EXPECT_EQ(f.waveform[0][0], 128);
  int frameCount = 1;
  while (source->Next(25, &f)) ++frameCount;
  EXPECT_EQ(frameCount, 4) << "0.1 s at 25 ms per frame";
}

TEST(FrameSource, RefusesWhatIsNotSixteenBitPcm) {
  std::string error;
  writeBytes(tempPath("bad.wav"), {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '});
  EXPECT_FALSE(MakeWavSource(tempPath("bad.wav"), &error));
  EXPECT_NE(error.find("not a RIFF WAVE"), std::string::npos);
  auto eightBit = EncodeWav(1, 8000, {1, 2, 3});
  eightBit[34] = 8;  // bits per sample
  writeBytes(tempPath("eight.wav"), eightBit);
  EXPECT_FALSE(MakeWavSource(tempPath("eight.wav"), &error));
  EXPECT_NE(error.find("16-bit PCM"), std::string::npos);
  EXPECT_FALSE(MakeRawSource(tempPath("missing.raw"), &error));
}

TEST(FrameSource, SynthLastsItsLengthAtThePlayersDelay) {
  auto source = MakeSynthSource(22050, 2, 1.0);
  Frame f;
  int count = 0;
  while (source->Next(50, &f)) ++count;
  EXPECT_EQ(count, 20);
}

}  // namespace
