// The test player's report, checked line by line: each line expected after the one before.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void ExpectLinesInOrder(const std::string& report, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    std::size_t found = report.find(line + "\n", at);
    EXPECT_NE(found, std::string::npos) << line << " (in order) in:\n" << report;
    if (found != std::string::npos) at = found + line.size();
  }
}
