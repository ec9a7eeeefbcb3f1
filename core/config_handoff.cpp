#include "core/vis_kestrun.h"

void VIS_CDECL VisConfig(winampVisModule*) {}
