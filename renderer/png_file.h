// Pictures saved as PNG files, so that a person can look at what the display showed:
// the tests write their pictures with it, and the test player its screenshots.
#pragma once

#include <cstdint>
#include <string>

// Writes width x height pixels (rows top-down, each 0x00RRGGBB; the top byte is ignored)
// as an 8-bit RGB PNG. False when the size is empty or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::uint32_t* pixels);
