#pragma once
// Picture files made by the tests with the image libraries themselves, as a player's
// drawing program would write them.
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  std::uint8_t r, g, b;
};

namespace picture_files {

// One colour all over; RGBA with full alpha.
std::string png(int width, int height, Rgb colour = {200, 40, 40});
// Pixels that do not compress, so the file is about 4 × width × height bytes.
std::string noisePng(int width, int height);
// A greyscale PNG of side × side that says so in its header, with a deflated body of zeros
// that is a thousandth of its decoded size.
std::string pngBomb(int side);
std::string jpeg(int width, int height, Rgb colour = {40, 160, 40});
// A valid greyscale progressive JPEG that sends each of its coefficients bit by bit, in
// about seven hundred scans.
std::string manyScanJpeg(int width, int height);

struct GifFrame {
  Rgb colour;
  int centiseconds;
  // The frame's image inside the canvas; 0 width: the whole canvas.
  int left = 0, top = 0, width = 0, height = 0;
};
std::string gif(int width, int height, const std::vector<GifFrame>& frames);

}  // namespace picture_files
