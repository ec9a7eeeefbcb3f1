// Headless stand-in for the part of Win32 that the system uses: a null back end with
// fixed, deterministic values that tests can set (namespace headless) and a window table
// whose sent messages call the window procedure at once and whose posted ones queue.
// Only platform/platform.h includes this header.
#pragma once

#include "platform/headless/types.h"
#include "platform/headless/window_api.h"
#include "platform/headless/file_api.h"
#include "platform/headless/system_api.h"
#include "platform/headless/shell_api.h"
#include "platform/headless/gdi_api.h"
#include "platform/headless/code_page.h"
#include "platform/headless/char_case.h"
