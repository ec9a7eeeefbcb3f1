#include "core/vis_kestrun.h"

namespace {

char headerDescription[] = "Quorvan Analyser v1.0";
char moduleDescription[] = "Spectrum Analyser and VU meter";

}  // namespace

// Constant-initialised, so both records hold their start-up values before the player
// can call the export.
winampVisHeader Header = {VIS_HDRVER, headerDescription, GetModule};

winampVisModule Module = {
    moduleDescription,
    nullptr,  // hwndParent
    nullptr,  // hDllInstance
    0,        // sRate
    0,        // nCh
    1,        // latencyMs
    25,       // delayMs
    2,        // spectrumNch
    2,        // waveformNch
    {},       // spectrumData
    {},       // waveformData
    VisConfig,
    VisInit,
    VisRender,
    VisQuit,
    nullptr,  // userData
};

winampVisModule* VIS_CDECL GetModule(int index) { return index == 0 ? &Module : nullptr; }

extern "C" winampVisHeader* VIS_CDECL winampVisGetHeader() { return &Header; }
