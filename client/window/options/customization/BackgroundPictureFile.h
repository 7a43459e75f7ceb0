#pragma once
// Replacing and resetting one of the client's background pictures in the cache. A chosen
// file takes the picture's place only when it reads as a PNG picture (the form the screens
// read back); its bytes are written unchanged and atomically, so a failed write leaves the
// old picture whole.
#include <QString>

namespace background_picture {

enum class Outcome { Replaced, NotAPicture, SameFile, NotWritten };

Outcome replace(const QString& chosenPath, const QString& picturePath);
// Removes the cache's own copy at picturePath (a link there goes, never what it names).
void reset(const QString& picturePath);

}  // namespace background_picture
