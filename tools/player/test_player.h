// The test player: what the plug-in relies on the player to do, and nothing of the
// plug-in. It owns a hidden main window that answers the plug-in's WM_USER questions
// from a scripted playlist and playing state, hands out the embedded frame, fills the
// module record before each callback and reports what passed, one "key=value" per line.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "host/wa_ipc.h"
#include "tools/player/box_watch.h"
#include "tools/player/frame_source.h"
#include "tools/player/plugin_loader.h"
#include "tools/player/scenario.h"
#include "tools/player/ui_driver.h"

namespace player {

class TestPlayer {
 public:
  explicit TestPlayer(std::ostream& report);
  ~TestPlayer();
  TestPlayer(const TestPlayer&) = delete;
  TestPlayer& operator=(const TestPlayer&) = delete;

  // Loads the plug-in, reports its header and module, and fills hwndParent and hDllInstance.
  bool Load(const std::string& pluginPath, std::string* error);
  bool Run(const Scenario& scenario, std::string* error);
  // More steps on the playlist of the last Run, from where it stopped.
  bool Continue(const std::vector<player::Step>& steps, std::string* error);

  HWND MainWindow() const { return mainWindow_; }
  winampVisModule* Module() const { return module_; }
  // The display window the plug-in named with IPC_SETVISWND; 0 before and after.
  HWND VisWindow() const { return visWindow_; }
  // Called with each WM_USER question before it is answered: a test's look at the order.
  void OnQuestion(std::function<void(LPARAM id, WPARAM wParam)> observer) { observer_ = std::move(observer); }

 private:
  static LRESULT CALLBACK MainWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static HWND VIS_CDECL EmbedFrame(embedWindowState* state);
  LRESULT Answer(WPARAM wParam, LPARAM id);
  const Entry* EntryAt(long long position) const;
  bool Step(const player::Step& step, std::string* error);
  bool StartEntry(std::string* error);
  bool NextFrame(Frame* frame);
  void RenderFrame(const Frame& frame);
  bool WaitForFile(const std::string& path, std::string* error);
  void PumpMessages();
  void ReportModule();

  std::ostream& report_;
  LoadedPlugin plugin_;
  winampVisModule* module_ = nullptr;
  HWND mainWindow_ = nullptr;
  const Scenario* scenario_ = nullptr;
  long long position_ = 0;
  int playingAnswer_ = 0;
  bool listPosOverridden_ = false;
  int listPosAnswer_ = 0;
  bool embedAvailable_ = true;
  std::unique_ptr<FrameSource> source_;
  int rate_ = 0;  // the sample rate of the current entry's frame at hand, as IPC_GETINFO answers it
  int channels_ = 0;  // and its channel count
  std::map<LPARAM, long long> asked_;
  long long frames_ = 0;
  HWND visWindow_ = nullptr;
  std::function<void(LPARAM, WPARAM)> observer_;
  UiDriver ui_;
  BoxWatch boxes_;
};

}  // namespace player
