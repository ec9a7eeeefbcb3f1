#include "core/settings.h"
#include "core/vis_kestrun.h"

int VIS_CDECL VisInit(winampVisModule* module) {
  LoadSettings(module);
  return 0;
}

int VIS_CDECL VisRender(winampVisModule*) { return 0; }

void VIS_CDECL VisQuit(winampVisModule* module) { SaveSettings(module); }
