/*
 * Compares the opening bytes with the fixed PNG, JPEG and GIF signatures; bytes shorter than a
 * signature cannot match it, so empty input gives nothing.
 */
#include "server/core/pictures/PictureKind.h"

namespace server::pictures {

std::optional<PictureKind> sniffKind(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\x89PNG\r\n\x1a\n"sv)) return PictureKind::Png;
  if (bytes.starts_with("\xFF\xD8\xFF"sv)) return PictureKind::Jpeg;
  if (bytes.starts_with("GIF87a"sv) || bytes.starts_with("GIF89a"sv)) return PictureKind::Gif;
  return std::nullopt;
}

}  // namespace server::pictures
