/*
 * Stands in for the player: Load gets the plug-in's module and creates the main window, and Run
 * then carries out the scenario's steps. A step calls one of the module's callbacks, feeds it
 * frames, or changes the state from which Answer replies when the plug-in sends WM_USER to that
 * window. Frames go from source_ through NextFrame into the module record and on to Render. Load
 * must have succeeded before Run, because the steps use module_ without a check.
 */
#include "tools/player/test_player.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "tools/player/screenshot.h"

namespace player {
namespace {

const char kMainClass[] = "KestrunTestPlayer";
const char kFrameClass[] = "KestrunTestFrame";
constexpr int kSynthRate = 44100;
constexpr int kSynthChannels = 2;
TestPlayer* current = nullptr;  // for the embed function, which the plug-in calls without context

// The skinned frame lays its child out inside its border, as the real player's frame does:
// 12 pixels at each side, 20 above and 16 below.
LRESULT CALLBACK FrameWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SIZE) {
    HWND child = GetWindow(hwnd, GW_CHILD);
    int width = LOWORD(static_cast<std::uintptr_t>(lParam)), height = HIWORD(static_cast<std::uintptr_t>(lParam));
    // A frame of 400 x 120 gives its child 376 x 84 at (12, 20). At 24 x 36 or less nothing would
    // be left inside the border, so the child keeps its old place.
    if (child && width > 24 && height > 36) SetWindowPos(child, nullptr, 12, 20, width - 24, height - 36, SWP_NOZORDER);
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

bool registerClass(const char* name, WNDPROC proc) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = PlayerInstance();
  wc.lpszClassName = name;
  return RegisterClassA(&wc) != 0;
}

// The player answers some sample rates in kHz.
int defaultInfoAnswer(int rate) {
  // Fractions are dropped, so 11025 gives 11 and 22050 gives 22; a rate not listed, such as 32000,
  // is answered in Hz.
  switch (rate) {
    case 8000: return 8;
    case 11025: return 11;
    case 22050: return 22;
    case 44100: return 44;
    case 48000: return 48;
    default: return rate;
  }
}

// A value given in the entry must repeat the one that its WAV or raw file carries.
bool repeats(const std::optional<int>& given, int own, const std::string& what, long long entry,
             const std::string& source, std::string* error) {
  if (!given || *given == own) return true;
  *error = "entry " + std::to_string(entry) + ": " + what + "=" + std::to_string(*given) + " contradicts the " +
           std::to_string(own) + (what == "rate" ? " Hz" : own == 1 ? " channel" : " channels") + " of " + source;
  return false;
}

bool allZero(const unsigned char* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (p[i]) return false;
  return true;
}

}  // namespace

TestPlayer::TestPlayer(std::ostream& report) : report_(report) { current = this; }

TestPlayer::~TestPlayer() {
  // A window class cannot be unregistered while a window of it exists, so the main window goes
  // first. The plug-in is unloaded after the windows' cleanup.
  if (mainWindow_) DestroyWindow(mainWindow_);
  UnregisterClassA(kMainClass, PlayerInstance());
  UnregisterClassA(kFrameClass, PlayerInstance());
  UnloadPlugin(&plugin_);
  // A player constructed later has put itself in current, and its pointer must survive the end of
  // this one.
  if (current == this) current = nullptr;
}

bool TestPlayer::Load(const std::string& pluginPath, std::string* error) {
  if (!LoadPlugin(pluginPath, &plugin_, error)) return false;
  winampVisHeader* header = plugin_.getHeader();
  if (!header) {
    *error = "winampVisGetHeader gave nil";
    return false;
  }
  report_ << "header.version=0x" << std::hex << header->version << std::dec << "\n";
  report_ << "header.description=" << (header->description ? header->description : "(nil)") << "\n";
  module_ = header->getModule ? header->getModule(0) : nullptr;
  // Asks for indexes on both sides of 0 to report how the plug-in answers them; the results are
  // not used otherwise.
  for (int index : {1, -1})
    report_ << "header.getModule(" << index << ")=" << (header->getModule(index) ? "module" : "nil") << "\n";
  if (!module_) {
    *error = "getModule(0) gave nil";
    return false;
  }
  // Reported before any callback runs, so the lines show the record as the plug-in hands it out,
  // not as Init may change it.
  ReportModule();

  if (!registerClass(kMainClass, MainWindowProc) || !registerClass(kFrameClass, FrameWindowProc)) {
    *error = "cannot register the player's window classes";
    return false;
  }
  mainWindow_ = CreateWindowExA(0, kMainClass, "Test player", WS_OVERLAPPEDWINDOW, 0, 0, 400, 120, nullptr,
                                nullptr, PlayerInstance(), nullptr);
  if (!mainWindow_) {
    *error = "cannot create the player's main window";
    return false;
  }
  // Messages sent while the window is being created arrive before this pointer is set;
  // MainWindowProc finds null then and leaves them to the default procedure.
  SetWindowLongPtrA(mainWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The plug-in needs this window for its queries, so it is in the record before the first step
  // can call Init.
  module_->hwndParent = mainWindow_;
  module_->hDllInstance = plugin_.instance;
  return true;
}

void TestPlayer::ReportModule() {
  const winampVisModule& m = *module_;
  report_ << "module.description=" << (m.description ? m.description : "(nil)") << "\n"
          << "module.latencyMs=" << m.latencyMs << "\n"
          << "module.delayMs=" << m.delayMs << "\n"
          << "module.spectrumNch=" << m.spectrumNch << "\n"
          << "module.waveformNch=" << m.waveformNch << "\n"
          << "module.dataZero="
          << (allZero(&m.spectrumData[0][0], sizeof m.spectrumData) && allZero(&m.waveformData[0][0], sizeof m.waveformData))
          << "\n"
          << "module.callbacks=" << (m.Config && m.Init && m.Render && m.Quit) << "\n"
          << "module.userData=" << (m.userData ? "set" : "nil") << "\n";
}

bool TestPlayer::Run(const Scenario& scenario, std::string* error) {
  // Only the address is kept, and EntryAt reads through it later, also during Continue, so the
  // scenario must outlive its use here.
  scenario_ = &scenario;
  position_ = 0;
  // The first entry is opened before any step, so a bad source fails the run before the plug-in's
  // Init is called. An empty playlist is no error.
  if (!StartEntry(error)) return false;
  for (const auto& step : scenario.steps)
    if (!Step(step, error)) return false;
  // The totals come only after the last step; a step that fails returns before them.
  report_ << "frames=" << frames_ << "\n";
  for (const auto& [id, count] : asked_) report_ << "asked." << id << "=" << count << "\n";
  return true;
}

// Goes on from where Run or an earlier Continue stopped, with the same entry, answers and frame
// count, and prints no totals.
bool TestPlayer::Continue(const std::vector<player::Step>& steps, std::string* error) {
  for (const auto& step : steps)
    if (!Step(step, error)) return false;
  return true;
}

bool TestPlayer::Step(const player::Step& step, std::string* error) {
  const std::string& verb = step.verb;
  if (verb == "init") {
    // Called first: what Init shows (a box) is reported before its result.
    const int result = module_->Init(module_);
    report_ << "init=" << result << "\n";
    report_ << "init.latencyMs=" << module_->latencyMs << "\n"
            << "init.delayMs=" << module_->delayMs << "\n";
  } else if (verb == "config") {
    // The box watcher is off while ui_ works on the dialog and comes back only if it was running
    // before. The ui steps must be queued by now, as Config may not return until the dialog
    // closes.
    const bool watched = boxes_.Started();
    boxes_.Stop();
    ui_.Arm(report_);
    module_->Config(module_);
    ui_.Finish();
    if (watched) boxes_.Start(report_);
    report_ << "config=done\n";
  } else if (verb == "ui") {
    ui_.Queue({step.key, step.control, step.text, step.count});
  } else if (verb == "quit") {
    module_->Quit(module_);
    report_ << "quit=done\n";
  } else if (verb == "play" || verb == "pause" || verb == "stop") {
    playingAnswer_ = verb == "play" ? 1 : verb == "pause" ? 3 : 0;
  } else if (verb == "answer") {
    if (step.key == "playing") playingAnswer_ = static_cast<int>(step.count);
    // The override has no way back: later "next" steps move position_, but the plug-in goes on
    // getting this number.
    if (step.key == "listpos") {
      listPosOverridden_ = true;
      listPosAnswer_ = static_cast<int>(step.count);
    }
    // ParseScenario accepts no value but none for embed, so the text needs no check.
    if (step.key == "embed") embedAvailable_ = false;
  } else if (verb == "next") {
    ++position_;
    if (!StartEntry(error)) return false;
  } else if (verb == "render") {
    // The result of NextFrame is left aside, so render 10 makes 10 Render calls even if the track
    // has 4 frames left. Each turn starts from a zeroed frame, which keeps old samples out of the
    // silent ones.
    for (long long i = 0; i < step.count; ++i) {
      Frame frame;
      NextFrame(&frame);
      RenderFrame(frame);
    }
  } else if (verb == "play-through") {
    // As the player stops with the track: its last frame is the last one rendered.
    for (Frame frame; NextFrame(&frame);) RenderFrame(frame);
  } else if (verb == "watch-boxes") {
    boxes_.Start(report_);
  } else if (verb == "wait-file") {
    if (!WaitForFile(step.text, error)) return false;
    report_ << "wait-file=" << step.text << "\n";
  } else if (verb == "screenshot") {
    // Lets paint messages still in the queue be handled before the picture is taken.
    PumpMessages();
    if (!SaveScreenshot(visWindow_, step.text, error)) return false;
    report_ << "screenshot=" << step.text << "\n";
  }
  PumpMessages();
  return true;
}

const Entry* TestPlayer::EntryAt(long long position) const {
  if (!scenario_ || position < 0 || position >= static_cast<long long>(scenario_->playlist.size())) return nullptr;
  return &scenario_->playlist[static_cast<std::size_t>(position)];
}

bool TestPlayer::StartEntry(std::string* error) {
  source_.reset();
  const Entry* entry = EntryAt(position_);
  // A position outside the playlist is allowed: the player then has no source, and its frames are
  // silent.
  if (!entry) return true;
  const std::string& s = entry->source;
  const bool synth = s == "synth";
  if (synth)
    source_ = MakeSynthSource(entry->rate.value_or(kSynthRate), entry->channels.value_or(kSynthChannels), entry->seconds);
  else if (s.rfind("wav:", 0) == 0) source_ = MakeWavSource(s.substr(4), error);
  else if (s.rfind("raw:", 0) == 0) source_ = MakeRawSource(s.substr(4), error);
  else *error = "unknown source '" + s + "'";
  if (!source_) return false;
  // A synthesized track's record carries its rate and channels as given, also those that no
  // samples can have (0, say), so that a test can hand the plug-in any.
  rate_ = synth ? entry->rate.value_or(kSynthRate) : source_->Rate();
  channels_ = synth ? entry->channels.value_or(kSynthChannels) : source_->Channels();
  // For a synthesized track both comparisons hold by construction, so only a WAV or raw file can
  // fail here. Entries are numbered from 1 in the message, hence position_ + 1.
  if (repeats(entry->rate, rate_, "rate", position_ + 1, s, error) &&
      repeats(entry->channels, channels_, "channels", position_ + 1, s, error))
    return true;
  source_.reset();
  return false;
}

// The current entry's next frame; once it has ended, silence with the rate and channels of
// its last frame. Returns whether the entry still had a frame.
bool TestPlayer::NextFrame(Frame* frame) {
  const Entry* entry = EntryAt(position_);
  // delayMs is read anew for each frame, so a value the plug-in changes takes effect with the next
  // one.
  const bool had = source_ && source_->Next(module_->delayMs, frame);
  if (entry && (!had || entry->source == "synth")) {
    frame->channels = channels_;
    frame->sampleRate = rate_;
  }
  // The remembered values follow the frames, as a raw file can change them midway; they serve the
  // silence after the end and the default answer to IPC_GETINFO. With no entry both become 0.
  rate_ = frame->sampleRate;
  channels_ = frame->channels;
  return had;
}

// One Render call with the frame in the module record.
void TestPlayer::RenderFrame(const Frame& frame) {
  module_->sRate = frame.sampleRate;
  module_->nCh = frame.channels;
  // The sizes are those of the Frame arrays, 2 x 576 bytes each, so the arrays in the module
  // record must be at least as large.
  std::memcpy(module_->spectrumData, frame.spectrum, sizeof frame.spectrum);
  std::memcpy(module_->waveformData, frame.waveform, sizeof frame.waveform);
  module_->Render(module_);
  ++frames_;
  PumpMessages();
}

// Polls with a deadline, answering the windows' messages meanwhile.
bool TestPlayer::WaitForFile(const std::string& path, std::string* error) {
  // A steady clock keeps a change of the system time from shortening or stretching the wait. Only
  // existence is asked for, so a folder at that path ends it too.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (std::chrono::steady_clock::now() > deadline) {
      *error = "no file " + path + " after 60 s";
      return false;
    }
    PumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void TestPlayer::PumpMessages() {
  MSG msg;
  // The null window takes the messages of every window on this thread, those the plug-in creates
  // on it included. WM_QUIT is removed like the rest and does not end the run.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

LRESULT TestPlayer::Answer(WPARAM wParam, LPARAM id) {
  // Counted before the switch, so queries that get the default 0 also appear in the asked lines of
  // the report.
  ++asked_[id];
  if (observer_) observer_(id, wParam);
  const Entry* entry = EntryAt(position_);
  switch (id) {
    case IPC_ISPLAYING: return playingAnswer_;
    // After a "next" past the last entry this equals the playlist's size, an index that has no
    // file or title.
    case IPC_GETLISTPOS: return listPosOverridden_ ? listPosAnswer_ : static_cast<LRESULT>(position_);
    // An info value in the entry wins; otherwise the answer follows the rate of the last frame, 44
    // for 44100.
    case IPC_GETINFO: return entry ? entry->info.value_or(defaultInfoAnswer(rate_)) : 0;
    case IPC_GETPLAYLISTFILE:
    case IPC_GETPLAYLISTTITLE: {
      // The text must stay readable after the answer: point into the playlist itself.
      const Entry* asked = EntryAt(static_cast<long long>(static_cast<int>(wParam)));
      if (!asked) return 0;
      const std::optional<std::string>& text = id == IPC_GETPLAYLISTFILE ? asked->file : asked->title;
      return text ? reinterpret_cast<LRESULT>(text->c_str()) : 0;
    }
    case IPC_GET_EMBEDIF: return embedAvailable_ ? reinterpret_cast<LRESULT>(&EmbedFrame) : 0;
    // The screenshot step captures this window, so it fails until the plug-in has set one, and
    // again after it sets 0.
    case IPC_SETVISWND: visWindow_ = reinterpret_cast<HWND>(wParam); return 0;
    default: return 0;
  }
}

LRESULT CALLBACK TestPlayer::MainWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TestPlayer*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (msg == WM_USER && self) return self->Answer(wParam, lParam);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The rectangle holds edges, not a size: left 100 and right 420 make a frame 320 wide. The window
// starts hidden, as WS_VISIBLE is not among its styles. If it cannot be created, both state->me
// and the result are null.
HWND VIS_CDECL TestPlayer::EmbedFrame(embedWindowState* state) {
  if (!current || !state) return nullptr;
  const RECT& r = state->r;
  state->me = CreateWindowExA(0, kFrameClass, "", WS_POPUP | WS_CLIPCHILDREN, r.left, r.top,
                              r.right - r.left, r.bottom - r.top, nullptr, nullptr, PlayerInstance(), nullptr);
  return state->me;
}

}  // namespace player
