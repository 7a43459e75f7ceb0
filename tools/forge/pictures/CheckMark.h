#pragma once
// The tick the client's ticked check boxes show: 32 x 32, ivory on a transparent ground with a
// thin ink edge, so it reads on the crimson of a ticked box.
#include <QImage>
#include <filesystem>

namespace forge {

QImage checkMark();
// Writes check_mark.png into outDir.
void forgeCheckMark(const std::filesystem::path& outDir);

}  // namespace forge
