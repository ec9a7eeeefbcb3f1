// The one header through which code above the platform layer reaches the Win32 API.
// On Windows it is the toolchain's own <windows.h>; everywhere else our headless stand-in,
// which declares the same names with the behaviour the system relies on.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The folder chooser and its item lists.
#include <shlobj.h>
#else
#include "platform/headless/headless.h"
#endif
