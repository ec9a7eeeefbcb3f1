// What the Init, Render and Quit callbacks own: the module record Init was given and the
// one renderer, from a successful Init to Quit.
#pragma once

#include <memory>

#include "host/vis.h"
#include "renderer/cPlotter.h"

extern winampVisModule* ActiveModule;
extern std::unique_ptr<TPlotter> Plotter;
