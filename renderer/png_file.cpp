#include "renderer/png_file.h"

#include <cstddef>
#include <vector>

// Static, so that the encoder stays inside this file and no other user of stb collides.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"

bool WritePng(const std::string& path, int width, int height, const std::uint32_t* pixels) {
  if (!pixels || width <= 0 || height <= 0 || width > (1 << 15) || height > (1 << 15)) return false;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < rgb.size() / 3; ++i) {
    rgb[3 * i] = static_cast<unsigned char>(pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<unsigned char>(pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<unsigned char>(pixels[i]);
  }
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}
