#include "core/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace {

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (IsOpen()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  // Closes now, so that a failed close (the last data not written) is seen.
  bool Close() {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != FALSE;
  }

 private:
  HANDLE handle_;
};

// A name with a NUL inside would reach the platform cut short: it names nothing.
bool usableName(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

DWORD attributesOf(const std::string& path) {
  return usableName(path) ? GetFileAttributesA(path.c_str()) : INVALID_FILE_ATTRIBUTES;
}

bool writeBytes(HANDLE file, std::string_view bytes) {
  if (bytes.size() > 0xFFFFFFFFu) return false;
  DWORD size = static_cast<DWORD>(bytes.size()), written = 0;
  return size == 0 || (WriteFile(file, bytes.data(), size, &written, nullptr) && written == size);
}

bool seek(HANDLE file, std::uint64_t offset) {
  LONG high = static_cast<LONG>(offset >> 32);
  SetLastError(ERROR_SUCCESS);
  DWORD low = SetFilePointer(file, static_cast<LONG>(static_cast<DWORD>(offset)), &high, FILE_BEGIN);
  return low != INVALID_SET_FILE_POINTER || GetLastError() == ERROR_SUCCESS;
}

bool writeAt(HANDLE file, std::uint64_t offset, std::string_view bytes) {
  return seek(file, offset) && writeBytes(file, bytes);
}

bool endAt(HANDLE file, std::uint64_t size) { return seek(file, size) && SetEndOfFile(file); }

// A file marked read-only keeps its text: the platform's own profile writer would fail on it.
bool readOnly(const std::string& path) {
  DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Over the old text, for a folder where no temporary file can be made. The bytes beyond
// the old end go first, so that a full disk fails before any old byte is touched and is
// undone by cutting the file back; the rest then lies over room that the file already
// holds. Should that still fail, the old text is written back.
bool rewriteInPlace(const std::string& path, const std::string& text) {
  std::string old;
  FileText before = ReadWholeFile(path, &old);
  if (before == FileText::Unreadable) return false;
  DWORD disposition = before == FileText::Missing ? CREATE_NEW : OPEN_EXISTING;
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return false;
  std::string_view newText(text);
  std::size_t kept = std::min(old.size(), text.size());
  if (!writeAt(file.Get(), kept, newText.substr(kept))) {
    endAt(file.Get(), old.size());
  } else if (!writeAt(file.Get(), 0, newText.substr(0, kept)) || !endAt(file.Get(), text.size())) {
    writeAt(file.Get(), 0, old);
    endAt(file.Get(), old.size());
  } else {
    return file.Close();
  }
  file.Close();
  if (before == FileText::Missing) DeleteFileA(path.c_str());
  return false;
}

}  // namespace

FileText ReadWholeFile(const std::string& path, std::string* text) {
  text->clear();
  if (!FileExists(path)) return FileText::Missing;
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return FileText::Unreadable;
  // Room for the whole text at once: a large file is not copied on its way in. A size
  // beyond what memory can hold raises, as reading the text would.
  DWORD high = 0;
  SetLastError(ERROR_SUCCESS);
  DWORD low = GetFileSize(file.Get(), &high);
  if (low != INVALID_FILE_SIZE || GetLastError() == ERROR_SUCCESS) {
    std::uint64_t size = static_cast<std::uint64_t>(high) << 32 | low;
    text->reserve(static_cast<std::size_t>(std::min<std::uint64_t>(size, text->max_size())));
  }
  char buffer[16384];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) return FileText::Unreadable;
    if (read == 0) return FileText::Read;
    text->append(buffer, read);
  }
}

// The new text goes to a file of its own first and replaces the old one only when every
// byte of it is written: a full disk or a failed write leaves the old file as it was.
// Where no such file can be made, the old one is rewritten in place; a read-only one is
// neither replaced nor rewritten. A read-only file in the temporary file's place is in the
// way too, as the platform would refuse to write it: one that a process with every right
// (Wine run by root) wrote would come back read-only in the old file's place.
bool ReplaceWholeFile(const std::string& path, const std::string& temporaryPath, const std::string& text) {
  if (!usableName(path) || !usableName(temporaryPath) || readOnly(path)) return false;
  if (readOnly(temporaryPath)) return rewriteInPlace(path, text);
  FileHandle temporary(
      CreateFileA(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!temporary.IsOpen()) return rewriteInPlace(path, text);
  bool written = writeBytes(temporary.Get(), text);
  if (temporary.Close() && written && MoveFileExA(temporaryPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
    return true;
  DeleteFileA(temporaryPath.c_str());
  return false;
}

bool FileExists(const std::string& path) {
  DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  DWORD attributes = attributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
