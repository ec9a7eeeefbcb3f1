// Watches for the message boxes that the plug-in shows, so that a scenario can prove that
// none appeared and a box never leaves the player waiting for a click. Once started (the
// "watch-boxes" step), each box is reported as one line "box=CAPTION|TEXT" and answered
// with its first button. The test player owns one, for its whole run; while Config runs,
// the ui driver answers the boxes instead, from the answers the scenario queued.
#pragma once

#include <ostream>

namespace player {

class BoxWatch {
 public:
  BoxWatch() = default;
  ~BoxWatch();
  BoxWatch(const BoxWatch&) = delete;
  BoxWatch& operator=(const BoxWatch&) = delete;

  void Start(std::ostream& report);
  void Stop();
  bool Started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace player
