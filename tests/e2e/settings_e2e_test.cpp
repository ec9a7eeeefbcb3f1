/*
 * Runs the real DLL under Wine through short scenarios of init and quit and checks what happens to
 * Kestrun.ini. Each run follows the same path: make an empty plug-in folder, put the settings file
 * and any obstacle in place, run the player, then compare its report and the file's text. Making a
 * folder wipes it, so settings carry over only between runs that share one, as the two runs of the
 * first test do. Files are written and read as binary, because the CR LF line ends are part of
 * what is compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/e2e/wine_player.h"

namespace {

// The part may span several lines, and then it also proves that they follow each other directly.
bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SettingsUnderWine, TheDllWritesItsSettingsBesideItselfAndReadsThemBack) {
  const std::string folder = e2e::MakePluginFolder("settings");
  const std::string dir = e2e::WinePath(folder);
  const std::string ini = folder + "/Kestrun.ini";

  // The fresh folder has no Kestrun.ini, so this run shows the defaults and creates the file.
  e2e::PlayerRun first = e2e::RunPlayer(folder, "init\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_TRUE(Holds(first.report, "init=0\ninit.latencyMs=25\ninit.delayMs=25\n")) << first.report;
  std::string written = e2e::ReadFile(ini);
  const std::string lines[] = {"[WindowPos]\r\nxCoord=50\r\n", "\r\nPluginDir=" + dir + "\r\n",
                               "\r\nOutPath=" + dir + "\\\r\n", "\r\nband6H=0.699999988079071\r\n",
                               "\r\nNumericFormat=0\r\n\r\n"};
  for (const std::string& line : lines)
    EXPECT_TRUE(Holds(written, line)) << line << "\nin:\n" << written;

  // This replaces the whole file. TargetRate=80 changes the reported latency from 25 to 12, which
  // agrees with 1000 / 80 = 12.5 cut to a whole number. The section and key in lower case must
  // still be found.
  std::ofstream(ini, std::ios::binary) << "; by hand\r\n[FileOptions]\r\nTargetRate=80\r\nMine=kept\r\n"
                                          "[windowpos]\r\nwidth=320\r\n";
  e2e::PlayerRun second = e2e::RunPlayer(folder, "init\nquit\n");
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_TRUE(Holds(second.report, "init=0\ninit.latencyMs=12\ninit.delayMs=12\n")) << second.report;
  written = e2e::ReadFile(ini);
  // The unknown key Mine survives and the missing keys are added after it. The section keeps its
  // lower-case spelling, while the key width comes back as Width.
  for (const char* line : {"[FileOptions]\r\nTargetRate=80\r\nMine=kept\r\nOutPath=", "[windowpos]\r\nWidth=320\r\n"})
    EXPECT_TRUE(Holds(written, line)) << line << "\nin:\n" << written;
  EXPECT_FALSE(Holds(written, "; by hand"));
}

// The platform's own profile writer fails on a read-only file, and so does a save: with or
// without a temporary file, the file keeps every byte and stays read-only.
TEST(SettingsUnderWine, AReadOnlySettingsFileIsNeitherReplacedNorRewritten) {
  namespace fs = std::filesystem;
  const std::string text = "; by hand\r\n[FileOptions]\r\nTargetRate=80\r\n";
  for (const bool temporaryBlocked : {false, true}) {
    SCOPED_TRACE(temporaryBlocked ? "a folder in the way of the temporary file" : "the temporary file can be made");
    const std::string folder = e2e::MakePluginFolder(temporaryBlocked ? "settings_read_only_blocked" : "settings_read_only");
    const std::string ini = folder + "/Kestrun.ini";
    std::ofstream(ini, std::ios::binary) << text;
    // With a folder of this name in the way, no file can be created under it.
    if (temporaryBlocked) fs::create_directory(folder + "/Kestrun.in~");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(ini, readOnly);
    e2e::PlayerRun run = e2e::RunPlayer(folder, "init\nquit\n");
    // The save cannot succeed here, yet the player must still end with 0, and the report shows
    // that the settings were read.
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(Holds(run.report, "init=0\ninit.latencyMs=12\n")) << run.report;
    EXPECT_EQ(e2e::ReadFile(ini), text);
    EXPECT_EQ(fs::status(ini).permissions() & fs::perms::all, readOnly);
    // In the blocked case the test's own folder must still be there; in the other nothing may
    // remain.
    EXPECT_EQ(fs::exists(folder + "/Kestrun.in~"), temporaryBlocked) << "no temporary file left";
  }
}

// A folder of the temporary file's name, or a read-only file of that name (which Wine run by
// root would truncate and move over Kestrun.ini, read-only): Kestrun.ini itself takes the
// text that a save with a temporary file writes, and stays writable.
TEST(SettingsUnderWine, ASaveWithoutATemporaryFileRewritesTheFileInPlace) {
  namespace fs = std::filesystem;
  // The line of 3000 semicolons makes the old text long. If a rewrite in place left some of its
  // tail behind, the comparison with the replaced file below would show it.
  const std::string text = "; by hand\r\n[FileOptions]\r\nTargetRate=80\r\nMine=kept\r\n[Mine]\r\n" +
                           std::string(3000, ';') + "\r\n";
  struct Case {
    const char* folder;
    // Called with the temporary file's path after Kestrun.ini is written and before the player
    // starts.
    std::function<void(const std::string& temporary)> arrange;
  };
  const Case cases[] = {
      {"settings_replaced", [](const std::string&) {}},
      {"settings_in_place", [](const std::string& temporary) { fs::create_directory(temporary); }},
      {"settings_in_place_read_only",
       [](const std::string& temporary) {
         std::ofstream(temporary, std::ios::binary) << "stale";
         fs::permissions(temporary, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       }},
  };
  std::string replaced;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string folder = e2e::MakePluginFolder(c.folder);
    std::ofstream(folder + "/Kestrun.ini", std::ios::binary) << text;
    c.arrange(folder + "/Kestrun.in~");
    e2e::PlayerRun run = e2e::RunPlayer(folder, "init\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::string saved = e2e::ReadFile(folder + "/Kestrun.ini");
    // The folders differ, and so do the paths that the file names.
    const std::string dir = e2e::WinePath(folder);
    // Each pass removes one occurrence, and the replacement does not contain the path, so the loop
    // ends.
    for (std::size_t at; (at = saved.find(dir)) != std::string::npos;) saved.replace(at, dir.size(), "<dir>");
    EXPECT_TRUE(Holds(saved, "[FileOptions]\r\nTargetRate=80\r\nMine=kept\r\nOutPath=<dir>\\\r\n")) << saved;
    // The first case, with nothing in the way, supplies the reference for the others, so it must
    // stay first in the list.
    if (replaced.empty()) replaced = saved;
    EXPECT_EQ(saved, replaced);
    EXPECT_NE(fs::status(folder + "/Kestrun.ini").permissions() & fs::perms::owner_write, fs::perms::none);
  }
}

// The frame is moved back just far enough for its border; the size that Quit saves is the
// display's own.
TEST(SettingsUnderWine, AWindowPositionAtTheIntegerLimitKeepsTheDisplaysSize) {
  const std::string folder = e2e::MakePluginFolder("settings_position_limit");
  const std::string ini = folder + "/Kestrun.ini";
  std::ofstream(ini, std::ios::binary) << "[WindowPos]\r\nxCoord=2147483647\r\nyCoord=2147483647\r\nWidth=320\r\n";
  e2e::PlayerRun run = e2e::RunPlayer(folder, "init\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::string saved = e2e::ReadFile(ini);
  // From 2147483647, x moves back by 344, which is the width 320 plus 24, and y by 261, which is
  // the height 225 plus 36. Width and Height themselves must come back without those additions.
  EXPECT_TRUE(Holds(saved, "[WindowPos]\r\nxCoord=2147483303\r\nyCoord=2147483386\r\nWidth=320\r\nHeight=225\r\n"))
      << saved;
}

}  // namespace
