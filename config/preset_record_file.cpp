#include "config/preset_record_file.h"

#include <algorithm>
#include <new>

#include "config/dialog_error.h"

namespace {

constexpr std::uint64_t kRecordSize = sizeof(TBandPreset);
// About 800 KB a read: a file of gigabytes takes thousands of reads, not millions.
constexpr std::size_t kBlockRecords = 4096;

// The platform opens no file marked read-only for writing; a process with every right
// (Wine run by root) would, so the mark is asked first.
HANDLE openForReadingAndWriting(const std::string& path, DWORD disposition) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

TPresetRecordFile::TPresetRecordFile(const std::string& path, DWORD disposition)
    : handle_(openForReadingAndWriting(path, disposition)) {
  if (handle_ == INVALID_HANDLE_VALUE) fail(GetLastError());
}

TPresetRecordFile::~TPresetRecordFile() {
  if (isOpen()) CloseHandle(handle_);
}

// The end is the last whole record: a partial tail is never read. A block in hand holds
// whole records, so the length is asked only when it is used up.
bool TPresetRecordFile::Eof() {
  if (blockNext_ < blockSize_) return false;
  std::uint64_t records = 0;
  return !wholeRecords(&records) || position_ >= records;
}

bool TPresetRecordFile::Read(TBandPreset* record) {
  if (!ready()) return false;
  if (blockNext_ == blockSize_ && !fillBlock()) return false;
  *record = block_ ? block_[blockNext_] : spare_;
  ++blockNext_;
  ++position_;
  return true;
}

void TPresetRecordFile::Seek(std::uint64_t record) {
  if (ready() && movePointer(record)) position_ = record;
}

// After the last whole record, so that an append writes over a partial tail.
void TPresetRecordFile::SeekEnd() {
  std::uint64_t records = 0;
  if (wholeRecords(&records)) Seek(records);
}

// Written where the position stands, also when a block read ahead of it.
void TPresetRecordFile::Write(const TBandPreset& record) {
  if (!ready()) return;
  if (pointer_ != position_ * kRecordSize && !movePointer(position_)) return;
  blockSize_ = blockNext_ = 0;
  DWORD done = 0;
  const BOOL written = WriteFile(handle_, &record, static_cast<DWORD>(kRecordSize), &done, nullptr);
  pointer_ += done;
  if (!written) fail(GetLastError());
  else if (done != kRecordSize) fail(kInOutDiskFull);
  else ++position_;
}

void TPresetRecordFile::Close() {
  if (!isOpen()) throw EInOutError(kInOutFileNotOpen);
  HANDLE handle = handle_;
  handle_ = INVALID_HANDLE_VALUE;
  if (!CloseHandle(handle)) throw EInOutError(static_cast<int>(GetLastError()));
}

bool TPresetRecordFile::wholeRecords(std::uint64_t* records) {
  if (!ready()) return false;
  DWORD high = 0;
  SetLastError(ERROR_SUCCESS);
  const DWORD low = GetFileSize(handle_, &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS) return fail(GetLastError());
  *records = (std::uint64_t{high} << 32 | low) / kRecordSize;
  return true;
}

// The next records up to the end that the length gives, as many as a block holds. A
// read that brings no whole record (the file shrank meanwhile) is a read beyond its end.
bool TPresetRecordFile::fillBlock() {
  if (!block_ && blockCapacity_ == 0) {
    block_.reset(new (std::nothrow) TBandPreset[kBlockRecords]);
    blockCapacity_ = block_ ? kBlockRecords : 1;
  }
  std::uint64_t records = 0;
  if (!wholeRecords(&records)) return false;
  if (pointer_ != position_ * kRecordSize && !movePointer(position_)) return false;
  const std::uint64_t left = records > position_ ? records - position_ : 1;
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(left, blockCapacity_));
  void* into = block_ ? static_cast<void*>(block_.get()) : static_cast<void*>(&spare_);
  DWORD done = 0;
  const BOOL read = ReadFile(handle_, into, static_cast<DWORD>(wanted * kRecordSize), &done, nullptr);
  pointer_ += done;
  if (!read) return fail(GetLastError());
  blockSize_ = done / kRecordSize;
  blockNext_ = 0;
  return blockSize_ > 0 || fail(kInOutEndOfFile);
}

// The file's pointer to a record, with both halves of the 64-bit offset. A low half of
// all ones is a position like any other when the last error stays clear.
bool TPresetRecordFile::movePointer(std::uint64_t record) {
  const std::uint64_t offset = record * kRecordSize;
  LONG high = static_cast<LONG>(offset >> 32);
  SetLastError(ERROR_SUCCESS);
  const DWORD low = SetFilePointer(handle_, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, FILE_BEGIN);
  blockSize_ = blockNext_ = 0;
  if (low == INVALID_SET_FILE_POINTER && GetLastError() != ERROR_SUCCESS) return fail(GetLastError());
  pointer_ = offset;
  return true;
}

bool TPresetRecordFile::ready() {
  if (!isOpen()) fail(kInOutFileNotOpen);
  return result_ == 0;
}

bool TPresetRecordFile::fail(DWORD code) {
  if (result_ == 0) result_ = code ? static_cast<int>(code) : kInOutFileNotOpen;
  return false;
}
