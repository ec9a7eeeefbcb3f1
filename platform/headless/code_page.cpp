#include "platform/headless/code_page.h"

namespace {

UINT ansiCodePage = 1252;

}  // namespace

// Shift-JIS (932) leaves 0xA0 to 0xDF to its one-byte katakana; GBK (936), the Korean
// unified code (949) and Big5 (950) lead with every byte from 0x81 to 0xFE.
BOOL IsDBCSLeadByte(BYTE value) {
  switch (ansiCodePage) {
    case 932:
      return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
    case 936:
    case 949:
    case 950:
      return value >= 0x81 && value <= 0xFE;
    default:
      return FALSE;
  }
}

namespace headless {

void SetAnsiCodePage(UINT codePage) { ansiCodePage = codePage; }

}  // namespace headless
