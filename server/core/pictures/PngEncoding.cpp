/*
 * Uses libpng's simplified interface in two passes, one that measures the PNG and one that writes
 * it into memory; nothing comes back when either fails.
 */
#include "server/core/pictures/PngEncoding.h"

#include <png.h>

namespace server::pictures {

std::optional<std::string> encodePng(const Raster& raster) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(raster.width);
  image.height = static_cast<png_uint_32>(raster.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, raster.rgba.data(), 0, nullptr)) return std::nullopt;
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, raster.rgba.data(), 0, nullptr)) return std::nullopt;
  // The second pass sets size to the bytes it wrote, so the string ends there.
  bytes.resize(size);
  return bytes;
}

}  // namespace server::pictures
