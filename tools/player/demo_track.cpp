#include "tools/player/demo_track.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "tools/player/frame_source.h"

namespace player {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Enough for the highest note of each chord to reach the top of the spectrum.
constexpr int kHarmonics = 100;

// Four chords of five notes each, from the bass up (Hz): A, F sharp minor, D, E.
constexpr double kChords[4][5] = {
    {55.00, 110.00, 138.59, 164.81, 220.00},
    {46.25, 92.50, 110.00, 138.59, 185.00},
    {36.71, 73.42, 110.00, 146.83, 185.00},
    {41.20, 82.41, 123.47, 164.81, 207.65},
};

// A note with its harmonics up to half the rate, each weaker than the one below, so that
// the high bands get their share. Its harmonics' phases are spread (Schroeder's rule), so
// the note stays loud without peaks; each sample turns one phasor through them.
class Note {
 public:
  Note(double hz, int sampleRate, double falloff) : step_(2 * kPi * hz / sampleRate) {
    const int count = std::min(kHarmonics, static_cast<int>((sampleRate / 2.0 - 1) / hz));
    for (int k = 1; k <= count; ++k)
      weights_.push_back(std::polar(1.0 / std::pow(k, falloff), kPi * k * (k - 1) / count));
  }
  double At(std::size_t sample) const {
    const std::complex<double> turn = std::polar(1.0, step_ * static_cast<double>(sample));
    std::complex<double> z = 1.0;
    double sum = 0;
    for (const auto& w : weights_) {
      z *= turn;
      sum += (z * w).imag();
    }
    return sum;
  }

 private:
  double step_;
  std::vector<std::complex<double>> weights_;
};

// Stereo samples, interleaved left then right, of the given length.
std::vector<std::int16_t> demoTrack(int sampleRate, double seconds) {
  const auto length = static_cast<std::size_t>(seconds * sampleRate);
  // The right channel's harmonics fall off a little faster, so the two halves differ.
  std::vector<std::vector<Note>> notes[2];
  for (int c = 0; c < 2; ++c)
    for (const auto& chord : kChords) {
      notes[c].emplace_back();
      for (double hz : chord) notes[c].back().emplace_back(hz, sampleRate, c == 0 ? 0.6 : 0.7);
    }
  std::vector<double> mixed(2 * length);
  double peak = 1e-9;
  for (std::size_t i = 0; i < length; ++i) {
    const std::size_t chord = std::min<std::size_t>(4 * i / std::max<std::size_t>(length, 1), 3);
    for (int c = 0; c < 2; ++c) {
      double sum = 0;
      for (const Note& n : notes[c][chord]) sum += n.At(i);
      mixed[2 * i + c] = sum;
      peak = std::max(peak, std::abs(sum));
    }
  }
  std::vector<std::int16_t> samples(mixed.size());
  for (std::size_t i = 0; i < mixed.size(); ++i)
    samples[i] = static_cast<std::int16_t>(std::lround(30000.0 * mixed[i] / peak));
  return samples;
}

}  // namespace

std::vector<std::uint8_t> DemoTrackWav() {
  constexpr int kRate = 44100;
  return EncodeWav(2, kRate, demoTrack(kRate, 3.0));
}

}  // namespace player
