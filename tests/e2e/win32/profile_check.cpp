// Windows test program: reads a settings file through the system's own profile calls,
// as any Windows program would, and prints every key of every section that they see, in
// the file's order: one line "SECTION|KEY|TEXT|NUMBER" each, TEXT from
// GetPrivateProfileStringA and NUMBER from GetPrivateProfileIntA.
// Usage: profile_check.exe INI
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

constexpr DWORD kListSize = 1 << 16;
constexpr DWORD kValueSize = 4096;
// No key of the plug-in holds this, so a key that cannot be found shows.
const char kMissing[] = "<missing>";
constexpr INT kNoNumber = -123456789;

// A list of names, each ended by a NUL, the list by a second one.
std::vector<std::string> names(const char* section, const char* ini) {
  std::vector<char> list(kListSize);
  GetPrivateProfileStringA(section, nullptr, "", list.data(), kListSize, ini);
  std::vector<std::string> out;
  for (const char* p = list.data(); *p; p += out.back().size() + 1) out.emplace_back(p);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: profile_check.exe INI\n");
    return 2;
  }
  const char* ini = argv[1];
  for (const std::string& section : names(nullptr, ini))
    for (const std::string& key : names(section.c_str(), ini)) {
      char value[kValueSize];
      GetPrivateProfileStringA(section.c_str(), key.c_str(), kMissing, value, kValueSize, ini);
      const UINT number = GetPrivateProfileIntA(section.c_str(), key.c_str(), kNoNumber, ini);
      std::printf("%s|%s|%s|%d\n", section.c_str(), key.c_str(), value, static_cast<int>(number));
    }
  return 0;
}
