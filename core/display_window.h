// The display window: a child window of the skinned frame that the player creates on
// request, showing the renderer's picture. Init creates frame and window, Quit takes them
// down; VisWndProc runs on Init's thread.
#pragma once

#include "host/wa_ipc.h"

extern HWND VisWindow;
extern embedWindowState EmbedState;
extern const char WindowClassName[];

enum class TDisplayResult { Created, NoEmbedFunction, ClassNotRegistered, WindowNotCreated };

// Creates the frame and the display window; the renderer must exist already, since the
// window's resize and paint use it from its first messages on.
TDisplayResult CreateDisplayWindow(winampVisModule* module);
// Destroys the frame (and with it the display window) and unregisters the class.
void DestroyDisplayWindow(winampVisModule* module);
void UnregisterDisplayClass(winampVisModule* module);

LRESULT CALLBACK VisWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
