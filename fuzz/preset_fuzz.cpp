// Arbitrary bytes as Kestrun.bands: read by the reading rules, then a save and a delete of
// the first name found, each question answered by the input. A name read past its 30
// bytes, a band count handed on outside the table, a file grown by more than one record
// or written past it, a handle left open, an error raised from an intact file, or any
// crash is a finding.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/preset_file.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

struct Folder {
  std::string host;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrun_preset_fuzz_XXXXXX").string();
    require(mkdtemp(pattern.data()) != nullptr);
    host = pattern;
  }
  ~Folder() { std::filesystem::remove_all(host); }
  std::string file() const { return host + "/Kestrun.bands"; }
  std::uintmax_t size() const { return std::filesystem::file_size(file()); }
};

// The names in use, in file order; the first one is the name the writers then use.
std::string readAll(const std::string& dir, std::size_t* count) {
  std::string first;
  *count = 0;
  ReadPresets(dir, [&](const TBandPreset& p) {
    const std::string name = PresetName(p);
    require(name.size() <= kPresetNameLength);
    require(p.NBands >= 1 && p.NBands <= kMaxBands);
    if ((*count)++ == 0) first = name;
    return false;
  });
  return first;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Folder folder;
  const std::string dir = headless::WindowsPath(folder.host);
  std::ofstream(folder.file(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  headless::SetMessageBoxHandler(
      [yes = size > 0 && (data[0] & 1)](const headless::MessageBoxCall&) { return yes ? IDYES : IDNO; });

  std::size_t count = 0;
  const std::string name = readAll(dir, &count);
  const std::uintmax_t before = folder.size();
  TBandTable table{};
  SavePreset(nullptr, dir, name, 7, table);
  const std::uintmax_t whole = before / sizeof(TBandPreset) * sizeof(TBandPreset);
  require(folder.size() == before || folder.size() == whole + sizeof(TBandPreset));
  const std::uintmax_t saved = folder.size();
  DeletePreset(nullptr, dir, name);
  require(folder.size() == saved);
  readAll(dir, &count);

  require(headless::OpenFileCount() == 0);
  headless::ClearMessageBoxes();
  return 0;
}
