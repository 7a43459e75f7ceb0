/*
 * Builds small PNG, JPEG and GIF files in memory for the tests and returns their raw bytes as
 * strings. The ordinary pictures go through libpng, libjpeg and giflib. The oversized PNG is put
 * together chunk by chunk with zlib, so its full pixel data is never held in memory. The same
 * arguments give the same pixels each time, the noise included, so a test can build a file twice
 * and compare sizes.
 */
#include "PictureFiles.h"

#include <gif_lib.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <random>
#include <stdexcept>

#include <jpeglib.h>

namespace picture_files {
namespace {

std::string writePng(int width, int height, png_uint_32 format, const std::vector<std::uint8_t>& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  png_alloc_size_t size = 0;
  // This first pass has no output buffer and only counts the bytes; the second call fills a string
  // of that size and sets size to what it wrote. A row stride of 0 means tightly packed rows.
  png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error("png: not written");
  }
  bytes.resize(size);
  return bytes;
}

void putBigEndian(std::string& out, std::uint32_t value) {
  // Highest byte first, as PNG wants its numbers: 12000 is 0x2EE0 and becomes 00 00 2E E0.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

void putChunk(std::string& out, const std::string& type, const std::string& data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers type and data but not the length, while the length counts the data alone.
  const std::string body = type + data;
  out += body;
  putBigEndian(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

int writeGifBytes(GifFileType* gif, const GifByteType* bytes, int count) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
  // giflib takes any other return value than count as a failed write.
  return count;
}

}  // namespace

std::string png(int width, int height, Rgb colour) {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(std::size_t(width) * height * 4);
  for (long long i = 0; i < static_cast<long long>(width) * height; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, 255});
  return writePng(width, height, PNG_FORMAT_RGBA, pixels);
}

std::string noisePng(int width, int height) {
  // The fixed seed makes the noise, and so the file size, repeatable.
  std::mt19937 random(7);
  std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
  for (auto& byte : pixels) byte = static_cast<std::uint8_t>(random());
  return writePng(width, height, PNG_FORMAT_RGBA, pixels);
}

std::string pngBomb(int side) {
  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(side));
  putBigEndian(header, static_cast<std::uint32_t>(side));
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlace
  putChunk(out, "IHDR", header);

  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  const std::vector<Bytef> row(static_cast<std::size_t>(side) + 1, 0);  // filter byte, then the pixels
  std::string deflated;
  std::vector<Bytef> buffer(1 << 16);
  // One round for each row and a last one without input that finishes the stream. For side 12000
  // that feeds 12000 × 12001 = 144,012,000 bytes from a single row buffer.
  for (int y = 0; y <= side; ++y) {
    const bool last = y == side;
    stream.next_in = const_cast<Bytef*>(row.data());
    stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
    // A full output buffer means deflate may hold more, so it is called again until it leaves
    // room.
    do {
      stream.next_out = buffer.data();
      stream.avail_out = static_cast<uInt>(buffer.size());
      deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
      deflated.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  putChunk(out, "IDAT", deflated);
  putChunk(out, "IEND", "");
  return out;
}

namespace {

// An empty scan list gives a colour JPEG; any scans switch to one grey component and leave colour
// unused.
std::string writeJpeg(int width, int height, Rgb colour, const std::vector<jpeg_scan_info>& scans) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* memory = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &memory, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  const bool grey = !scans.empty();
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  // Needs the colour space set before it, and clears the scan script, so the scans are assigned
  // after it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  if (grey) {
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> line;
  for (int x = 0; x < width; ++x) {
    if (grey) line.push_back(static_cast<unsigned char>(x * 7));
    else line.insert(line.end(), {colour.r, colour.g, colour.b});
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = line.data();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  // memory and size are final only after jpeg_finish_compress; the buffer is ours to free.
  std::string bytes(reinterpret_cast<const char*>(memory), size);
  jpeg_destroy_compress(&info);
  std::free(memory);
  return bytes;
}

}  // namespace

std::string jpeg(int width, int height, Rgb colour) { return writeJpeg(width, height, colour, {}); }

std::string manyScanJpeg(int width, int height) {
  constexpr int kFirstBit = 10;
  // The fields are component count, component indexes, first and last coefficient, then the
  // previous and the new lowest bit. Each coefficient from 1 to 63 gets a first scan and ten
  // refinements, each starting at the bit where the last one stopped, as libjpeg demands: 1 + 63 ×
  // 11 = 694 scans.
  std::vector<jpeg_scan_info> scans{{1, {0}, 0, 0, 0, 0}};
  for (int k = 1; k < 64; ++k) {
    scans.push_back({1, {0}, k, k, 0, kFirstBit});
    for (int bit = kFirstBit; bit > 0; --bit) scans.push_back({1, {0}, k, k, bit, bit - 1});
  }
  return writeJpeg(width, height, {}, scans);
}

std::string gif(int width, int height, const std::vector<GifFrame>& frames) {
  std::string out;
  int error = 0;
  GifFileType* file = EGifOpen(&out, writeGifBytes, &error);
  // Must come before the screen descriptor, which writes the signature; frame delays belong to
  // GIF89.
  EGifSetGifVersion(file, true);
  // Colour 0 stays unused, so every frame's colour is its own index.
  std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < frames.size() && i + 1 < colours.size(); ++i) {
    colours[i + 1] = GifColorType{frames[i].colour.r, frames[i].colour.g, frames[i].colour.b};
  }
  ColorMapObject* map = GifMakeMapObject(256, colours.data());
  EGifPutScreenDesc(file, width, height, 8, 0, map);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const GifFrame& frame = frames[i];
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, frame.centiseconds, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    // The delay applies to the image that follows, so it is written first.
    EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    const int w = frame.width > 0 ? frame.width : width;
    // The height also hangs on the frame's width: a frame with a width must give its height too.
    const int h = frame.width > 0 ? frame.height : height;
    EGifPutImageDesc(file, frame.left, frame.top, w, h, false, nullptr);
    std::vector<GifPixelType> line(static_cast<std::size_t>(w), static_cast<GifPixelType>(i + 1));
    for (int y = 0; y < h; ++y) EGifPutLine(file, line.data(), w);
  }
  // Writes the trailer, so out is complete only after this. giflib copied the colour map, so ours
  // is freed separately.
  EGifCloseFile(file, &error);
  GifFreeMapObject(map);
  return out;
}

}  // namespace picture_files
