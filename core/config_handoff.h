// The hand-off between the core and the configuration dialog: Config copies the live
// settings in, shows the dialog and on OK copies them back. A log that opened while the
// dialog was shown keeps the settings it began with; what OK chose then waits for that
// log to end, when StopLogging applies it.
#pragma once

#include "host/vis.h"

void ApplyHeldSettings();
