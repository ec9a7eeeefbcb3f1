#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <sstream>

#include "core/player_messages.h"
#include "tools/player/test_player.h"

namespace {

using namespace player;

// A folder of this test program's own, so that the plug-in's settings file stays out of
// other tests' way.
std::string pluginPath() {
  static const std::string folder = [] {
    auto dir = std::filesystem::path(::testing::TempDir()) / ("player_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }();
  return folder + "/vis_kestrun.dll";
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct PlayerRun {
  std::ostringstream report;
  TestPlayer testPlayer{report};
  Scenario scenario;

  explicit PlayerRun(const std::string& text) {
    headless::ResetWindows();
    std::string error;
    EXPECT_TRUE(ParseScenario(text, &scenario, &error)) << error;
    EXPECT_TRUE(testPlayer.Load(pluginPath(), &error)) << error;
  }
  bool Play() {
    std::string error;
    bool ok = testPlayer.Run(scenario, &error);
    EXPECT_EQ(error, "");
    return ok;
  }
  HWND main() const { return testPlayer.MainWindow(); }
};

TEST(TestPlayer, ReportsTheHeaderAndModuleAndFillsTheRecord) {
  PlayerRun run("");
  const std::string r = run.report.str();
  for (const char* line : {"header.version=0x101\n", "header.description=Quorvan Analyser v1.0\n",
                           "header.getModule(1)=nil\n", "header.getModule(-1)=nil\n",
                           "module.description=Spectrum Analyser and VU meter\n", "module.latencyMs=1\n",
                           "module.delayMs=25\n", "module.spectrumNch=2\n", "module.waveformNch=2\n",
                           "module.dataZero=1\n", "module.callbacks=1\n", "module.userData=nil\n"})
    EXPECT_NE(r.find(line), std::string::npos) << line;
  winampVisModule* m = run.testPlayer.Module();
  EXPECT_EQ(m->hwndParent, run.main());
  char path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(m->hDllInstance, path, MAX_PATH), 0u);
  EXPECT_EQ(std::string(path), headless::WindowsPath(pluginPath()));
}

// The player's own default, a bare file name, stands for the file in the current folder:
// the plug-in keeps its settings beside it.
TEST(TestPlayer, APluginPathWithoutAFolderIsTakenFromTheCurrentOne) {
  struct Case { const char* path; const char* why; };
  const Case cases[] = {{"vis_kestrun.dll", "a bare name, the player's default"},
                        {"./sub/../vis_kestrun.dll", "a relative path"}};
  const auto folder = std::filesystem::path(pluginPath()).parent_path() / "current";
  const auto before = std::filesystem::current_path();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sub");
    std::filesystem::current_path(folder);
    headless::ResetWindows();
    std::ostringstream report;
    {
      TestPlayer testPlayer(report);
      Scenario scenario;
      std::string error;
      ASSERT_TRUE(ParseScenario("init\nquit\n", &scenario, &error));
      ASSERT_TRUE(testPlayer.Load(c.path, &error)) << error;
      char path[MAX_PATH];
      ASSERT_GT(GetModuleFileNameA(testPlayer.Module()->hDllInstance, path, MAX_PATH), 0u);
      EXPECT_EQ(std::string(path), headless::WindowsPath((folder / "vis_kestrun.dll").string()));
      EXPECT_TRUE(testPlayer.Run(scenario, &error)) << error;
    }
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::exists(folder / "Kestrun.ini")) << report.str();
  }
}

TEST(TestPlayer, AnswersFromThePlaylistAndThePlayingState) {
  PlayerRun run(R"(entry file="C:\a.mp3" title="A" rate=44100
entry file=nil title=nil rate=32000 info=32
entry file="C:\c.mp3" title="C" rate=11025
)");
  ASSERT_TRUE(run.Play());
  EXPECT_FALSE(IsPlaying(run.main()));
  EXPECT_EQ(GetPlaylistFile(run.main()), "C:\\a.mp3");
  EXPECT_EQ(GetPlaylistTitle(run.main()), "A");
  EXPECT_EQ(GetSampleRate(run.main()), 44100) << "answered as 44 kHz";

  Scenario next;
  std::string error;
  ASSERT_TRUE(ParseScenario("play\nnext\n", &next, &error));
  next.playlist = run.scenario.playlist;
  ASSERT_TRUE(run.testPlayer.Run(next, &error)) << error;
  EXPECT_TRUE(IsPlaying(run.main()));
  EXPECT_EQ(GetPlaylistFile(run.main()), "") << "nil";
  EXPECT_EQ(GetPlaylistTitle(run.main()), "");
  EXPECT_EQ(GetSampleRate(run.main()), 32);
}

// The player answers the sample rate of what it plays: a WAV's or raw file's own, the one
// that the module record carries too, so that the dialog sees the rate of the log. Render
// sees the source's own channel count as well, past the track's end too, so that a log
// opened there keeps the track's layout.
TEST(TestPlayer, TheSampleRateAnsweredIsTheSourcesOwn) {
  const std::string folder = std::filesystem::path(pluginPath()).parent_path().string();
  writeFile(folder + "/a.wav", EncodeWav(1, 22050, std::vector<std::int16_t>(2205, 100)));
  Frame frame;
  frame.channels = 2;
  frame.sampleRate = 11025;
  writeFile(folder + "/a.raw", EncodeRawFrame(frame));
  frame.channels = 1;
  frame.sampleRate = 8000;
  writeFile(folder + "/mono.raw", EncodeRawFrame(frame));
  struct Case { std::string entry; int want, channels; const char* why; };
  const Case cases[] = {
      {"source=wav:" + folder + "/a.wav", 22050, 1, "a WAV's own rate"},
      {"rate=22050 source=wav:" + folder + "/a.wav", 22050, 1, "a rate that repeats the WAV's"},
      {"channels=1 source=wav:" + folder + "/a.wav", 22050, 1, "a channel count that repeats the WAV's"},
      {"source=raw:" + folder + "/a.raw", 11025, 2, "the raw frame's rate"},
      {"source=raw:" + folder + "/mono.raw", 8000, 1, "the raw frame's channel count"},
      {"rate=32000", 32000, 2, "a synthesized track's rate as given"},
      {"channels=3 seconds=0.05", 44100, 3, "a synthesized track's channel count as given"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    PlayerRun before("entry file=a title=a " + c.entry + "\n");
    ASSERT_TRUE(before.Play());
    EXPECT_EQ(GetSampleRate(before.main()), c.want) << "before the first frame";
    PlayerRun run("entry file=a title=a " + c.entry + "\nplay\nrender 6\n");
    ASSERT_TRUE(run.Play());
    EXPECT_EQ(run.testPlayer.Module()->sRate, c.want);
    EXPECT_EQ(run.testPlayer.Module()->nCh, c.channels);
    EXPECT_EQ(GetSampleRate(run.main()), c.want) << "after the track's end too";
  }
}

TEST(TestPlayer, ARateThatContradictsTheSourceIsRefused) {
  const std::string folder = std::filesystem::path(pluginPath()).parent_path().string();
  writeFile(folder + "/b.wav", EncodeWav(2, 22050, std::vector<std::int16_t>(100, 0)));
  writeFile(folder + "/c.wav", EncodeWav(1, 22050, std::vector<std::int16_t>(100, 0)));
  struct Case { std::string entry, error; const char* why; };
  const Case cases[] = {
      {"rate=44100 source=wav:" + folder + "/b.wav", "rate=44100 contradicts the 22050 Hz of wav:" + folder + "/b.wav",
       "a rate"},
      {"channels=2 source=wav:" + folder + "/c.wav", "channels=2 contradicts the 1 channel of wav:" + folder + "/c.wav",
       "a channel count, by the same rule"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    PlayerRun run("entry file=a title=a " + c.entry + "\ninit\n");
    std::string error;
    EXPECT_FALSE(run.testPlayer.Run(run.scenario, &error));
    EXPECT_EQ(error, "entry 1: " + c.error);
    EXPECT_EQ(run.report.str().find("init="), std::string::npos) << "no step runs";
  }
}

TEST(TestPlayer, PausedAndOddPlayingAnswersAreNotPlaying) {
  struct Case { const char* steps; bool want; };
  const Case cases[] = {{"play", true}, {"pause", false}, {"stop", false}, {"answer playing=2", false},
                        {"answer playing=1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    PlayerRun run(std::string("entry file=a title=a\n") + c.steps + "\n");
    ASSERT_TRUE(run.Play());
    EXPECT_EQ(IsPlaying(run.main()), c.want);
  }
}

TEST(TestPlayer, RendersFillTheRecordFromTheEntry) {
  PlayerRun run("entry file=a title=a rate=22050 channels=1 seconds=0.1\ninit\nplay\nrender 2\nplay-through\nquit\n");
  ASSERT_TRUE(run.Play());
  const std::string r = run.report.str();
  EXPECT_NE(r.find("init=0\n"), std::string::npos);
  EXPECT_NE(r.find("quit=done\n"), std::string::npos);
  EXPECT_NE(r.find("frames=4\n"), std::string::npos) << "0.1 s at 25 ms: 4 frames, none after the end";
  EXPECT_EQ(run.testPlayer.Module()->sRate, 22050);
  EXPECT_EQ(run.testPlayer.Module()->nCh, 1);
}

// The player stops with the track: the plug-in's last Render sees the track's last frame,
// not a silent one after it.
TEST(TestPlayer, PlayThroughEndsWithTheLastFrameOfTheSource) {
  std::vector<std::uint8_t> bytes;
  for (int f = 1; f <= 3; ++f) {
    Frame frame;
    frame.channels = 2;
    frame.sampleRate = 44100;
    frame.spectrum[0][0] = static_cast<std::uint8_t>(10 * f);
    frame.waveform[1][575] = static_cast<std::uint8_t>(20 * f);
    const std::vector<std::uint8_t> one = EncodeRawFrame(frame);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  const std::string raw = std::filesystem::path(pluginPath()).parent_path() / "three.raw";
  writeFile(raw, bytes);
  PlayerRun run("entry file=a title=a source=raw:" + raw + "\nplay-through\n");
  ASSERT_TRUE(run.Play());
  EXPECT_NE(run.report.str().find("frames=3\n"), std::string::npos) << run.report.str();
  EXPECT_EQ(run.testPlayer.Module()->spectrumData[0][0], 30);
  EXPECT_EQ(run.testPlayer.Module()->waveformData[1][575], 60);
}

TEST(TestPlayer, EmbedFunctionMakesTheFrameUnlessRefused) {
  PlayerRun run("entry file=a title=a\n");
  ASSERT_TRUE(run.Play());
  auto embed = reinterpret_cast<EmbedWindowFunc>(SendMessageA(run.main(), WM_USER, 0, IPC_GET_EMBEDIF));
  ASSERT_NE(embed, nullptr);
  embedWindowState state{};
  state.r = {50, 60, 350, 285};
  HWND frame = embed(&state);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(state.me, frame);
  RECT r;
  GetWindowRect(frame, &r);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.bottom, 285);

  Scenario refuse;
  std::string error;
  ASSERT_TRUE(ParseScenario("answer embed=none\n", &refuse, &error));
  ASSERT_TRUE(run.testPlayer.Run(refuse, &error));
  EXPECT_EQ(SendMessageA(run.main(), WM_USER, 0, IPC_GET_EMBEDIF), 0);
}

}  // namespace
