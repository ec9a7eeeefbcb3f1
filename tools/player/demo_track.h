// The demo's track (scripts/demo): chords of tones rich in harmonics, which reach over the
// whole spectrum, so that the display shows what the plug-in is for, most bands at once.
// Written as a WAV file by the program demo_track; the demo plays it in the test player.
#pragma once

#include <cstdint>
#include <vector>

namespace player {

// The WAV file that the demo plays: three seconds at 44100 Hz.
std::vector<std::uint8_t> DemoTrackWav();

}  // namespace player
