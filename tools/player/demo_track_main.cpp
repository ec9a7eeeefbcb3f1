// demo_track PATH: writes the demo's track, three seconds of stereo at 44100 Hz, as a WAV file.
#include <fstream>
#include <iostream>

#include "tools/player/demo_track.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: demo_track PATH\n";
    return 2;
  }
  const std::vector<std::uint8_t> wav = player::DemoTrackWav();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  if (!out) {
    std::cerr << "demo_track: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
