/*
 * Checks what the built DLL exports and imports by parsing the text that objdump() returns, so
 * both tests depend on the layout of that text.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "tests/e2e/wine_player.h"

namespace {

std::string objdump() { return e2e::CommandOutput(std::string(KESTRUN_OBJDUMP) + " -p '" + KESTRUN_DLL + "'"); }

TEST(DllTables, ExportsOnlyTheHeaderGetterAtOrdinalOne) {
  const std::string dump = objdump();
  ASSERT_NE(dump.find("Export Address Table -- Ordinal Base 1\n\t[   0] +base[   1] "), std::string::npos)
      << dump.substr(0, 2000);
  // Group 1 is the number in brackets, group 2 the run of non-blanks after it: "[   0] abc" gives
  // "0" and "abc".
  std::regex named(R"(\[\s*(\d+)\]\s+(\S+))");
  std::set<std::string> names;
  auto table = dump.substr(dump.find("[Ordinal/Name Pointer] Table"));
  // Cutting at the first blank line keeps bracketed rows of later tables out of the matches.
  table = table.substr(0, table.find("\n\n"));
  for (std::sregex_iterator it(table.begin(), table.end(), named), end; it != end; ++it) {
    names.insert((*it)[2]);
    EXPECT_EQ((*it)[1], "0") << "first entry of the name table, so ordinal base + 0 = 1";
  }
  EXPECT_EQ(names, std::set<std::string>{"winampVisGetHeader"}) << "undecorated, and nothing else";
}

TEST(DllTables, ImportsOnlySystemDlls) {
  const std::set<std::string> system = {"kernel32.dll", "user32.dll", "gdi32.dll",  "msimg32.dll",
                                        "shell32.dll",  "ole32.dll",  "comctl32.dll", "msvcrt.dll",
                                        "advapi32.dll", "comdlg32.dll", "shlwapi.dll"};
  std::istringstream lines(objdump());
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    auto at = line.find("DLL Name: ");
    if (at == std::string::npos) continue;
    // "DLL Name: " is 10 characters long.
    std::string name = line.substr(at + 10);
    // The set holds lower-case names, so "KERNEL32.dll" must become "kernel32.dll" before the
    // lookup.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(system.count(name)) << name << " is not a DLL that every Windows has";
    ++count;
  }
  // Without a single import line the loop would check nothing and the test would pass.
  EXPECT_GT(count, 0);
}

}  // namespace
