// The plug-in driven through its callbacks by a player whose every answer comes from the
// input: a settings file written before the first Init (keys with odd values, or raw
// bytes), a playlist whose file names and titles may be nil, name a device or hold
// characters of a double-byte ANSI code page, playing states beyond 0, 1 and 3, channel
// counts from -1 to 8, sample rates of 0 and odd ones, spectrum and waveform rows of any
// bytes, resizes and moves of the display window, Config answered OK or Cancel (refused
// while a log is open), failing window calls and a disk that fills.
// A crash, a leak, a read out of bounds, a file left open without a log, or a finished
// log's file that does not end as its form ends (on a disk that did not fill) is a finding.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "config/dConfig.h"
#include "core/display_window.h"
#include "core/life_cycle.h"
#include "core/log.h"
#include "core/output_formats.h"
#include "core/settings.h"
#include "core/vis_kestrun.h"
#include "forms/headless.h"
#include "host/wa_ipc.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

void require(bool condition) {
  if (!condition) std::abort();
}

// The plug-in's folder, which is also the only folder the output may go to.
struct Folder {
  std::string host;
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "kestrun_plugin_fuzz_XXXXXX").string();
    require(mkdtemp(pattern.data()) != nullptr);
    host = pattern;
  }
  ~Folder() { fs::remove_all(host); }
  std::string Windows() const { return headless::WindowsPath(host) + "\\"; }
  void Empty() const {
    for (const auto& e : fs::directory_iterator(host)) fs::remove_all(e.path());
  }
};

const Folder& folder() {
  static Folder f;
  return f;
}

HINSTANCE playerInstance() {
  static HINSTANCE instance = headless::AddModule("fuzz_player.exe");
  return instance;
}

HINSTANCE pluginInstance() {
  static HINSTANCE instance = headless::AddModule(folder().host + "/vis_kestrun.dll");
  return instance;
}

int pickInt(FuzzedDataProvider& in, std::initializer_list<const int> interesting) {
  if (in.ConsumeBool()) return in.PickValueInArray(interesting);
  return in.ConsumeIntegral<int>();
}

// A text for a settings value: an interesting one, a small number or arbitrary bytes.
std::string pickValue(FuzzedDataProvider& in) {
  static const char* const texts[] = {"",    "0",      "1",   "-1",  "2",     "3",    "20",         "21",
                                      "2,5", "0.5",    "-0.1", "2.0", "1e39",  "nan",  "2147483648", "0x1F",
                                      "$14", "65535", "65536", "40",  "1001", " 7 ", "x",
                                      "1e19", "-3e38", "2147483647", "-2147483648", "1e-400"};
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: return in.PickValueInArray(texts);
    case 1: return std::to_string(in.ConsumeIntegralInRange(-3, 70));
    default: return in.ConsumeRandomLengthString(16);
  }
}

// Outputs stay in the plug-in's folder or fail: a folder that does not exist is replaced
// by it on load, and /proc/self refuses every new file, even root's.
std::string pickOutPath(FuzzedDataProvider& in) {
  const std::string mine = folder().Windows();
  const std::string choices[] = {mine, mine.substr(0, mine.size() - 1), "", "C:\\Nowhere\\", "\\proc\\self\\"};
  return in.PickValueInArray(choices);
}

// Each section once: where one stands twice, only the last is read.
struct Section {
  const char* name;
  std::vector<std::string> keys;
};

const std::vector<Section>& settingsSections() {
  static const std::vector<Section> sections = [] {
    std::vector<Section> s = {
        {"WindowPos", {"xCoord", "yCoord", "Width", "Height"}},
        {"General", {"AdvancedMode"}},
        {"Bands", {"NBands"}},
        {"Amplitude", {"BandProcessing", "ApplyFactor", "FullScale", "AmpScaling"}},
        {"VU meter", {"ApplyFactor", "FullScale", "AmpScaling", "LogData"}},
        {"FileOptions", {"TargetRate", "FileFormatFlash", "FileFormatPlain", "LoggingScheme", "NumericFormat"}}};
    for (int i = 0; i < 20; ++i)
      for (char side : {'L', 'H'}) s[2].keys.push_back("band" + std::to_string(i) + side);
    return s;
  }();
  return sections;
}

// Raw bytes name no output folder of their own: without their OutPath lines the plug-in's
// folder is the one.
std::string withoutOutPath(const std::string& raw) {
  std::string text, line;
  for (std::size_t at = 0; at <= raw.size(); ++at) {
    if (at < raw.size() && raw[at] != '\n' && raw[at] != '\r') {
      line += raw[at];
      continue;
    }
    std::string lower(line);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("outpath") == std::string::npos) text += line + "\n";
    line.clear();
  }
  return text;
}

std::string settingsText(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return withoutOutPath(in.ConsumeRandomLengthString(2048));
  std::string text;
  for (const Section& section : settingsSections()) {
    text += "[" + std::string(section.name) + "]\n";
    if (section.name == std::string("FileOptions")) text += "OutPath=" + pickOutPath(in) + "\n";
    for (const std::string& key : section.keys)
      if (in.ConsumeBool()) text += key + "=" + pickValue(in) + "\n";
  }
  return text;
}

std::optional<std::string> pickText(FuzzedDataProvider& in) {
  static const std::string texts[] = {"",
                                      "C:\\Music\\a.mp3",
                                      "C:\\MUSIC\\A.MP3",
                                      "Artist - Song",
                                      std::string(300, 'x'),
                                      "\\/:*?\"<>|",
                                      "..",
                                      "\t\x01\x7f\xff",
                                      "k\xc3\xa9st",
                                      "con.abc",
                                      "LPT1.txt",
                                      "nul .x",
                                      "\x95\x5C\x8E\x8E",
                                      "\x83\x5C|\x83\x7C"};
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: return std::nullopt;
    case 1: return in.PickValueInArray(texts);
    default: return in.ConsumeRandomLengthString(64);
  }
}

// The output files of the open log, by name, with their forms; none outside a log.
struct TLogFile {
  std::string name;
  const TFileForm* form;
};

std::vector<TLogFile> openLogFiles() {
  std::vector<TLogFile> files;
  if (!Logging) return files;
  if (LiveSettings.FileFormatPlain) files.push_back({PlainNameL, &kPlainForm});
  if (LiveSettings.FileFormatPlain && LogStereo) files.push_back({PlainNameR, &kPlainForm});
  if (LiveSettings.FileFormatFlash) files.push_back({FlashNameL, &kFlashForm});
  if (LiveSettings.FileFormatFlash && LogStereo) files.push_back({FlashNameR, &kFlashForm});
  return files;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every file of a log that has ended, and that no new log has taken over, ends with its
// form's closing bracket and end marker.
void requireFinished(const std::vector<TLogFile>& before) {
  const std::vector<TLogFile> now = openLogFiles();
  for (const TLogFile& file : before) {
    if (std::any_of(now.begin(), now.end(), [&](const TLogFile& f) { return f.name == file.name; })) continue;
    std::ifstream in(headless::HostPath(file.name.c_str()), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    require(endsWith(text, std::string(file.form->ArrayClose) + file.form->EndMarker));
  }
}

struct Entry {
  std::optional<std::string> file;
  std::optional<std::string> title;
};

// Width times height stays small enough to paint quickly, but for the one size that every
// bitmap refuses.
void pickSize(FuzzedDataProvider& in, int* width, int* height) {
  static const int sizes[] = {0, 1, 2, 23, 24, 25, 36, 37, 100, 225, 300, 640, 65535};
  *width = in.PickValueInArray(sizes);
  *height = in.PickValueInArray(sizes);
  if (*width * static_cast<long long>(*height) > (1 << 20) && !(*width == 65535 && *height == 65535))
    *height = 1 + *height % 16;
}

class FuzzPlayer {
 public:
  explicit FuzzPlayer(FuzzedDataProvider& in);
  ~FuzzPlayer();
  void Run();

 private:
  static LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static HWND VIS_CDECL Embed(embedWindowState* state);
  LRESULT Answer(WPARAM wParam, LPARAM id);
  const Entry* EntryAt(long long position) const;
  void Step();
  void Init();
  void Render();
  void Quit();
  void Config();
  void Resize();
  void FillFrame();
  void Pump();
  void CheckBetweenCallbacks() const;

  static FuzzPlayer* current_;
  FuzzedDataProvider& in_;
  winampVisModule* module_ = nullptr;
  HWND main_ = nullptr;
  HWND frame_ = nullptr;
  HWND visWindow_ = nullptr;
  std::vector<Entry> playlist_;
  long long position_ = 0;
  std::optional<int> listPosAnswer_;
  int playing_ = 0;
  int info_ = 44;
  bool embed_ = true;
  bool running_ = false;
  bool diskFills_ = false;
};

FuzzPlayer* FuzzPlayer::current_ = nullptr;

const char kMainClass[] = "KestrunFuzzPlayer";
const char kFrameClass[] = "KestrunFuzzFrame";

void registerClass(const char* name, WNDPROC proc) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = playerInstance();
  wc.lpszClassName = name;
  require(RegisterClassA(&wc) != 0);
}

FuzzPlayer::FuzzPlayer(FuzzedDataProvider& in) : in_(in) {
  current_ = this;
  registerClass(kMainClass, MainProc);
  registerClass(kFrameClass, FrameProc);
  main_ = CreateWindowExA(0, kMainClass, "Fuzz player", WS_OVERLAPPEDWINDOW, 0, 0, 400, 120, nullptr, nullptr,
                          playerInstance(), nullptr);
  require(main_ != nullptr);
  module_ = winampVisGetHeader()->getModule(0);
  module_->hwndParent = main_;
  module_->hDllInstance = pluginInstance();
  // Mostly playing from the start, so that most inputs reach a log.
  playing_ = in_.ConsumeBool() ? pickInt(in_, {0, 3, 2, -1}) : 1;
  const int entries = in_.ConsumeIntegralInRange(1, 4);
  for (int i = 0; i < entries; ++i) playlist_.push_back({pickText(in_), pickText(in_)});
}

FuzzPlayer::~FuzzPlayer() {
  if (running_) Quit();
  DestroyWindow(main_);
  Pump();
  current_ = nullptr;
}

const Entry* FuzzPlayer::EntryAt(long long position) const {
  if (position < 0 || position >= static_cast<long long>(playlist_.size())) return nullptr;
  return &playlist_[static_cast<std::size_t>(position)];
}

LRESULT FuzzPlayer::Answer(WPARAM wParam, LPARAM id) {
  switch (id) {
    case IPC_ISPLAYING: return playing_;
    case IPC_GETLISTPOS: return listPosAnswer_ ? *listPosAnswer_ : static_cast<LRESULT>(position_);
    case IPC_GETINFO: return info_;
    case IPC_GETPLAYLISTFILE:
    case IPC_GETPLAYLISTTITLE: {
      const Entry* asked = EntryAt(static_cast<int>(wParam));
      if (!asked) return 0;
      const std::optional<std::string>& text = id == IPC_GETPLAYLISTFILE ? asked->file : asked->title;
      return text ? reinterpret_cast<LRESULT>(text->c_str()) : 0;
    }
    case IPC_GET_EMBEDIF: return embed_ ? reinterpret_cast<LRESULT>(&Embed) : 0;
    case IPC_SETVISWND: visWindow_ = reinterpret_cast<HWND>(wParam); return 0;
    default: return 0;
  }
}

LRESULT CALLBACK FuzzPlayer::MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER && current_) return current_->Answer(wParam, lParam);
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The frame keeps its child inside a border, as the real player's skinned frame does.
LRESULT CALLBACK FuzzPlayer::FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SIZE) {
    HWND child = GetWindow(hwnd, GW_CHILD);
    const int width = LOWORD(static_cast<std::uintptr_t>(lParam)), height = HIWORD(static_cast<std::uintptr_t>(lParam));
    if (child) SetWindowPos(child, nullptr, 12, 20, std::max(width - 24, 0), std::max(height - 36, 0), SWP_NOZORDER);
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND VIS_CDECL FuzzPlayer::Embed(embedWindowState* state) {
  if (!current_ || !state) return nullptr;
  const RECT& r = state->r;
  state->me = CreateWindowExA(0, kFrameClass, "", WS_POPUP | WS_CLIPCHILDREN, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, nullptr, nullptr, playerInstance(), nullptr);
  current_->frame_ = state->me;
  return state->me;
}

void FuzzPlayer::Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// Outside a log nothing stays open, and the histories keep the layout of the open one.
void FuzzPlayer::CheckBetweenCallbacks() const {
  if (!Logging) {
    require(headless::OpenFileCount() == 0);
    require(BandHistory.empty() && VUHistoryL.empty() && VUHistoryR.empty());
    return;
  }
  const std::size_t bands = static_cast<std::size_t>(std::clamp(LiveSettings.NBands, 0, kMaxBands));
  const std::size_t perFrame = bands * (LogStereo ? 2 : 1);
  require(perFrame == 0 ? BandHistory.empty() : BandHistory.size() % perFrame == 0);
  require(LogStereo || VUHistoryR.empty());
}

void FuzzPlayer::Init() {
  if (in_.ConsumeBool()) {
    switch (in_.ConsumeIntegralInRange(0, 3)) {
      case 0: headless::FailNextRegisterClass(); break;
      case 1: headless::FailNextCreateWindow(); break;
      case 2: headless::FailNextCreateWindowOfClass(WindowClassName); break;
      default: embed_ = false; break;
    }
  }
  headless::SetScreenBitsPerPixel(pickInt(in_, {1, 4, 8, 15, 16, 24, 32, 0, 33}));
  running_ = module_->Init(module_) == 0;
  embed_ = true;
  // A failed Init leaves nothing behind for the next one.
  if (!running_) require(!Plotter && !Logging && headless::OpenFileCount() == 0);
}

void FuzzPlayer::FillFrame() {
  module_->nCh = in_.ConsumeIntegralInRange(-1, 8);
  module_->sRate = pickInt(in_, {0, 1, 7, 8000, 11025, 22050, 44100, 44101, 48000, 96000, -1, INT_MAX});
  for (auto* rows : {&module_->spectrumData, &module_->waveformData}) {
    switch (in_.ConsumeIntegralInRange(0, 2)) {
      case 0: std::memset(rows, in_.ConsumeIntegral<std::uint8_t>(), sizeof *rows); break;
      case 1: in_.ConsumeData(rows, sizeof *rows); break;
      default: {  // a square wave of the input's swing around the middle
        const int swing = in_.ConsumeIntegralInRange(0, 127);
        for (int c = 0; c < VIS_CHANNELS; ++c)
          for (int i = 0; i < VIS_BINS; ++i) (*rows)[c][i] = static_cast<unsigned char>(128 + (i % 2 ? swing : -swing));
      }
    }
  }
}

void FuzzPlayer::Render() {
  if (in_.ConsumeBool()) FillFrame();
  const int frames = in_.ConsumeIntegralInRange(1, 64);
  for (int i = 0; i < frames; ++i) {
    const std::vector<TLogFile> before = openLogFiles();
    require(module_->Render(module_) == 0);
    if (!diskFills_) requireFinished(before);
    Pump();
    CheckBetweenCallbacks();
  }
}

void FuzzPlayer::Quit() {
  const std::vector<TLogFile> before = openLogFiles();
  module_->Quit(module_);
  if (!diskFills_) requireFinished(before);
  running_ = false;
  visWindow_ = frame_ = nullptr;
  Pump();
  require(!Logging && !Plotter && headless::OpenFileCount() == 0);
  CheckBetweenCallbacks();
}

// The dialog answers OK or Cancel, perhaps with working settings changed as its controls
// can change them (a band count from a damaged preset file may be any), perhaps after the
// player has rendered on while it showed.
void FuzzPlayer::Config() {
  const bool wasLogging = Logging;
  const std::size_t boxes = headless::MessageBoxes().size();
  bool shown = false;
  forms::headless_ui::SetModalDriver([&](forms::TForm& form) {
    shown = true;
    if (in_.ConsumeBool()) WorkingSettings.NBands = in_.ConsumeIntegralInRange(-1, 21);
    if (in_.ConsumeBool()) WorkingSettings.TargetRate = pickInt(in_, {-1, 0, 1, 3, 40, 1000, 1001});
    if (in_.ConsumeBool()) WorkingSettings.LoggingScheme = in_.ConsumeIntegralInRange(0, 1);
    if (in_.ConsumeBool()) WorkingSettings.FileFormatPlain = in_.ConsumeBool();
    if (in_.ConsumeBool()) WorkingSettings.FileFormatFlash = in_.ConsumeBool();
    if (in_.ConsumeBool()) WorkingSettings.OutPath = pickOutPath(in_);
    if (running_ && in_.ConsumeBool()) {
      playing_ = 1;
      Render();
    }
    form.ModalResult = in_.ConsumeBool() ? 1 : 2;
  });
  module_->Config(module_);
  forms::headless_ui::SetModalDriver(nullptr);
  // While a log is open the dialog does not show; the box says why.
  require(shown != wasLogging);
  if (wasLogging) require(headless::MessageBoxes().size() == boxes + 1);
  CheckBetweenCallbacks();
}

void FuzzPlayer::Resize() {
  int width = 0, height = 0;
  pickSize(in_, &width, &height);
  switch (in_.ConsumeIntegralInRange(0, 3)) {
    case 0: SetWindowPos(frame_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER); break;
    case 1: SendMessageA(visWindow_, WM_SIZE, 0, MAKELPARAM(width, height)); break;
    case 2: SetWindowPos(frame_, nullptr, width - 100, height - 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER); break;
    default:
      SendMessageA(visWindow_, WM_PAINT, 0, 0);
      PostMessageA(visWindow_, WM_KEYDOWN, 'Z', 0);
  }
  Pump();
  CheckBetweenCallbacks();
}

// Init, Render and Quit come in the player's order; Config comes at any time.
void FuzzPlayer::Step() {
  switch (in_.ConsumeIntegralInRange(0, 9)) {
    case 0: if (!running_) Init(); break;
    case 1: if (running_) Render(); break;
    case 2: if (running_) Quit(); break;
    case 3: Config(); break;
    case 4: playing_ = pickInt(in_, {0, 1, 3, 2, -1}); break;
    case 5: position_ = in_.ConsumeIntegralInRange<long long>(-1, static_cast<long long>(playlist_.size())); break;
    case 6:
      if (in_.ConsumeBool()) listPosAnswer_ = pickInt(in_, {-1, 0, 1, 4, INT_MIN});
      else listPosAnswer_.reset();
      break;
    case 7:
      if (EntryAt(position_)) {
        Entry& e = playlist_[static_cast<std::size_t>(position_)];
        *(in_.ConsumeBool() ? &e.file : &e.title) = pickText(in_);
      }
      break;
    case 8: info_ = pickInt(in_, {0, 8, 11, 22, 44, 48, 7, 44101, -1}); break;
    default:
      if (running_) Resize();
      else {
        diskFills_ = diskFills_ || in_.ConsumeBool();
        headless::FailWritesAfter(diskFills_ ? in_.ConsumeIntegralInRange(0, 4096) : -1);
      }
  }
}

void FuzzPlayer::Run() {
  for (int steps = 0; steps < 200 && in_.remaining_bytes() > 0; ++steps) Step();
}

// A fresh load of the library: the settings not read yet, the record's start-up delays.
void freshLibrary() {
  LiveSettings = TLiveSettings{};
  SettingsLoaded = false;
  winampVisModule* module = winampVisGetHeader()->getModule(0);
  module->latencyMs = 1;
  module->delayMs = 25;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  folder().Empty();
  headless::ResetWindows();
  headless::ClearMessageBoxes();
  headless::SetDecimalSeparator(in.ConsumeBool() ? ',' : '.');
  headless::SetAnsiCodePage(in.PickValueInArray({1252u, 932u, 936u}));
  freshLibrary();
  std::ofstream(folder().host + "/Kestrun.ini", std::ios::binary) << settingsText(in);
  {
    FuzzPlayer player(in);
    player.Run();
  }
  require(!Logging && !Plotter && headless::OpenFileCount() == 0);
  headless::FailWritesAfter(-1);
  headless::ClearMessageBoxes();
  return 0;
}
