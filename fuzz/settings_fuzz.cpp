// Arbitrary bytes as a settings file: parsed, every key read in its type, written back and
// read again; then the same bytes as Kestrun.ini beside a library, loaded and saved. Any
// value out of its range, any change on a second round, or any crash is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/ini_file.h"
#include "core/settings.h"
#include "core/settings_text.h"
#include "platform/platform.h"

namespace {

const char kLibraryDir[] = "C:\\Program Files\\Winamp\\Plugins\\";

void require(bool condition) {
  if (!condition) std::abort();
}

void requireInRange(const TLiveSettings& s) {
  require(s.NBands >= 1 && s.NBands <= kMaxBands);
  require(s.TargetRate >= 1);
  require(s.Width >= 0 && s.Width <= 65535 && s.Height >= 0 && s.Height <= 65535);
  require(std::isfinite(s.FullScale) && std::isfinite(s.VUFullScale));
  for (int i = 0; i < kMaxBands; ++i)
    require(std::fabs(s.BandTable[i].Low) <= 1e6f && std::fabs(s.BandTable[i].High) <= 1e6f);
}

// Every value that the file keeps exactly; the factors keep 15 digits, PluginDir is the library's.
void requireSameValues(const TLiveSettings& a, const TLiveSettings& b) {
  require(a.xCoord == b.xCoord && a.yCoord == b.yCoord && a.Width == b.Width && a.Height == b.Height);
  require(a.AdvancedMode == b.AdvancedMode && a.NBands == b.NBands && a.BandProcessing == b.BandProcessing);
  require(a.AmpScaling == b.AmpScaling && a.ApplyFactor == b.ApplyFactor && a.VUApplyFactor == b.VUApplyFactor);
  require(a.LogData == b.LogData && a.VUAmpScaling == b.VUAmpScaling && a.OutPath == b.OutPath);
  require(a.TargetRate == b.TargetRate && a.FileFormatFlash == b.FileFormatFlash);
  require(a.FileFormatPlain == b.FileFormatPlain && a.LoggingScheme == b.LoggingScheme);
  require(a.NumericFormat == b.NumericFormat);
  for (int i = 0; i < kMaxBands; ++i)
    require(a.BandTable[i].Low == b.BandTable[i].Low && a.BandTable[i].High == b.BandTable[i].High);
}

void fuzzText(std::string_view text, char separator) {
  IniFile file{std::string(text)};
  TLiveSettings read = ReadLiveSettings(file, kLibraryDir, separator);
  requireInRange(read);
  WriteLiveSettings(read, kLibraryDir, separator, &file);
  const std::string written = file.Text();
  IniFile again(written);
  require(again.Text() == written);
  requireSameValues(ReadLiveSettings(again, kLibraryDir, separator), read);
}

struct Library {
  std::string folder;
  winampVisModule module{};

  Library() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrun_fuzz_XXXXXX").string();
    require(mkdtemp(pattern.data()) != nullptr);
    folder = pattern;
    module.hDllInstance = headless::AddModule(folder + "/vis_kestrun.dll");
  }
  ~Library() { std::filesystem::remove_all(folder); }
};

void fuzzFile(std::string_view text, char separator) {
  static Library library;
  headless::SetDecimalSeparator(separator);
  std::ofstream(library.folder + "/Kestrun.ini", std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
  LoadSettings(&library.module);
  requireInRange(LiveSettings);
  require(library.module.latencyMs == library.module.delayMs);
  require(library.module.delayMs >= 0 && library.module.delayMs <= 1000);
  SaveSettings(&library.module);
  require(headless::OpenFileCount() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first byte's lowest bit picks the regional separator, so both are explored.
  char separator = size > 0 && (data[0] & 1) ? ',' : '.';
  fuzzText(text, separator);
  fuzzFile(text, separator);
  return 0;
}
