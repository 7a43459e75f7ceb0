#include "server/core/pictures/StillDecoding.h"

#include <csetjmp>
#include <cstdio>

// After <cstdio>, which it needs.
#include <jpeglib.h>
#include <png.h>

namespace server::pictures {
namespace {

bool withinLimit(long long width, long long height, long long maxPixels) {
  return width > 0 && height > 0 && width <= maxPixels / height;
}

// libjpeg reports a fault by calling error_exit, which must not return: it jumps back.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

// A progressive JPEG can make each pixel cost a pass of its own; real ones have a dozen.
constexpr int kMostJpegScans = 500;

void jpegProgress(j_common_ptr info) {
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMostJpegScans) std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

[[noreturn]] void jpegFault(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1); }

// Counts the warnings (damaged data, a file cut short) without printing them.
void jpegWarning(j_common_ptr info, int level) {
  if (level < 0) ++info->err->num_warnings;
}

// Decodes into out, which lives outside this frame: a jump back from libjpeg leaves no
// object of this function half made.
bool readJpeg(jpeg_decompress_struct& info, JpegErrors& errors, jpeg_progress_mgr& progress, std::string_view bytes,
              long long maxPixels, Raster& out) {
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFault;
  errors.manager.emit_message = jpegWarning;
  if (setjmp(errors.back) != 0) return false;
  jpeg_create_decompress(&info);
  progress.progress_monitor = jpegProgress;
  info.progress = &progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!withinLimit(info.image_width, info.image_height, maxPixels)) return false;
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgba.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  // libjpeg makes up what is missing or damaged; such a picture is not the one sent.
  return errors.manager.num_warnings == 0;
}

}  // namespace

std::optional<Raster> decodePng(std::string_view bytes, long long maxPixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (!withinLimit(image.width, image.height, maxPixels)) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Raster raster{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  raster.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, raster.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return raster;
}

std::optional<Raster> decodeJpeg(std::string_view bytes, long long maxPixels) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  jpeg_progress_mgr progress{};
  Raster raster;
  const bool read = readJpeg(info, errors, progress, bytes, maxPixels, raster);
  jpeg_destroy_decompress(&info);
  if (!read) return std::nullopt;
  return raster;
}

}  // namespace server::pictures
