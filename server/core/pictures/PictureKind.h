#pragma once
// The kind of an uploaded picture, told by its first bytes and never by what the sender says.
#include <optional>
#include <string_view>

namespace server::pictures {

enum class PictureKind { Png, Jpeg, Gif };

std::optional<PictureKind> sniffKind(std::string_view bytes);

}  // namespace server::pictures
