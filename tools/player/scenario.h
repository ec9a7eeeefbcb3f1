// The test player's scenario: a playlist of entries and a list of steps, read from a
// small text form (one step per line, "#" starts a comment):
//
//   entry file="C:\Music\a.mp3" title="Artist - Song" rate=44100 channels=2 source=synth seconds=2
//   entry file=nil title=nil info=44 source=raw:frames.bin     # nil: the player answers 0
//   entry file="b.wav" title="B" source=wav:b.wav
//   entry title-hex=413A22 source=raw:frames.bin        # the title's bytes in hex: A:"
//   init | config | quit                   the callbacks
//   play | pause | stop                    the playing answer becomes 1, 3 or 0
//   answer playing=N | listpos=N | embed=none
//   next                                   the playlist moves on one entry
//   render N                               N Render calls
//   play-through                           Render with each frame left of the current entry,
//                                          the last Render with its last frame
//   screenshot PATH                        the display window as a PNG
//   ui ACTION ...                          queued for the next config (tools/player/ui_driver.h)
//   watch-boxes                            from here on each message box is reported and answered
//   wait-file PATH                         waits (60 s at most) until PATH exists, for a test
//                                          that acts while the player is between two steps
//
// Texts in double quotes may hold blanks; a value is taken as it stands otherwise.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace player {

struct Entry {
  std::optional<std::string> file;   // nullopt: the player answers nil
  std::optional<std::string> title;
  // The track's sample rate and channel count (sRate and nCh of the module record): 44100 and
  // 2 unless given for a synthesized track; a WAV's or raw file's own, which a given value
  // must repeat.
  std::optional<int> rate;
  std::optional<int> channels;
  std::optional<int> info;            // the raw answer to IPC_GETINFO; default from the rate
  std::string source = "synth";       // synth, wav:PATH or raw:PATH
  double seconds = 1.0;               // length of a synthesized track
};

struct Step {
  std::string verb;                   // init, config, quit, play, pause, stop, answer, next, render, ...
  std::string key;                    // answer: playing, listpos, embed; ui: the action
  std::string control;                // ui: the dialog control's name
  std::string text;                   // answer value, screenshot path, ui text
  long long count = 0;                // render count, answer number
};

struct Scenario {
  std::vector<Entry> playlist;
  std::vector<Step> steps;
};

// Reads a scenario; on a line it cannot take, returns false with the line's number and why.
bool ParseScenario(const std::string& text, Scenario* scenario, std::string* error);

}  // namespace player
