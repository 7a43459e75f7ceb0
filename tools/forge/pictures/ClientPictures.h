#pragma once
// The client pictures named in client_assets.json.
#include <filesystem>

#include "wire/Json.h"

namespace forge {

// Writes client_assets/<name>.png under outDir for every entry of the list; a name
// forge has no drawing for stops the build, since the client would wait for it forever.
void forgeClientPictures(const wire::Json& clientAssets, const std::filesystem::path& outDir);

}  // namespace forge
