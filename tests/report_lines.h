// The test player's report, checked line by line: each line expected after the one before.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void ExpectLinesInOrder(const std::string& report, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    std::size_t found = report.find(line + "\n", at);
    if (found == std::string::npos) {
      ADD_FAILURE() << line << "\nmissing, or out of order, in:\n" << report;
      return;
    }
    at = found + line.size();
  }
}
