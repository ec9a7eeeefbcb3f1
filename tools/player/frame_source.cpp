/*
 * Turns audio into player frames, each with waveform bytes and spectrum magnitudes per channel.
 * Synthesised tones and WAV files become one sample vector per channel; PcmSource steps through
 * them by the caller's delay and has FrameFromSamples analyse each position. Raw files already
 * hold finished frames, which RawSource hands on without analysis. EncodeRawFrame writes the
 * layout that RawSource reads, so the two must change together. A source that cannot be opened or
 * understood comes back as null with the error string set.
 */
#include "tools/player/frame_source.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>

namespace player {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::size_t kWindow = 2 * kBins;  // samples that one spectrum looks at
// Must be a power of two for fft and no smaller than kWindow, since spectrumOf fills that many
// entries.
constexpr std::size_t kFftSize = 2048;      // the window, zero-padded

// In-place radix-2 transform: puts the values in bit-reversed order, then merges blocks of 2, 4, 8
// and so on up to n. The size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    // Adds one to j from its top bit down, carrying to the right: for n = 8, j runs 4, 2, 6, 1, 5,
    // 3, 7.
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    // Each pair is met twice; swapping only when i < j keeps the second visit from undoing the
    // first.
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Keeps the upper eight bits and moves silence to 128: -32768 gives 0 and 32767 gives 255.
std::uint8_t waveformByte(std::int16_t sample) { return static_cast<std::uint8_t>((sample >> 8) + 128); }

void spectrumOf(const std::vector<std::int16_t>& samples, std::size_t start, std::uint8_t* bins) {
  std::vector<std::complex<double>> a(kFftSize);
  for (std::size_t i = 0; i < kWindow; ++i) {
    double hann = 0.5 - 0.5 * std::cos(2 * kPi * static_cast<double>(i) / (kWindow - 1));
    // Samples past the end count as silence, so the last frames of a track still get a full
    // window.
    double s = start + i < samples.size() ? samples[start + i] / 32768.0 : 0.0;
    a[i] = s * hann;
  }
  fft(a);
  // A full-scale sine peaks at a quarter of the window under the Hann window.
  const double fullScale = kWindow / 4.0;
  for (int k = 0; k < kBins; ++k) {
    // Spreads the bins evenly over the lower half of the transform; the last one stays below
    // kFftSize / 2.
    std::size_t bin = static_cast<std::size_t>(k) * (kFftSize / 2) / kBins;
    // The cap matters: a constant full-scale signal sums to about half the window in bin 0, giving
    // some 510, which does not fit a byte.
    bins[k] = static_cast<std::uint8_t>(std::min(255.0, std::floor(255.0 * std::abs(a[bin]) / fullScale)));
  }
}

// A source of PCM samples, frame by frame at the player's delay.
class PcmSource : public FrameSource {
 public:
  PcmSource(std::vector<std::vector<std::int16_t>> samples, int sampleRate)
      : samples_(std::move(samples)), sampleRate_(sampleRate) {}

  bool Next(int delayMs, Frame* frame) override {
    // The first channel's length decides the end, so all channels must be equally long.
    if (samples_.empty() || position_ >= samples_[0].size()) return false;
    FrameFromSamples(samples_.data(), static_cast<int>(samples_.size()), sampleRate_,
                     static_cast<std::size_t>(position_), frame);
    // The position keeps its fraction so that the pace does not drift: 25 ms at 44100 Hz is 1102.5
    // samples, giving starts 0, 1102, 2205. The minimum of one sample makes the source end even at
    // rate 0.
    position_ += std::max(1.0, sampleRate_ * std::max(delayMs, 1) / 1000.0);
    return true;
  }
  int Rate() const override { return sampleRate_; }
  int Channels() const override { return static_cast<int>(samples_.size()); }

 private:
  std::vector<std::vector<std::int16_t>> samples_;
  int sampleRate_;
  double position_ = 0;
};

class RawSource : public FrameSource {
 public:
  // Reads the first frame's header early, so Rate and Channels can answer before the first Next.
  explicit RawSource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
    if (bytes_.size() < kRawFrameBytes) return;
    channels_ = static_cast<int>(readLe32(bytes_.data()));
    rate_ = static_cast<int>(readLe32(bytes_.data() + 4));
  }

  bool Next(int, Frame* frame) override {
    // An incomplete frame at the end of the file is dropped.
    if (offset_ + kRawFrameBytes > bytes_.size()) return false;
    const std::uint8_t* p = bytes_.data() + offset_;
    frame->channels = channels_ = static_cast<int>(readLe32(p));
    frame->sampleRate = rate_ = static_cast<int>(readLe32(p + 4));
    // Both channels' spectra come first, then both waveforms; each copy fills the two rows as one
    // block.
    std::copy(p + 8, p + 8 + 2 * kBins, &frame->spectrum[0][0]);
    std::copy(p + 8 + 2 * kBins, p + kRawFrameBytes, &frame->waveform[0][0]);
    offset_ += kRawFrameBytes;
    return true;
  }
  int Rate() const override { return rate_; }
  int Channels() const override { return channels_; }

 private:
  static std::uint32_t readLe32(const std::uint8_t* p) {
    // The top byte is widened to unsigned first, because shifting 128 or more by 24 would reach an
    // int's sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  }
  std::vector<std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  int rate_ = 0;
  int channels_ = 0;
};

bool readFile(const std::string& path, std::vector<std::uint8_t>* bytes, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Does no bounds check: the caller must know that four bytes lie at this offset.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

}  // namespace

void FrameFromSamples(const std::vector<std::int16_t>* channels, int channelCount, int sampleRate,
                      std::size_t start, Frame* frame) {
  *frame = Frame{};
  frame->channels = channelCount;
  frame->sampleRate = sampleRate;
  // Further channels are counted in the frame but not analysed.
  for (int c = 0; c < std::min(channelCount, 2); ++c) {
    const auto& s = channels[c];
    for (int i = 0; i < kBins; ++i)
      frame->waveform[c][i] = start + i < s.size() ? waveformByte(s[start + i]) : 128;
    spectrumOf(s, start, frame->spectrum[c]);
  }
}

std::vector<std::uint8_t> EncodeRawFrame(const Frame& frame) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t v : {static_cast<std::uint32_t>(frame.channels), static_cast<std::uint32_t>(frame.sampleRate)})
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
  bytes.insert(bytes.end(), &frame.spectrum[0][0], &frame.spectrum[0][0] + 2 * kBins);
  bytes.insert(bytes.end(), &frame.waveform[0][0], &frame.waveform[0][0] + 2 * kBins);
  return bytes;
}

std::vector<std::uint8_t> EncodeWav(int channels, int sampleRate, const std::vector<std::int16_t>& interleaved) {
  std::vector<std::uint8_t> b;
  auto put = [&b](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&b](const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(id[i]));
  };
  const auto data = static_cast<std::uint32_t>(2 * interleaved.size());
  const auto blockAlign = static_cast<std::uint32_t>(2 * channels);
  tag("RIFF");
  // The 36 counts what follows this field besides the samples: 4 for the WAVE tag, 24 for the
  // format chunk and 8 for the data chunk's header.
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second: 44100 Hz in stereo gives 44100 * 4 = 176400.
  put(static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  put(blockAlign, 2);
  put(16, 2);
  tag("data");
  put(data, 4);
  for (std::int16_t s : interleaved) put(static_cast<std::uint16_t>(s), 2);
  return b;
}

std::unique_ptr<FrameSource> MakeSynthSource(int sampleRate, int channels, double seconds) {
  int rate = sampleRate > 0 ? sampleRate : 44100;
  // With zero channels the source is valid but ends at its first Next.
  int count = std::clamp(channels, 0, 2);
  auto length = static_cast<std::size_t>(seconds * rate);
  std::vector<std::vector<std::int16_t>> samples(count, std::vector<std::int16_t>(length));
  for (int c = 0; c < count; ++c) {
    double phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
      double t = static_cast<double>(i) / length;
      double hz = (c == 0 ? 110.0 : 220.0) * std::pow(2.0, 6.0 * t);  // six octaves up
      // The phase is summed step by step because the pitch changes with every sample; the left
      // channel climbs from 110 Hz towards 7040, the right from 220 towards 14080.
      phase += 2 * kPi * hz / rate;
      samples[c][i] = static_cast<std::int16_t>(std::lround(20000.0 * std::sin(phase)));
    }
  }
  return std::make_unique<PcmSource>(std::move(samples), rate);
}

std::unique_ptr<FrameSource> MakeWavSource(const std::string& path, std::string* error) {
  std::vector<std::uint8_t> b;
  if (!readFile(path, &b, error)) return nullptr;
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    *error = path + " is not a RIFF WAVE file";
    return nullptr;
  }
  int channels = 0, rate = 0, bits = 0;
  // Walks the chunks and skips unknown ones. The format chunk must precede the data, since until
  // then bits is 0 and a data chunk is passed over.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::string id(b.begin() + at, b.begin() + at + 4);
    std::size_t size = le32(b, at + 4), body = at + 8;
    // A chunk that claims more than the file holds is cut to what is there, so a truncated
    // recording still plays.
    if (body + size > b.size()) size = b.size() - body;
    if (id == "fmt " && size >= 16) {
      if (le16(b, body) != 1) break;
      channels = le16(b, body + 2);
      rate = static_cast<int>(le32(b, body + 4));
      bits = le16(b, body + 14);
    } else if (id == "data" && bits == 16 && (channels == 1 || channels == 2)) {
      // Whole sample frames only: 10 bytes of stereo give 2, and the last 2 bytes are ignored.
      std::size_t frames = size / (2 * channels);
      std::vector<std::vector<std::int16_t>> samples(channels, std::vector<std::int16_t>(frames));
      for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
          samples[c][i] = static_cast<std::int16_t>(le16(b, body + 2 * (i * channels + c)));
      return std::make_unique<PcmSource>(std::move(samples), rate);
    }
    // Chunks are padded to an even length: one of 5 bytes takes up 6.
    at = body + size + (size & 1);
  }
  *error = path + " holds no 16-bit PCM data of one or two channels";
  return nullptr;
}

// Only opening the file can fail here; one shorter than a single frame gives a source that ends at
// once.
std::unique_ptr<FrameSource> MakeRawSource(const std::string& path, std::string* error) {
  std::vector<std::uint8_t> bytes;
  if (!readFile(path, &bytes, error)) return nullptr;
  return std::make_unique<RawSource>(std::move(bytes));
}

}  // namespace player
