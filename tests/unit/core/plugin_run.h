// A test's run of the plug-in in the native test player: a fresh plug-in folder (its
// settings file and output files), raw frame files for exact frames, the player's steps in
// the scenario form, and reads of what the plug-in left on disk and on screen.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/life_cycle.h"
#include "core/log.h"
#include "tools/player/test_player.h"

namespace plugin_run {

namespace fs = std::filesystem;

// A frame whose spectrum bin 0 holds `left` and `right` and whose waveform alternates by
// `swing` around 128 (a VU level of 575 x swing div 144).
inline player::Frame MakeFrame(int channels, std::uint8_t left, std::uint8_t right = 0, int swing = 0) {
  player::Frame f;
  f.channels = channels;
  f.sampleRate = 44100;
  f.spectrum[0][0] = left;
  f.spectrum[1][0] = right;
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < player::kBins; ++i) f.waveform[c][i] = static_cast<std::uint8_t>(128 + (i % 2 ? swing : 0));
  return f;
}

// One band over bin 0 on the linear scale: a band value is the square of bin 0.
constexpr const char* kBinZero = "[Bands]\nNBands=1\nband0L=0\nband0H=0\n[Amplitude]\nAmpScaling=1\n";

class PluginRun {
 public:
  explicit PluginRun(const std::string& name) {
    dir_ = fs::path(::testing::TempDir()) / ("plugin_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    headless::ResetWindows();
    headless::ClearMessageBoxes();
  }
  ~PluginRun() {
    if (Plotter) player_.Module()->Quit(player_.Module());
    fs::remove_all(dir_);
  }
  PluginRun(const PluginRun&) = delete;
  PluginRun& operator=(const PluginRun&) = delete;

  // The settings file, with the plain form on beside the Flash form unless `ini` says otherwise.
  void Settings(const std::string& ini) { Write("Kestrun.ini", "[FileOptions]\nFileFormatPlain=1\n" + ini); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name, std::ios::binary) << text; }
  // A raw frame file; its path for an entry's source=raw:PATH.
  std::string Frames(const std::string& name, const std::vector<player::Frame>& frames) {
    std::ofstream out(dir_ / name, std::ios::binary);
    for (const auto& f : frames) {
      auto bytes = player::EncodeRawFrame(f);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return (dir_ / name).string();
  }
  // Loads the plug-in and runs the scenario; later steps follow with More.
  void Start(const std::string& scenarioText, void (*beforeRun)() = nullptr) {
    std::string error;
    ASSERT_TRUE(player::ParseScenario(scenarioText, &scenario_, &error)) << error;
    ASSERT_TRUE(player_.Load((dir_ / "vis_kestrun.dll").string(), &error)) << error;
    if (beforeRun) beforeRun();
    ASSERT_TRUE(player_.Run(scenario_, &error)) << error;
  }
  void More(const std::string& steps) {
    player::Scenario more;
    std::string error;
    ASSERT_TRUE(player::ParseScenario(steps, &more, &error)) << error;
    ASSERT_TRUE(player_.Continue(more.steps, &error)) << error;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }
  void Remove(const std::string& name) const { fs::remove(dir_ / name); }
  // The output files in the folder, by name.
  std::vector<std::string> OutputFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::string n = e.path().filename().string();
      if (n.find("_include_") != std::string::npos || n.find("_loadvars_") != std::string::npos) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // The plain file's band rows ("spectrumLeft=[4, 9]" for one band); the first "spectrum"
  // line that holds a list.
  std::string Rows(const std::string& file) const {
    std::string text = Read(file);
    for (auto from = text.find("\nspectrum"); from != std::string::npos; from = text.find("\nspectrum", from + 1)) {
      std::string line = text.substr(from + 1, text.find(';', from) - from - 1);
      if (line.find('[') != std::string::npos) return line;
    }
    return "";
  }
  static std::string Entry(const std::string& file, const std::string& title, const std::string& frames) {
    return "entry file=\"" + file + "\" title=\"" + title + "\" source=raw:" + frames + "\n";
  }
  winampVisModule* Module() const { return player_.Module(); }
  HWND Main() const { return player_.MainWindow(); }
  std::string Report() const { return report_.str(); }
  player::TestPlayer& Player() { return player_; }

 private:
  fs::path dir_;
  std::ostringstream report_;
  player::TestPlayer player_{report_};
  player::Scenario scenario_;
};

}  // namespace plugin_run
