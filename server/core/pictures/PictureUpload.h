#pragma once
// Turns the bytes of an uploaded picture into what is stored: a PNG, and for a GIF also an
// Ogg Theora video. The bytes are never kept as they came.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server::pictures {

struct UploadLimits {
  // The decoded bytes of an upload; its Base64 text fits the default request body.
  std::size_t maxBytes = 512 * 1024;
  // The pixels a picture decodes to: all frames together for a GIF.
  long long maxPixels = 4096LL * 4096;
};

// What the sender says it sends: "png" (a PNG or a JPEG) or "gif".
enum class SentAs { Still, Animated };

struct StoredPicture {
  std::string png;
  std::optional<std::string> ogv;
};

// Nothing when the bytes are of no kind taken, not of the kind sent, over the pixel limit,
// undecodable, or, with side, not exactly side × side pixels.
std::optional<StoredPicture> preparePicture(std::string_view bytes, SentAs sent, const UploadLimits& limits,
                                            std::optional<int> side = std::nullopt);

}  // namespace server::pictures
