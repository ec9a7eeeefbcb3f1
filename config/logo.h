// The About page's logo: a baseline JFIF JPEG of 296 x 270 with three components, built
// into the binary and decoded on demand.
#pragma once

#include <cstddef>

#include "forms/picture.h"

extern const unsigned char kLogoJpeg[];
extern const std::size_t kLogoJpegSize;

// The decoded logo; an empty picture if the bytes do not decode.
forms::TPicture LogoPicture();
// Decodes a JPEG (or another format stb_image reads) into opaque pixels.
forms::TPicture DecodePicture(const unsigned char* bytes, std::size_t size);
