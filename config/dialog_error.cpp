/*
 * Gives an input/output code its message; a code without a case, such as 103, becomes "I/O error
 * 103".
 */
#include "config/dialog_error.h"

std::string EInOutError::InOutErrorText(int code) {
  switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case kInOutEndOfFile: return "Read beyond end of file";
    case kInOutDiskFull: return "Disk full";
    default: return "I/O error " + std::to_string(code);
  }
}
