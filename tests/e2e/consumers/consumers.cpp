/*
 * Runs outside programs through the shell and returns their exit code and output lines. Each check
 * builds one command with its paths quoted and hands it to run(), directly or by way of node().
 */
#include "tests/e2e/consumers/consumers.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

#include "tests/e2e/wine_player.h"

namespace e2e {
namespace {

ConsumerRun run(const std::string& command) {
  ConsumerRun result;
  std::string out;
  // If popen fails, the result keeps exit code -1 and no lines.
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int status = pclose(p);
    // A child ended by a signal has no exit code, so it gives -1 too.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The Windows console ends lines with CR LF.
  out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
  return result;
}

ConsumerRun node(const char* script, const std::string& hostPath) {
  // Standard error joins the output, so what Node.js complains about shows up in the lines as
  // well.
  return run("node " + ShellQuote(std::string(KESTRUN_CONSUMERS_DIR) + "/" + script) + " " + ShellQuote(hostPath) + " 2>&1");
}

}  // namespace

ConsumerRun IncludeCheck(const std::string& hostPath) { return node("include_check.js", hostPath); }

ConsumerRun LoadVarsCheck(const std::string& hostPath) { return node("loadvars_check.js", hostPath); }

ConsumerRun ProfileCheck(const std::string& hostPath) {
  // Here standard error is dropped, so only the program's own output is parsed.
  return run("env WINEPREFIX=" + ShellQuote(KESTRUN_WINE_PREFIX) + " WINEARCH=win32 WINEDEBUG=-all wine " +
             ShellQuote(KESTRUN_PROFILE_CHECK_EXE) + " " + ShellQuote(WinePath(hostPath)) + " </dev/null 2>/dev/null");
}

std::vector<std::string> FilesBelow(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    names.push_back(std::filesystem::relative(e.path(), folder).string());
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace e2e
