#pragma once
// A decoded picture: rows of 8-bit red, green, blue and alpha, top row first.
#include <vector>

namespace server::pictures {

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

// One picture of an animation and how long it stays, in hundredths of a second.
struct Frame {
  Raster raster;
  int centiseconds = 0;
};

}  // namespace server::pictures
