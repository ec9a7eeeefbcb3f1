// Headless letter case: the characters of the ANSI code page in place, as the system
// converts them, for Windows-1252 (the default ANSI code page). Nothing to set or record.
#pragma once

#include "platform/headless/types.h"

DWORD CharLowerBuffA(LPSTR text, DWORD length);
