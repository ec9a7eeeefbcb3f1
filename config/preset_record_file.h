// The preset file as the run-time library's typed file of 196-byte records, with its
// accumulated input/output result: the first failing step sets it, and every step after
// it is skipped, so a failed open or read never leads to a write. The readers and writers
// of config/preset_file.cpp make one per call and close it within that call. Records are
// read in large blocks, and counts, positions and offsets are 64-bit, so a file of any
// size is read quickly with bounded memory and written at any offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "config/preset_file.h"
#include "platform/platform.h"

class TPresetRecordFile {
 public:
  // Opened for reading and writing, shared with other processes for both.
  TPresetRecordFile(const std::string& path, DWORD disposition);
  ~TPresetRecordFile();
  TPresetRecordFile(const TPresetRecordFile&) = delete;
  TPresetRecordFile& operator=(const TPresetRecordFile&) = delete;

  int Result() const { return result_; }
  bool Eof();
  bool Read(TBandPreset* record);
  void Seek(std::uint64_t record);
  void SeekEnd();
  void Write(const TBandPreset& record);
  // The record that the next read or write takes.
  std::uint64_t Position() const { return position_; }
  // Raises EInOutError, "file not open" for a file that never opened.
  void Close();

 private:
  bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool wholeRecords(std::uint64_t* records);
  bool fillBlock();
  bool movePointer(std::uint64_t record);
  bool ready();
  bool fail(DWORD code);

  HANDLE handle_;
  std::uint64_t position_ = 0;
  // Where the file's own pointer stands, in bytes: ahead of the position while a block
  // is being handed out.
  std::uint64_t pointer_ = 0;
  int result_ = 0;
  std::unique_ptr<TBandPreset[]> block_;
  std::size_t blockCapacity_ = 0;
  std::size_t blockSize_ = 0;
  std::size_t blockNext_ = 0;
  TBandPreset spare_;  // a block of one when no larger one can be had
};
