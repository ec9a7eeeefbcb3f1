// The plug-in's chief unit: the header and module records the player reads, the export
// and the four callbacks. The records live for the library's whole life; the player
// fills hwndParent and hDllInstance before Config or Init, the frame data before Render.
#pragma once

#include "host/vis.h"

extern winampVisHeader Header;
extern winampVisModule Module;

extern "C" winampVisHeader* VIS_CDECL winampVisGetHeader();
winampVisModule* VIS_CDECL GetModule(int index);

void VIS_CDECL VisConfig(winampVisModule* module);
int VIS_CDECL VisInit(winampVisModule* module);
int VIS_CDECL VisRender(winampVisModule* module);
void VIS_CDECL VisQuit(winampVisModule* module);
