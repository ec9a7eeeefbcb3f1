// The preset file as the run-time library's typed file of 196-byte records, with its
// accumulated input/output result: the first failing step sets it, and every step after
// it is skipped, so a failed open or read never leads to a write. The readers and writers
// of config/preset_file.cpp make one per call and close it within that call.
#pragma once

#include <string>

#include "config/dialog_error.h"
#include "config/preset_file.h"
#include "platform/platform.h"

constexpr DWORD kRecordSize = sizeof(TBandPreset);

class TPresetRecordFile {
 public:
  TPresetRecordFile(const std::string& path, DWORD disposition)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE) fail(GetLastError());
  }
  ~TPresetRecordFile() {
    if (isOpen()) CloseHandle(handle_);
  }
  TPresetRecordFile(const TPresetRecordFile&) = delete;
  TPresetRecordFile& operator=(const TPresetRecordFile&) = delete;

  int Result() const { return result_; }

  // The end is the last whole record: a partial tail is never read.
  bool Eof() {
    DWORD records = 0;
    return !wholeRecords(&records) || position_ >= records;
  }

  bool Read(TBandPreset* record) {
    DWORD done = 0;
    if (!ready()) return false;
    if (!ReadFile(handle_, record, kRecordSize, &done, nullptr)) return fail(GetLastError());
    if (done != kRecordSize) return fail(kInOutEndOfFile);
    ++position_;
    return true;
  }

  void Seek(DWORD record) {
    if (!ready()) return;
    if (SetFilePointer(handle_, static_cast<LONG>(record * kRecordSize), nullptr, FILE_BEGIN) ==
        INVALID_SET_FILE_POINTER)
      fail(GetLastError());
    else
      position_ = record;
  }

  // After the last whole record, so that an append writes over a partial tail.
  void SeekEnd() {
    DWORD records = 0;
    if (wholeRecords(&records)) Seek(records);
  }

  void Write(const TBandPreset& record) {
    DWORD done = 0;
    if (!ready()) return;
    if (!WriteFile(handle_, &record, kRecordSize, &done, nullptr)) fail(GetLastError());
    else if (done != kRecordSize) fail(kInOutDiskFull);
    else ++position_;
  }

  DWORD Position() const { return position_; }

  // Closing is checked on its own: a file that never opened fails with "file not open".
  void Close() {
    if (!isOpen()) throw EInOutError(kInOutFileNotOpen);
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(handle)) throw EInOutError(static_cast<int>(GetLastError()));
  }

 private:
  bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool wholeRecords(DWORD* records) {
    if (!ready()) return false;
    DWORD high = 0;
    SetLastError(ERROR_SUCCESS);
    DWORD size = GetFileSize(handle_, &high);
    if (size == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS) return fail(GetLastError());
    *records = high ? 0xFFFFFFFF / kRecordSize : size / kRecordSize;
    return true;
  }
  bool ready() {
    if (!isOpen()) fail(kInOutFileNotOpen);
    return result_ == 0;
  }
  bool fail(DWORD code) {
    if (result_ == 0) result_ = code ? static_cast<int>(code) : kInOutFileNotOpen;
    return false;
  }

  HANDLE handle_;
  DWORD position_ = 0;
  int result_ = 0;
};

