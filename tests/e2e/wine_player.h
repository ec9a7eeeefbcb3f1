// Runs the Windows test player with the real DLL under xvfb-run and Wine, for the
// end-to-end tests, with the dialog's font Tahoma in the prefix. Paths given and returned
// are host paths; the player sees them on Z:.
#pragma once

#include <string>

namespace e2e {

struct PlayerRun {
  int exitCode = -1;
  std::string report;  // the player's standard output
  std::string errors;  // its standard error
};

// A fresh folder for one test's plug-in, scenario and files, with the DLL copied into it.
std::string MakePluginFolder(const std::string& testName);
// Runs scenarioText with the DLL of pluginFolder; environment holds NAME=value words for
// Wine (LANG=ja_JP.UTF-8 gives the ANSI code page 932).
PlayerRun RunPlayer(const std::string& pluginFolder, const std::string& scenarioText,
                    const std::string& environment = "");
// The same in the native test player: the core linked in, the headless dialog.
PlayerRun RunNativePlayer(const std::string& pluginFolder, const std::string& scenarioText);
// Z:\tmp\x for /tmp/x.
std::string WinePath(const std::string& hostPath);
std::string ReadFile(const std::string& path);
// s in single quotes for the shell.
std::string ShellQuote(const std::string& s);
// The lines of a command's standard output.
std::string CommandOutput(const std::string& command);

}  // namespace e2e
