// What the log's tests share: a real temporary folder for output files, read back byte for byte.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/platform.h"

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/kestrun_log_XXXXXX";
    host_ = std::string(mkdtemp(pattern)) + "/";
  }
  ~TempFolder() { std::filesystem::remove_all(host_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Ends with a path separator, as OutPath does.
  const std::string& Host() const { return host_; }
  std::string Windows() const { return headless::WindowsPath(host_); }

  std::string Read(const std::string& name) const {
    std::ifstream in(host_ + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host_)) names.insert(entry.path().filename());
    return names;
  }

 private:
  std::string host_;
};
