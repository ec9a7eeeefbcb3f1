// The real consumers of the plug-in's files, run by the end-to-end tests: Node.js reading
// an output file as a script ("#include" form) or as URL-encoded pairs ("loadVars()" form),
// and profile_check.exe reading a settings file through the system's own profile calls
// under Wine. Each gives what its consumer found, one line per variable, pair or key.
#pragma once

#include <string>
#include <vector>

namespace e2e {

struct ConsumerRun {
  int exitCode = -1;
  std::vector<std::string> lines;
};

// "name=JSON" per variable the script defined, or "error=..." with exit code 1.
ConsumerRun IncludeCheck(const std::string& hostPath);
// "name=value" per pair, as the reader decodes it.
ConsumerRun LoadVarsCheck(const std::string& hostPath);
// "SECTION|KEY|TEXT|NUMBER" per key, in the file's order.
ConsumerRun ProfileCheck(const std::string& hostPath);

// Files and folders below folder, as paths relative to it, sorted.
std::vector<std::string> FilesBelow(const std::string& folder);

}  // namespace e2e
