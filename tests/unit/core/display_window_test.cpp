/*
 * Runs the plug-in in a scripted player on headless windows and checks its display window, from
 * creation inside the player's frame through resizing, painting and moving to the settings saved
 * at quit. startPlaying brings a run to an open log with one frame rendered, which gives the tests
 * a live VisWindow, Plotter and Logging flag. settingsAfterQuit ends the run before it reads the
 * ini file, so checks on the live window belong before it.
 */
#include <gtest/gtest.h>

#include "core/display_window.h"
#include "core/settings.h"
#include "tests/unit/core/plugin_run.h"

namespace {

using plugin_run::MakeFrame;
using plugin_run::PluginRun;

// A running plug-in whose log is open on a frame with a VU level, so the picture has colour.
void startPlaying(PluginRun& run) {
  run.Settings("");
  std::string frames = run.Frames("a.raw", {MakeFrame(2, 200, 100, 60), MakeFrame(2, 200, 100, 60)});
  // The order matters: init creates the window, play starts the entry, and the render draws the
  // frame that the pixel tests look at.
  run.Start(PluginRun::Entry("C:\\a.mp3", "A", frames) + "init\nplay\nrender 1\n");
}

std::string settingsAfterQuit(PluginRun& run) {
  run.More("quit\n");
  return run.Read("Kestrun.ini");
}

TEST(DisplayWindow, IsTheClassesChildOfTheFrameAndRegisteredWithThePlayer) {
  PluginRun run("creation");
  std::vector<std::pair<LPARAM, WPARAM>> told;
  // Installed before the run starts, because the first IPC_SETVISWND is sent while the window is
  // being created.
  run.Player().OnQuestion([&](LPARAM id, WPARAM wParam) {
    if (id == IPC_SETVISWND) told.emplace_back(id, wParam);
  });
  startPlaying(run);
  headless::WindowInfo info;
  ASSERT_TRUE(headless::GetWindowInfo(VisWindow, &info));
  EXPECT_EQ(info.className, "Quorvan Analyser");
  EXPECT_EQ(info.style, 0x56000000u);
  EXPECT_EQ(info.exStyle, 0u);
  EXPECT_EQ(info.parent, EmbedState.me);
  EXPECT_EQ(info.instance, run.Module()->hDllInstance);
  // The window carries its module in its user data, so a message handler that has only the HWND
  // can find it.
  EXPECT_EQ(GetWindowLongPtrA(VisWindow, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(run.Module()));
  char title[64] = {};
  GetWindowTextA(EmbedState.me, title, sizeof title);
  EXPECT_STREQ(title, "Spectrum Analyser and VU meter");
  headless::WindowInfo frame;
  ASSERT_TRUE(headless::GetWindowInfo(EmbedState.me, &frame));
  EXPECT_EQ(frame.lastShowCommand, SW_SHOWNORMAL);
  // Kept in a local because the comparison comes after quit, when the global need no longer hold
  // this handle.
  HWND display = VisWindow;
  run.More("quit\n");
  using Told = std::vector<std::pair<LPARAM, WPARAM>>;
  // The player hears of the window exactly twice: its handle at creation and 0 when it goes.
  EXPECT_EQ(told, (Told{{IPC_SETVISWND, reinterpret_cast<WPARAM>(display)}, {IPC_SETVISWND, 0}}));
}

TEST(DisplayWindow, TheFrameIsAskedForThePictureAndItsBorder) {
  struct Case {
    const char* ini;
    int width, height;
    const char* why;
  };
  // The frame adds 24 to the width and 36 to the height: 300 + 24 = 324 and 225 + 36 = 261, or 200
  // + 24 = 224 and 100 + 36 = 136.
  const Case cases[] = {
      {"", 324, 261, "300 x 225 gives 324 x 261"},
      {"[WindowPos]\nxCoord=70\nyCoord=90\nWidth=200\nHeight=100\n", 224, 136, "the settings' size and place"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    PluginRun run("frame_size");
    run.Settings(c.ini);
    run.Start("entry file=a title=a\ninit\n");
    RECT r{};
    ASSERT_TRUE(GetWindowRect(EmbedState.me, &r));
    EXPECT_EQ(r.left, LiveSettings.xCoord);
    EXPECT_EQ(r.top, LiveSettings.yCoord);
    EXPECT_EQ(r.right - r.left, c.width);
    EXPECT_EQ(r.bottom - r.top, c.height);
  }
}

TEST(DisplayWindow, ResizeTakesTheNewSizeIntoTheRendererAndRepaintsAtOnce) {
  PluginRun run("resize");
  startPlaying(run);
  ASSERT_TRUE(Logging);
  // SetWindowPos delivers its messages before it returns, so the results can be checked without
  // running a message loop.
  SetWindowPos(VisWindow, nullptr, 0, 0, 320, 200, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(Logging) << "held false only while resizing";
  EXPECT_EQ(LiveSettings.Width, 320);
  EXPECT_EQ(LiveSettings.Height, 200);
  headless::Pixels shown;
  ASSERT_TRUE(headless::ReadWindowPixels(VisWindow, &shown));
  ASSERT_EQ(shown.width, 320);
  // The pixel at 319, 199 is the last one of a 320 x 200 picture, so it is painted only if the
  // renderer took both new measures.
  EXPECT_NE(shown.At(319, 199), headless::kUnpaintedPixel) << "the renderer paints the whole new size";
  const std::string ini = settingsAfterQuit(run);
  EXPECT_NE(ini.find("Width=320\r\n"), std::string::npos);
  EXPECT_NE(ini.find("Height=200\r\n"), std::string::npos);
}

// A client of 350 x 240 around a picture of 320 x 200: the picture at the top-left corner,
// black to the right of it over the whole height and below it over the whole width.
TEST(DisplayWindow, PaintFillsWhatThePictureLeavesBlack) {
  PluginRun run("paint");
  startPlaying(run);
  SetWindowPos(VisWindow, nullptr, 0, 0, 350, 240, SWP_NOMOVE | SWP_NOZORDER);
  // Sent by hand after the real resize, it tells the plug-in of a smaller client than the window
  // has, which leaves strips 30 wide and 40 high beside and below the picture.
  SendMessageA(VisWindow, WM_SIZE, 0, MAKELPARAM(320, 200));
  HDC dc = GetDC(VisWindow);
  RECT all{0, 0, 350, 240};
  // Everything is made white first, so a strip pixel that the paint misses is not 0 and is counted
  // as wrong.
  FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ReleaseDC(VisWindow, dc);
  SendMessageA(VisWindow, WM_PAINT, 0, 0);

  headless::Pixels shown, picture;
  ASSERT_TRUE(headless::ReadWindowPixels(VisWindow, &shown));
  // The same Plotter paints a second surface directly, which gives the expected picture without
  // the window's own paint code.
  HDC surface = headless::CreateSurfaceDC(320, 200);
  Plotter->Paint(surface);
  ASSERT_TRUE(headless::ReadPixels(surface, &picture));
  DeleteDC(surface);
  int wrongStrip = 0, wrongPicture = 0, colours = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 350; ++x) {
      std::uint32_t p = shown.At(x, y);
      if (x >= 320 || y >= 200) wrongStrip += p != 0;
      else wrongPicture += p != picture.At(x, y), colours += p != 0;
    }
  EXPECT_EQ(wrongStrip, 0);
  EXPECT_EQ(wrongPicture, 0);
  EXPECT_GT(colours, 0) << "the picture shows bars or strips";
}

TEST(DisplayWindow, TheFramesPositionIsTakenAtTheNextChangeAndSavedAtQuit) {
  PluginRun run("position");
  startPlaying(run);
  // Moving the frame changes nothing in the display's place within it, so the display gets no
  // message and the settings keep the default 50.
  SetWindowPos(EmbedState.me, nullptr, 210, 160, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(LiveSettings.xCoord, 50) << "not yet: the display itself has not changed";
  // The move of the display itself is what makes the plug-in read the frame's position, so the
  // settings take the frame's 210, 160 and not the 12, 20 given here.
  SetWindowPos(VisWindow, nullptr, 12, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(LiveSettings.xCoord, 210);
  EXPECT_EQ(LiveSettings.yCoord, 160);
  const std::string ini = settingsAfterQuit(run);
  EXPECT_NE(ini.find("xCoord=210\r\n"), std::string::npos);
  EXPECT_NE(ini.find("yCoord=160\r\n"), std::string::npos);
}

TEST(DisplayWindow, APositionAtTheIntegerLimitKeepsTheFramesSize) {
  struct Case {
    const char* ini;
    const char* why;
  };
  // Adding the size to such a position can pass the largest 32-bit number: 2147483647 + 300 does
  // not fit, so the left edge has to give way for the width to survive.
  const Case cases[] = {
      {"[WindowPos]\nxCoord=2147483647\n", "x at the limit"},
      {"[WindowPos]\nyCoord=2147483647\n", "y at the limit"},
      {"[WindowPos]\nxCoord=2147483400\nyCoord=2147483647\nWidth=65535\nHeight=10\n",
       "near the limit with the widest display"},
      {"[WindowPos]\nxCoord=-2147483648\nyCoord=-2147483648\n", "the negative limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    PluginRun run("position_limit");
    run.Settings(c.ini);
    run.Start("entry file=a title=a\ninit\n");
    const int width = LiveSettings.Width, height = LiveSettings.Height;
    const RECT& asked = EmbedState.r;
    // The subtraction is done in 64 bits, so an edge that had wrapped round would show up as a
    // wrong size and not cancel out.
    EXPECT_EQ(static_cast<long long>(asked.right) - asked.left, width);
    EXPECT_EQ(static_cast<long long>(asked.bottom) - asked.top, height);
    RECT frame{};
    ASSERT_TRUE(GetWindowRect(EmbedState.me, &frame));
    // The frame adds its border to the same corner, so there must be room for another 24 and 36 as
    // well.
    EXPECT_EQ(static_cast<long long>(frame.right) - frame.left, width + 24);
    EXPECT_EQ(static_cast<long long>(frame.bottom) - frame.top, height + 36);
    const std::string ini = settingsAfterQuit(run);
    for (const std::string& line : {"Width=" + std::to_string(width) + "\r\n", "Height=" + std::to_string(height) + "\r\n"})
      EXPECT_NE(ini.find(line), std::string::npos) << line << ini;
  }
}

TEST(DisplayWindow, KeysArePostedOnToThePlayer) {
  PluginRun run("keys");
  startPlaying(run);
  for (UINT key : {WM_KEYDOWN, WM_KEYUP}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(SendMessageA(VisWindow, key, 'X', 0x002D0001), 0);
    MSG msg{};
    // The key is posted and not sent, so it waits in the main window's queue. PM_REMOVE takes it
    // out, so the next round finds its own message.
    ASSERT_TRUE(PeekMessageA(&msg, run.Main(), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, run.Main());
    EXPECT_EQ(msg.message, key);
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('X'));
    EXPECT_EQ(msg.lParam, 0x002D0001);
  }
}

}  // namespace
