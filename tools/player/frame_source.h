// Where the test player's frames come from: a synthesized track, a 16-bit PCM WAV file
// (spectrum from an FFT of each frame), or a raw frame file for exact tests. Each Next
// call fills one frame as the player hands it to Render.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace player {

constexpr int kBins = 576;

struct Frame {
  int channels = 0;
  int sampleRate = 0;
  std::uint8_t spectrum[2][kBins] = {};
  std::uint8_t waveform[2][kBins] = {};
};

class FrameSource {
 public:
  virtual ~FrameSource() = default;
  // Fills the next frame, delayMs after the one before; false when the track has ended.
  virtual bool Next(int delayMs, Frame* frame) = 0;
  // The sample rate and the channel count of the last frame filled; before the first, those
  // of the first (0 when there is none).
  virtual int Rate() const = 0;
  virtual int Channels() const = 0;
};

// A raw frame file is a sequence of frames, each: channels and sample rate as 32-bit
// little-endian integers, then 2 x 576 spectrum bytes and 2 x 576 waveform bytes.
constexpr std::size_t kRawFrameBytes = 8 + 4 * kBins;
std::vector<std::uint8_t> EncodeRawFrame(const Frame& frame);
// A WAV file of 16-bit PCM holding the samples, the channels' interleaved.
std::vector<std::uint8_t> EncodeWav(int channels, int sampleRate, const std::vector<std::int16_t>& interleaved);

// Synthesized: a sweep of a sine in each channel, with its own pitch per channel.
std::unique_ptr<FrameSource> MakeSynthSource(int sampleRate, int channels, double seconds);
// A WAV file of 16-bit PCM, one or two channels; nullptr with a reason when it is not one.
std::unique_ptr<FrameSource> MakeWavSource(const std::string& path, std::string* error);
std::unique_ptr<FrameSource> MakeRawSource(const std::string& path, std::string* error);

// One frame from 16-bit samples: the waveform bytes of the first 576 samples of each
// channel and the spectrum of a Hann-windowed FFT of the frame, in 576 bins to Nyquist.
void FrameFromSamples(const std::vector<std::int16_t>* channels, int channelCount, int sampleRate,
                      std::size_t start, Frame* frame);

}  // namespace player
