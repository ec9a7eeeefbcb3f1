#include "core/settings_file.h"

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

bool writeAll(const std::string& path, const std::string& text) {
  if (text.size() > 0xFFFFFFFFu) return false;
  FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return false;
  DWORD size = static_cast<DWORD>(text.size()), written = 0;
  bool ok = size == 0 || (WriteFile(file.Get(), text.data(), size, &written, nullptr) && written == size);
  return file.Close() && ok;
}

}  // namespace

FileText ReadWholeFile(const std::string& path, std::string* text) {
  text->clear();
  if (!FileExists(path)) return FileText::Missing;
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return FileText::Unreadable;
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
bool ReplaceWholeFile(const std::string& path, const std::string& temporaryPath, const std::string& text) {
  if (!usableName(path) || !usableName(temporaryPath)) return false;
  if (writeAll(temporaryPath, text) &&
      MoveFileExA(temporaryPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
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
