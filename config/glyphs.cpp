/*
 * Turns character maps into pixel strips. SpeedButtonGlyph picks a map by name, draw looks up each
 * character through colour and, on request, puts a greyed copy to the right of the normal image.
 * Nothing but the constant palette outlives a call, so every call builds a new strip.
 */
#include "config/glyphs.h"

#include <cstdint>
#include <map>

namespace {

using Art = const char* [16];

// One character a pixel: '.' is see-through, the others index the palette below.
const Art kSave = {
    "................", ".kkkkkkkkkkkkkk.", ".kbbwwwwwwwwbbk.", ".kbbwwwwwwwwbbk.", ".kbbwwwwwwwwbbk.",
    ".kbbwwwwwwwwbbk.", ".kbbwwwwwwwwbbk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kbbbggggggbbbk.",
    ".kbbbgkkggggbbk.", ".kbbbgkkggggbbk.", ".kbbbgkkggggbbk.", "..kbbggggggbbbk.", "...kkkkkkkkkkkk.",
    "................"};
const Art kDelete = {
    "................", ".rr..........rr.", ".rrr........rrr.", "..rrr......rrr..", "...rrr....rrr...",
    "....rrr..rrr....", ".....rrrrrr.....", "......rrrr......", "......rrrr......", ".....rrrrrr.....",
    "....rrr..rrr....", "...rrr....rrr...", "..rrr......rrr..", ".rrr........rrr.", ".rr..........rr.",
    "................"};
const Art kBrowse = {
    "................", "................", "..kkkkk.........", ".kyyyyyk........", ".kyyyyyykkkkkkk.",
    ".kyyyyyyyyyyyyk.", ".kywwwwwwwwwwyk.", ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.",
    ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.", ".kkkkkkkkkkkkkk.", "................", "................",
    "................"};
const Art kBasic = {
    "................", "................", ".......G........", "......GG........", ".....GkG........",
    "....GkGGGGGGGGG.", "...GkkkkkkkkkkG.", "..GkkkkkkkkkkkG.", "...GkkkkkkkkkkG.", "....GkGGGGGGGGG.",
    ".....GkG........", "......GG........", ".......G........", "................", "................",
    "................"};

// Pixels are 0xAARRGGBB. A character without a palette entry, '.' included, gives 0, whose zero
// alpha greyed relies on to tell background from drawn black.
std::uint32_t colour(char c) {
  static const std::map<char, std::uint32_t> palette = {
      {'k', 0xFF000000}, {'w', 0xFFFFFFFF}, {'g', 0xFFC0C0C0}, {'b', 0xFF2050B0},
      {'r', 0xFFD02020}, {'y', 0xFFF0D060}, {'G', 0xFF108020}};
  auto it = palette.find(c);
  return it == palette.end() ? 0 : it->second;
}

// The disabled look: every drawn pixel a light or a dark grey by its brightness.
std::uint32_t greyed(std::uint32_t p) {
  // Without this test the background would count as black and turn into a dark grey square.
  if (!(p >> 24)) return 0;
  int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  // Green weighs most: yellow 0xF0D060 gives (720 + 1248 + 96) / 10 = 206 and turns light, red
  // 0xD02020 gives 84 and turns dark.
  return (r * 3 + g * 6 + b) / 10 > 160 ? 0xFFE0E0E0 : 0xFF808080;
}

GlyphStrip draw(const Art& art, bool withDisabled) {
  GlyphStrip strip;
  strip.count = withDisabled ? 2 : 1;
  forms::TPicture& p = strip.picture;
  p.Width = 16 * strip.count;
  p.Height = 16;
  // Sized before the loop, which writes by index.
  p.Pixels.resize(static_cast<std::size_t>(p.Width) * 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      std::uint32_t c = colour(art[y][x]);
      p.Pixels[static_cast<std::size_t>(y) * p.Width + x] = c;
      // Rows span the whole strip: with two images the width is 32, so x 3, y 2 lands at 67 and
      // its grey twin at 83.
      if (withDisabled) p.Pixels[static_cast<std::size_t>(y) * p.Width + 16 + x] = greyed(c);
    }
  return strip;
}

}  // namespace

GlyphStrip SpeedButtonGlyph(const std::string& name) {
  if (name == "save") return draw(kSave, true);
  if (name == "delete") return draw(kDelete, true);
  if (name == "browse") return draw(kBrowse, true);
  if (name == "basic") return draw(kBasic, false);
  // The count stays 0 here, which tells an unknown name from a drawn glyph.
  return {};
}
