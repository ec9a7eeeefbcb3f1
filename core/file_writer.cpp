/*
 * Collects output in one buffer and hands it to the file when the next piece finds no room, on
 * Flush and on Close. Write copies text in, while Reserve and Commit let a caller build it in
 * place; both advance the same fill mark.
 */
#include "core/file_writer.h"

#include <algorithm>
#include <cstring>
#include <new>

TFileWriter::~TFileWriter() { Close(); }

// An existing file of the same name is emptied: the writer always starts a file anew.
bool TFileWriter::Create(const std::string& name) {
  // Close marks a writer without an open file as failed, so the mark is cleared only after it.
  Close();
  failed_ = false;
  used_ = 0;
  buffer_.reset(new (std::nothrow) char[kBufferSize]);
  if (!buffer_) return fail();
  file_ = CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                      nullptr);
  return IsOpen() || fail();
}

bool TFileWriter::Write(std::string_view text) {
  while (!text.empty()) {
    char* room = Reserve(1);
    if (!room) return false;
    std::size_t part = std::min(text.size(), kBufferSize - used_);
    std::memcpy(room, text.data(), part);
    used_ += part;
    text.remove_prefix(part);
  }
  return !failed_;
}

char* TFileWriter::Reserve(std::size_t size) {
  if (failed_ || !IsOpen() || size > kBufferSize) {
    fail();
    return nullptr;
  }
  // With 262,100 of 262,144 bytes used, 44 are left: a request for 100 flushes first, one for 44
  // does not.
  if (kBufferSize - used_ < size && !Flush()) return nullptr;
  return buffer_.get() + used_;
}

void TFileWriter::Commit(std::size_t used) { used_ += used; }

bool TFileWriter::Flush() {
  if (failed_ || !IsOpen()) return fail();
  std::size_t done = 0;
  while (done < used_) {
    DWORD written = 0;
    DWORD part = static_cast<DWORD>(used_ - done);
    // A write that takes nothing counts as a failure, or the loop would never end.
    if (!WriteFile(file_, buffer_.get() + done, part, &written, nullptr) || written == 0) {
      used_ = 0;
      return fail();
    }
    done += written;
  }
  used_ = 0;
  return true;
}

// Closes in every case; true only when everything written reached the file.
bool TFileWriter::Close() {
  bool ok = IsOpen() && Flush();
  if (IsOpen() && !CloseHandle(file_)) ok = false;
  file_ = INVALID_HANDLE_VALUE;
  buffer_.reset();
  used_ = 0;
  return ok || fail();
}

bool TFileWriter::fail() {
  failed_ = true;
  return false;
}
