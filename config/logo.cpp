/*
 * Decodes an image in memory with stb_image and repacks its bytes as 0xAARRGGBB pixels.
 */
#include "config/logo.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

forms::TPicture DecodePicture(const unsigned char* bytes, std::size_t size) {
  forms::TPicture picture;
  int w = 0, h = 0, components = 0;
  // The final 3 forces three bytes a pixel whatever the source holds, which the 3 * i indexing
  // below depends on.
  unsigned char* rgb = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &components, 3);
  if (!rgb) return picture;
  picture.Width = w;
  picture.Height = h;
  picture.Pixels.resize(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i)
    picture.Pixels[i] = 0xFF000000u | rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
  stbi_image_free(rgb);
  return picture;
}

forms::TPicture LogoPicture() { return DecodePicture(kLogoJpeg, kLogoJpegSize); }
