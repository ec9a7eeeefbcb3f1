// The speed buttons' pictures, drawn for this project: 16 x 16 images side by side, the
// normal one first and, for the save, delete and browse buttons, a disabled one after it.
#pragma once

#include <string>

#include "forms/picture.h"

struct GlyphStrip {
  forms::TPicture picture;
  int count = 0;
};

// "save", "delete", "browse" or "basic"; an unknown name gives an empty strip.
GlyphStrip SpeedButtonGlyph(const std::string& name);
