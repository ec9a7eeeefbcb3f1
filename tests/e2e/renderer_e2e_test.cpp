/*
 * Draws one fixed scene at each colour depth twice, by the Windows program under Wine and in this
 * process through the headless device context, and compares the two pictures pixel by pixel. The
 * Windows program runs once for all depths and leaves one dump per depth in the run folder; the
 * loop then reads each dump and paints its native counterpart. Both sides take the size, the
 * depths and the values from renderer_scene.h, so a change there reaches both.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "platform/platform.h"
#include "tests/e2e/win32/renderer_scene.h"
#include "tests/e2e/wine_player.h"

namespace fs = std::filesystem;

namespace {

// A picture as renderer_check.exe writes it: width, height, then 0x00RRGGBB pixels.
headless::Pixels ReadDump(const std::string& path) {
  const std::string bytes = e2e::ReadFile(path);
  headless::Pixels p;
  // A missing file reads as an empty string, so it leaves here too, with a picture that was never
  // filled.
  if (bytes.size() < 8) return p;
  std::int32_t size[2];
  std::memcpy(size, bytes.data(), sizeof size);
  // The product is unsigned, so a negative size wraps here and is refused by the sign test below.
  // A 300 by 225 picture has 67500 pixels, so its dump must hold exactly 8 + 270000 = 270008
  // bytes.
  const std::size_t count = static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]);
  if (size[0] <= 0 || size[1] <= 0 || bytes.size() != 8 + 4 * count) return p;
  p.width = size[0];
  p.height = size[1];
  p.rgb.resize(count);
  std::memcpy(p.rgb.data(), bytes.data() + 8, 4 * count);
  return p;
}

headless::Pixels Native(int depth) {
  auto plotter = TPlotter::Create(e2e::kSceneWidth, e2e::kSceneHeight);
  e2e::SetScene(*plotter, depth);
  HDC dc = headless::CreateSurfaceDC(e2e::kSceneWidth, e2e::kSceneHeight);
  plotter->Paint(dc);
  headless::Pixels p;
  headless::ReadPixels(dc, &p);
  DeleteDC(dc);
  return p;
}

TEST(RendererE2E, TheWindowsBuildPaintsThroughGdiTheSamePixelsAsTheNativeBuild) {
  const fs::path folder = fs::path(KESTRUN_WINE_PREFIX).parent_path() / "e2e-runs" / "renderer";
  // Dumps of an earlier run must go, or a program that wrote nothing could be judged by old
  // pictures.
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::string depths;
  for (int depth : e2e::kSceneDepths) depths += " " + std::to_string(depth);
  const std::string command = "env WINEPREFIX='" KESTRUN_WINE_PREFIX
                              "' WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' xvfb-run -a -s "
                              "'-screen 0 1024x768x24' wine '" KESTRUN_RENDERER_CHECK_EXE "' '" +
                              e2e::WinePath(folder.string()) + "'" + depths + " >'" + (folder / "out").string() +
                              "' 2>'" + (folder / "err").string() + "' </dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << e2e::ReadFile((folder / "err").string());

  for (int depth : e2e::kSceneDepths) {
    SCOPED_TRACE("colour depth " + std::to_string(depth));
    const headless::Pixels windows = ReadDump((folder / ("depth" + std::to_string(depth) + ".bin")).string());
    const headless::Pixels native = Native(depth);
    // The loops below take their bounds from the native picture and read both, so the sizes must
    // agree first.
    ASSERT_EQ(windows.width, native.width);
    ASSERT_EQ(windows.height, native.height);
    int differ = 0;
    for (int y = 0; y < native.height; ++y) {
      for (int x = 0; x < native.width; ++x) {
        if (windows.At(x, y) == native.At(x, y)) continue;
        // The first three differing pixels are printed in hex; the rest are only counted.
        if (differ++ < 3)
          ADD_FAILURE() << "(" << x << ", " << y << "): Wine " << std::hex << windows.At(x, y) << ", native "
                        << native.At(x, y) << std::dec;
      }
    }
    EXPECT_EQ(differ, 0) << "pixels that differ";
  }
}

}  // namespace
