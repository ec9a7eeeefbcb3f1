#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/wine_player.h"

namespace {

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SettingsUnderWine, TheDllWritesItsSettingsBesideItselfAndReadsThemBack) {
  const std::string folder = e2e::MakePluginFolder("settings");
  const std::string dir = e2e::WinePath(folder);
  const std::string ini = folder + "/Kestrun.ini";

  e2e::PlayerRun first = e2e::RunPlayer(folder, "init\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_TRUE(Holds(first.report, "init=0\ninit.latencyMs=25\ninit.delayMs=25\n")) << first.report;
  std::string written = e2e::ReadFile(ini);
  const std::string lines[] = {"[WindowPos]\r\nxCoord=50\r\n", "\r\nPluginDir=" + dir + "\r\n",
                               "\r\nOutPath=" + dir + "\\\r\n", "\r\nband6H=0.699999988079071\r\n",
                               "\r\nNumericFormat=0\r\n\r\n"};
  for (const std::string& line : lines)
    EXPECT_TRUE(Holds(written, line)) << line << "\nin:\n" << written;

  std::ofstream(ini, std::ios::binary) << "; by hand\r\n[FileOptions]\r\nTargetRate=80\r\nMine=kept\r\n"
                                          "[windowpos]\r\nwidth=320\r\n";
  e2e::PlayerRun second = e2e::RunPlayer(folder, "init\nquit\n");
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_TRUE(Holds(second.report, "init=0\ninit.latencyMs=12\ninit.delayMs=12\n")) << second.report;
  written = e2e::ReadFile(ini);
  for (const char* line : {"[FileOptions]\r\nTargetRate=80\r\nMine=kept\r\nOutPath=", "[windowpos]\r\nWidth=320\r\n"})
    EXPECT_TRUE(Holds(written, line)) << line << "\nin:\n" << written;
  EXPECT_FALSE(Holds(written, "; by hand"));
}

}  // namespace
