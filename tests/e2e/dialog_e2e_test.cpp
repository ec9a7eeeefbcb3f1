#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "tests/e2e/wine_player.h"

namespace fs = std::filesystem;

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return &rgb[3 * (static_cast<std::size_t>(y) * width + x)]; }
  // Pixels of the rows [top, bottom) that meet the test.
  template <typename Test>
  int count(int top, int bottom, Test test) const {
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
      for (int x = 0; x < width; ++x) n += test(at(x, y));
    return n;
  }
};

Picture readPng(const std::string& path) {
  Picture p;
  int components = 0;
  if (unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &components, 3)) {
    p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 3);
    stbi_image_free(data);
  }
  return p;
}

bool white(const unsigned char* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }
bool nightBlue(const unsigned char* p) { return p[2] > p[0] + 20 && p[0] < 60 && p[2] < 120; }
bool ink(const unsigned char* p) { return p[0] < 90 && p[1] < 90 && p[2] < 90; }
bool linkBlue(const unsigned char* p) { return p[2] > 120 && p[2] > p[0] + 60 && p[2] > p[1] + 60; }
bool notWhite(const unsigned char* p) { return !white(p); }
bool red(const unsigned char* p) { return p[0] > 150 && p[1] < 100 && p[2] < 100; }

// The white inside of an edit: a run of 50 to 99 white columns under a row that is not
// white, its ends white for 12 to 18 rows, top to bottom and left to right.
struct Span {
  int left, right, top, bottom;
};

std::vector<Span> editInteriors(const Picture& p) {
  std::vector<Span> found;
  for (int y = 1; y < p.height; ++y)
    for (int x = 0; x < p.width;) {
      int end = x;
      while (end < p.width && white(p.at(end, y)) && !white(p.at(end, y - 1))) ++end;
      int bottom = y;
      while (end - x >= 50 && bottom < p.height && white(p.at(x, bottom)) && white(p.at(end - 1, bottom))) ++bottom;
      if (end - x >= 50 && end - x < 100 && bottom - y >= 12 && bottom - y <= 18) found.push_back({x, end, y, bottom});
      x = std::max(end, x + 1);
    }
  return found;
}

TEST(DialogUnderWine, EachPageShowsAndEscClosesTheDialog) {
  std::string folder = e2e::MakePluginFolder("dialog");
  std::string scenario = "entry file=\"C:\\Music\\a.mp3\" title=\"A\" seconds=0.1\n";
  // The dialog opens in basic mode: its one page, then the About page.
  const int pages = 2;
  for (int page = 0; page < pages; ++page) {
    std::string png = (fs::path(folder) / ("page" + std::to_string(page) + ".png")).string();
    scenario += "ui select-page " + std::to_string(page) + "\nui screenshot \"" + e2e::WinePath(png) + "\"\n";
  }
  scenario += "ui esc\nconfig\nquit\n";
  e2e::PlayerRun run = e2e::RunPlayer(folder, scenario);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (int page = 0; page < pages; ++page)
    EXPECT_NE(run.report.find("ui.select-page=" + std::to_string(page) + "\n"), std::string::npos) << run.report;
  for (const char* line : {"ui.esc=pressed\n", "ui.dialog=gone\n", "config=done\n", "quit=done\n"})
    EXPECT_NE(run.report.find(line), std::string::npos) << line << "in:\n" << run.report;
  EXPECT_EQ(run.report.find("ui.left="), std::string::npos) << run.report;

  for (int page = 0; page < pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    Picture p = readPng((fs::path(folder) / ("page" + std::to_string(page) + ".png")).string());
    EXPECT_EQ(p.width, 392);
    EXPECT_EQ(p.height, 319);
  }

  // The About page: white, the logo, the title line under it and the link under that.
  Picture about = readPng((fs::path(folder) / "page1.png").string());
  ASSERT_GT(about.width, 0);
  // The logo: from the first row of its night-blue ground down the rows that are not white.
  int logoTop = 0;
  while (logoTop < about.height && about.count(logoTop, logoTop + 1, nightBlue) < 60) ++logoTop;
  ASSERT_LT(logoTop, about.height) << "no logo";
  int logoBottom = logoTop;
  while (logoBottom + 1 < about.height && about.count(logoBottom + 1, logoBottom + 2, notWhite) > 100) ++logoBottom;
  EXPECT_NEAR(logoBottom - logoTop + 1, 113, 3) << "the logo fills its box's height";
  EXPECT_GT(about.count(0, about.height, white), about.width * about.height / 3) << "the page is white";
  EXPECT_GT(about.count(logoBottom + 12, logoBottom + 36, ink), 150) << "the title line";
  EXPECT_GT(about.count(logoBottom + 38, logoBottom + 60, linkBlue), 40) << "the link";
}

// Without a track the advanced "Band Span" page warns in bold red; the label sizes itself
// to that text, so its red ink reaches beyond the 170 pixels laid out for it.
TEST(DialogUnderWine, TheNoTrackWarningShowsItsWholeText) {
  std::string folder = e2e::MakePluginFolder("dialog_no_track");
  std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << "[General]\r\nAdvancedMode=1\r\n";
  std::string png = (fs::path(folder) / "band_span.png").string();
  e2e::PlayerRun run = e2e::RunPlayer(folder, "ui screenshot \"" + e2e::WinePath(png) + "\"\nui esc\nconfig\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  Picture p = readPng(png);
  ASSERT_GT(p.width, 0) << run.report;
  int left = p.width, right = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (red(p.at(x, y))) left = std::min(left, x), right = std::max(right, x);
  ASSERT_GE(right, 0) << "no red text";
  EXPECT_GT(right - left + 1, 170) << "from x " << left << " to " << right;
}

// At a 384 000 Hz track the default band edges reach ten characters ("115200.000"): in the
// column of band 6's low edge, under band 5's "96000.000", the ten-character texts end a
// digit's width further right than the nine-character one (a clipped text ends 2 pixels further).
TEST(DialogUnderWine, BandEditsShowTenCharacterEdgesWhole) {
  std::string folder = e2e::MakePluginFolder("dialog_band_edges");
  std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << "[General]\r\nAdvancedMode=1\r\n";
  std::string png = folder + "/low_bands.png";
  e2e::PlayerRun run = e2e::RunPlayer(folder, "entry file=\"C:\\Music\\a.wav\" title=\"A\" rate=384000 seconds=0.1\n"
                                              "ui screenshot \"" + e2e::WinePath(png) + "\"\nui esc\nconfig\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  Picture p = readPng(png);
  ASSERT_GT(p.width, 0) << run.report;
  // Row by row, four edits: band N low and high, band N + 5 low and high.
  std::vector<Span> edits = editInteriors(p);
  ASSERT_EQ(edits.size(), 20u) << run.report;
  auto lastInk = [&](const Span& e) {
    int last = -1;
    for (int y = e.top; y < e.bottom; ++y)
      for (int x = e.left; x < e.right; ++x)
        if (ink(p.at(x, y))) last = std::max(last, x);
    return last;
  };
  for (int row = 1; row < 5; ++row) {
    SCOPED_TRACE("band " + std::to_string(row + 6) + " low");
    EXPECT_GE(lastInk(edits[static_cast<std::size_t>(4 * row + 2)]), lastInk(edits[2]) + 5);
  }
}

TEST(DialogUnderWine, TheCloseBoxClosesTheDialog) {
  std::string folder = e2e::MakePluginFolder("dialog_close");
  e2e::PlayerRun run = e2e::RunPlayer(folder, "ui close\nconfig\nconfig\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  for (const char* line : {"ui.close=pressed\n", "ui.dialog=gone\n", "ui.auto-close=1\nui.dialog=gone\nconfig=done\n"})
    EXPECT_NE(run.report.find(line), std::string::npos) << line << "in:\n" << run.report;
}

}  // namespace
