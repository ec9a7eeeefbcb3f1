/*
 * Carries out Win32 file calls with POSIX descriptors and turns errno values into Win32 error
 * codes. CreateFileA enters each descriptor it opens in a process-wide set, the calls that take a
 * handle look it up there through toFd, and CloseHandle takes it out again. Failures pass through
 * fail, which stores the code for GetLastError and returns false, so a call can report and return
 * in one statement. WriteFile also draws on a byte budget that FailWritesAfter sets, which lets a
 * disk fill up at a chosen byte.
 */
#include "platform/headless/file_api.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each thread has its own last error, as in Win32, so a failure on one thread doesn't overwrite
// the code another is about to read.
thread_local DWORD lastError = ERROR_SUCCESS;
// Never destroyed: writers of static lifetime still close their files at exit.
std::set<int>& openFiles() {
  static auto* files = new std::set<int>;
  return *files;
}

// Several errno values share one Win32 code, and whatever has no case of its own comes out as
// ERROR_INVALID_PARAMETER.
DWORD errorFromErrno(int e) {
  switch (e) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case ENOSPC: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EBADF: return ERROR_INVALID_HANDLE;
    default: return ERROR_INVALID_PARAMETER;
  }
}

// Handles are descriptors plus one, so that descriptor 0 is never the null handle.
HANDLE toHandle(int fd) { return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd) + 1); }
// Descriptor 3 travels as handle 4 and comes back as 3. The null handle becomes -1 and
// INVALID_HANDLE_VALUE becomes -2; neither is ever in the set, so both are refused like a handle
// already closed.
int toFd(HANDLE h) {
  int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(h) - 1);
  return openFiles().count(fd) ? fd : -1;
}

// Bytes that WriteFile may still write; any negative value means no limit. The budget is shared by
// all files, not kept for each handle.
long long& diskRoom() {
  static long long room = -1;
  return room;
}

bool fail(DWORD error) {
  lastError = error;
  return false;
}

}  // namespace

namespace headless {

// Only the separators change, so a drive prefix stays in the path as it is. A null pointer gives
// an empty path.
std::string HostPath(const char* windowsPath) {
  std::string path = windowsPath ? windowsPath : "";
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

std::string WindowsPath(const std::string& hostPath) {
  std::string path = hostPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

int OpenFileCount() { return static_cast<int>(openFiles().size()); }

void FailWritesAfter(long long bytes) { diskRoom() = bytes; }

}  // namespace headless

// The share mode, security, flags and template arguments are accepted and ignored, so no sharing
// conflict is ever reported here.
HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, SECURITY_ATTRIBUTES*, DWORD disposition, DWORD, HANDLE) {
  // MAX_PATH counts the terminating zero: a name of 259 characters passes and one of 260 is
  // refused.
  if (!name || std::strlen(name) >= static_cast<std::size_t>(MAX_PATH)) {
    fail(name ? ERROR_FILENAME_EXCED_RANGE : ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  int flags = (access & GENERIC_READ) && (access & GENERIC_WRITE) ? O_RDWR
              : (access & GENERIC_WRITE)                            ? O_WRONLY
                                                                    : O_RDONLY;
  // OPEN_EXISTING adds no flag, so a missing file makes open fail with ENOENT, which becomes
  // ERROR_FILE_NOT_FOUND.
  switch (disposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    default: break;
  }
  std::string path = headless::HostPath(name);
  struct stat st {};
  // The check comes before open because POSIX would open a directory for reading, and would let
  // root write to a file that lacks the owner's write bit.
  const bool exists = stat(path.c_str(), &st) == 0;
  // Windows opens no read-only file for writing, even for an administrator.
  if (exists && (S_ISDIR(st.st_mode) || ((access & GENERIC_WRITE) && !(st.st_mode & S_IWUSR)))) {
    fail(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) {
    fail(errorFromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  openFiles().insert(fd);
  lastError = ERROR_SUCCESS;
  return toHandle(fd);
}

// At the end of the file the call succeeds with a count of 0, so callers must look at the count
// and not only at the result. A read cut off by a signal before any data arrived is tried again.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, DWORD* read, void*) {
  if (read) *read = 0;
  int fd = toFd(file);
  if (fd < 0) return fail(ERROR_INVALID_HANDLE);
  ssize_t n;
  do n = ::read(fd, buffer, toRead);
  while (n < 0 && errno == EINTR);
  if (n < 0) return fail(errorFromErrno(errno));
  if (read) *read = static_cast<DWORD>(n);
  return TRUE;
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD toWrite, DWORD* written, void*) {
  if (written) *written = 0;
  int fd = toFd(file);
  if (fd < 0) return fail(ERROR_INVALID_HANDLE);
  const char* p = static_cast<const char*>(buffer);
  DWORD allowed = toWrite;
  // With room for 10 bytes, a write of 16 stores the first 10, sets the count to 10, leaves room
  // for 0 and fails with ERROR_DISK_FULL.
  if (diskRoom() >= 0 && toWrite > diskRoom()) allowed = static_cast<DWORD>(diskRoom());
  DWORD done = 0;
  // POSIX write may take fewer bytes than asked, so the loop goes on from where the last call
  // stopped.
  while (done < allowed) {
    ssize_t n = ::write(fd, p + done, allowed - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (written) *written = done;
      return fail(n < 0 ? errorFromErrno(errno) : ERROR_DISK_FULL);
    }
    done += static_cast<DWORD>(n);
  }
  if (diskRoom() >= 0) diskRoom() -= done;
  if (written) *written = done;
  return allowed == toWrite ? TRUE : fail(ERROR_DISK_FULL);
}

BOOL CloseHandle(HANDLE handle) {
  int fd = toFd(handle);
  if (fd < 0) return fail(ERROR_INVALID_HANDLE);
  // The descriptor leaves the set before close, since close frees its number for the next open.
  // The handle is spent even when close reports an error.
  openFiles().erase(fd);
  return ::close(fd) == 0 ? TRUE : fail(errorFromErrno(errno));
}

DWORD GetFileSize(HANDLE file, DWORD* high) {
  int fd = toFd(file);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0) {
    fail(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  // A file of 5 GiB gives 1 in the high part and 0x40000000 as the result.
  if (high) *high = static_cast<DWORD>(static_cast<std::uint64_t>(st.st_size) >> 32);
  return static_cast<DWORD>(st.st_size);
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* high, DWORD method) {
  int fd = toFd(file);
  if (fd < 0) {
    fail(ERROR_INVALID_HANDLE);
    return INVALID_SET_FILE_POINTER;
  }
  // With a high part the two halves make one signed 64-bit distance.
  const std::uint64_t halves = std::uint64_t{static_cast<std::uint32_t>(high ? *high : 0)} << 32 |
                               static_cast<std::uint32_t>(distance);
  // Without a high part the distance is signed by itself, so -10 from FILE_END lands ten bytes
  // before the end. With one, the same move needs -1 in the high part and -10 in the low.
  off_t offset = high ? static_cast<off_t>(halves) : distance;
  int whence = method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : SEEK_SET;
  off_t at = lseek(fd, offset, whence);
  if (at < 0) {
    fail(errorFromErrno(errno));
    return INVALID_SET_FILE_POINTER;
  }
  if (high) *high = static_cast<LONG>(at >> 32);
  return static_cast<DWORD>(at);
}

BOOL SetEndOfFile(HANDLE file) {
  int fd = toFd(file);
  if (fd < 0) return fail(ERROR_INVALID_HANDLE);
  // A move by zero only asks for the current position, which becomes the file's length. Callers
  // therefore set the pointer first; a position past the end lengthens the file with zeros.
  off_t at = lseek(fd, 0, SEEK_CUR);
  return at >= 0 && ftruncate(fd, at) == 0 ? TRUE : fail(errorFromErrno(errno));
}

DWORD GetFileAttributesA(LPCSTR name) {
  struct stat st {};
  if (!name || stat(headless::HostPath(name).c_str(), &st) != 0) {
    fail(errorFromErrno(errno));
    return INVALID_FILE_ATTRIBUTES;
  }
  DWORD attributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  // Read-only means the owner's write bit is off, the same test by which CreateFileA refuses write
  // access and MoveFileExA refuses to replace a file.
  if (!(st.st_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
  return attributes;
}

BOOL DeleteFileA(LPCSTR name) {
  return name && unlink(headless::HostPath(name).c_str()) == 0 ? TRUE : fail(errorFromErrno(errno));
}

// Within one file system, as the system only moves a file within its folder.
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags) {
  if (!from || !to) return fail(ERROR_INVALID_PARAMETER);
  if (std::strlen(from) >= static_cast<std::size_t>(MAX_PATH) || std::strlen(to) >= static_cast<std::size_t>(MAX_PATH))
    return fail(ERROR_FILENAME_EXCED_RANGE);
  std::string target = headless::HostPath(to);
  struct stat st {};
  // POSIX rename replaces an existing file without asking, so the target has to be looked at first
  // to honour a missing MOVEFILE_REPLACE_EXISTING.
  if (stat(target.c_str(), &st) == 0) {
    if (!(flags & MOVEFILE_REPLACE_EXISTING)) return fail(ERROR_ALREADY_EXISTS);
    // Windows replaces no read-only file, even for an administrator.
    if (!(st.st_mode & S_IWUSR)) return fail(ERROR_ACCESS_DENIED);
  }
  return rename(headless::HostPath(from).c_str(), target.c_str()) == 0 ? TRUE : fail(errorFromErrno(errno));
}

BOOL CreateDirectoryA(LPCSTR name, SECURITY_ATTRIBUTES*) {
  return name && mkdir(headless::HostPath(name).c_str(), 0755) == 0 ? TRUE : fail(errorFromErrno(errno));
}

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD error) { lastError = error; }
