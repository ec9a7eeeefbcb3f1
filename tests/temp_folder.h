// A fresh folder for one test's real files, removed with all it holds when the test ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/platform.h"

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/kestrun_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) throw std::runtime_error("no temporary folder could be made");
    path_ = made;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Without a trailing separator.
  const std::string& Path() const { return path_; }
  // Ends with a path separator, as OutPath does.
  std::string Host() const { return path_ + "/"; }
  std::string Windows() const { return headless::WindowsPath(Host()); }

  std::string Read(const std::string& name) const {
    std::ifstream in(Host() + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename());
    return names;
  }

 private:
  std::string path_;
};
