/*
 * Builds the folders and shell commands with which the end-to-end tests run a player, and collects
 * its exit code and output. A test calls MakePluginFolder first, adds its own files, then calls
 * RunPlayer or RunNativePlayer; both end in runIn and differ in the command and the form of the
 * paths. Scenario and output pass through files in that folder, so a second run there overwrites
 * those of the first.
 */
#include "tests/e2e/wine_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace e2e {
// Nothing can be escaped inside single quotes, so a quote in the text closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

namespace {

// The dialog's Tahoma: Wine's own, where the system has it, in the prefix's font folder.
void installTahoma() {
  fs::path fonts = fs::path(KESTRUN_WINE_PREFIX) / "drive_c" / "windows" / "Fonts";
  for (const char* name : {"tahoma.ttf", "tahomabd.ttf"}) {
    fs::path from = fs::path("/usr/share/wine/fonts") / name;
    // Does nothing if the system lacks the font or the prefix has no font folder. The last test
    // matters on later runs, since copy_file throws when the target exists.
    if (fs::exists(from) && fs::exists(fonts) && !fs::exists(fonts / name)) fs::copy_file(from, fonts / name);
  }
}

}  // namespace

std::string WinePath(const std::string& hostPath) {
  // A relative path is taken from the current directory, and dots are folded by text alone:
  // /tmp/a/../b gives Z:\tmp\b.
  std::string path = "Z:" + fs::absolute(hostPath).lexically_normal().string();
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The command's exit status is dropped, and a pipe that cannot be opened gives an empty string.
std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

std::string MakePluginFolder(const std::string& testName) {
  fs::path folder = fs::path(KESTRUN_WINE_PREFIX).parent_path() / "e2e-runs" / testName;
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(KESTRUN_DLL, folder / "vis_kestrun.dll");
  return folder.string();
}

namespace {

// Runs "PLAYER --plugin PLUGIN SCENARIO" with the scenario written into the folder.
PlayerRun runIn(const fs::path& folder, const std::string& scenarioText, const std::string& player,
                const std::string& plugin, const std::string& scenario) {
  std::ofstream(folder / "scenario.txt", std::ios::binary) << scenarioText;
  fs::path out = folder / "player.out", err = folder / "player.err";
  // The player goes in unquoted because it is already a piece of shell text; under Wine it holds a
  // whole command with its arguments.
  std::string command = player + " --plugin " + ShellQuote(plugin) + " " + ShellQuote(scenario) + " >" +
                        ShellQuote(out.string()) + " 2>" + ShellQuote(err.string()) + " </dev/null";
  int status = std::system(command.c_str());
  PlayerRun run;
  // Stays -1 when the shell did not end by a normal exit.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.report = ReadFile(out.string());
  run.errors = ReadFile(err.string());
  // The Windows console ends lines with CR LF.
  run.report.erase(std::remove(run.report.begin(), run.report.end(), '\r'), run.report.end());
  return run;
}

}  // namespace

PlayerRun RunPlayer(const std::string& pluginFolder, const std::string& scenarioText,
                    const std::string& environment) {
  installTahoma();
  fs::path folder(pluginFolder);
  // The environment is left unquoted so that several NAME=value words stay separate; a value with
  // a space must bring its own quotes.
  std::string wine = "env " + environment + " WINEPREFIX=" + ShellQuote(KESTRUN_WINE_PREFIX) +
                     " WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' xvfb-run -a -s "
                     "'-screen 0 1024x768x24' wine " + ShellQuote(KESTRUN_PLAYER_EXE);
  return runIn(folder, scenarioText, wine, WinePath((folder / "vis_kestrun.dll").string()),
               WinePath((folder / "scenario.txt").string()));
}

PlayerRun RunNativePlayer(const std::string& pluginFolder, const std::string& scenarioText) {
  fs::path folder(pluginFolder);
  // The DLL named here need not exist: the play test's native folder holds none.
  return runIn(folder, scenarioText, ShellQuote(KESTRUN_NATIVE_PLAYER), (folder / "vis_kestrun.dll").string(),
               (folder / "scenario.txt").string());
}

}  // namespace e2e
