// Headless ANSI code page: which bytes lead a character of two bytes. Code page 1252,
// which has none, until a test sets another; the Japanese, Chinese and Korean code pages
// have their lead bytes.
#pragma once

#include "platform/headless/types.h"

BOOL IsDBCSLeadByte(BYTE value);

namespace headless {

void SetAnsiCodePage(UINT codePage);

}  // namespace headless
