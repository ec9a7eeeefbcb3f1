// Windows test program: the preset file's records past 2 and 4 GiB through the real file
// calls of the 32-bit build. It makes a sparse file of just over 4 GiB in the temporary
// folder (only the records written hold data), writes records past both limits, reads the
// last one back and appends after it, then deletes the file; then a small file marked
// read-only. Prints each failed check and "N passed, M failed".
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "config/dialog_error.h"
#include "config/preset_record_file.h"

namespace {

constexpr std::uint64_t kRecord = sizeof(TBandPreset);
constexpr std::uint64_t kBeyondFourGiB = (std::uint64_t{1} << 32) / kRecord + 10;
constexpr std::uint64_t kPastTwoGiB = (std::uint64_t{1} << 31) / kRecord + 1;

unsigned passed = 0;
unsigned failed = 0;

void check(bool condition, const char* what) {
  if (condition) {
    ++passed;
  } else {
    ++failed;
    std::printf("failed: %s\n", what);
  }
}

TBandPreset named(const char* name) {
  TBandPreset record;
  std::memset(&record, 0, sizeof record);
  record.Name.Length = static_cast<std::uint8_t>(std::strlen(name));
  std::memcpy(record.Name.Chars, name, record.Name.Length);
  return record;
}

// A sparse file: its end is set without writing what lies before it.
bool makeSparse(const std::string& path, std::uint64_t records) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const std::uint64_t size = records * kRecord;
  LONG high = static_cast<LONG>(size >> 32);
  SetLastError(ERROR_SUCCESS);
  const DWORD low = SetFilePointer(file, static_cast<LONG>(size & 0xFFFFFFFFu), &high, FILE_BEGIN);
  const bool moved = low != INVALID_SET_FILE_POINTER || GetLastError() == ERROR_SUCCESS;
  const bool ended = moved && SetEndOfFile(file);
  CloseHandle(file);
  return ended;
}

std::uint64_t sizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
}

std::string nameAt(const std::string& path, std::uint64_t at) {
  TPresetRecordFile file(path, OPEN_EXISTING);
  file.Seek(at);
  TBandPreset record;
  const bool read = file.Read(&record);
  file.Close();
  return read ? PresetName(record) : "(no record)";
}

void run(const std::string& path) {
  {
    TPresetRecordFile file(path, OPEN_EXISTING);
    file.Seek(kPastTwoGiB);
    file.Write(named("Over"));
    file.Seek(kBeyondFourGiB - 1);
    file.Write(named("Last"));
    file.Close();
    check(file.Result() == 0, "writes past 2 and 4 GiB succeed");
  }
  check(nameAt(path, kPastTwoGiB) == "Over", "the record past 2 GiB reads back");
  check(nameAt(path, kPastTwoGiB - 1).empty(), "the record before it is untouched");
  {
    TPresetRecordFile file(path, OPEN_EXISTING);
    file.Seek(kBeyondFourGiB - 1);
    check(!file.Eof(), "the last record past 4 GiB is counted");
    TBandPreset record;
    check(file.Read(&record) && PresetName(record) == "Last", "the last record past 4 GiB reads back");
    check(file.Eof(), "the end follows it");
    file.SeekEnd();
    file.Write(named("Appended"));
    file.Close();
    check(file.Result() == 0, "the append succeeds");
  }
  check(nameAt(path, kBeyondFourGiB) == "Appended", "the append lands after the last record");
  check(sizeOf(path) == (kBeyondFourGiB + 1) * kRecord, "the file grew by one record");
}

// A file marked read-only can be neither read nor written, also for a process with every
// right: the close reports that the file never opened, and the file keeps its bytes.
void readOnlyFile(const std::string& path) {
  const TBandPreset kept = named("Kept");
  HANDLE made = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD done = 0;
  const bool written = made != INVALID_HANDLE_VALUE && WriteFile(made, &kept, static_cast<DWORD>(kRecord), &done, nullptr) && done == kRecord;
  if (made != INVALID_HANDLE_VALUE) CloseHandle(made);
  check(written && SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY), "a read-only file can be made");
  int closed = 0;
  {
    TPresetRecordFile file(path, OPEN_EXISTING);
    TBandPreset record;
    check(!file.Read(&record), "a read-only file gives no record");
    file.SeekEnd();
    file.Write(named("New"));
    try {
      file.Close();
    } catch (const EInOutError& e) {
      closed = e.ErrorCode;
    }
  }
  check(closed == 103, "closing a read-only file reports error 103");
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  check(nameAt(path, 0) == "Kept" && sizeOf(path) == kRecord, "a read-only file is not written");
}

}  // namespace

int main() {
  char folder[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length > MAX_PATH) return 2;
  const std::string path = std::string(folder) + "kestrun_preset_check_" + std::to_string(GetCurrentProcessId()) + ".bands";
  if (makeSparse(path, kBeyondFourGiB)) {
    try {
      run(path);
    } catch (const std::exception& e) {
      check(false, e.what());
    }
  } else {
    check(false, "a sparse file of 4 GiB can be made");
  }
  DeleteFileA(path.c_str());
  readOnlyFile(path);
  DeleteFileA(path.c_str());
  std::printf("%u passed, %u failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
