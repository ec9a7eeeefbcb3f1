#include "platform/headless/char_case.h"

namespace {

// The capitals of Windows-1252 and their small letters: A-Z, Š Œ Ž Ÿ, À-Þ but for ×.
BYTE lower(BYTE c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<BYTE>(c + 0x20);
  switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E: return static_cast<BYTE>(c + 0x10);
    case 0x9F: return 0xFF;
    default: return c;
  }
}

}  // namespace

DWORD CharLowerBuffA(LPSTR text, DWORD length) {
  if (!text) return 0;
  for (DWORD i = 0; i < length; ++i) text[i] = static_cast<char>(lower(static_cast<BYTE>(text[i])));
  return length;
}
