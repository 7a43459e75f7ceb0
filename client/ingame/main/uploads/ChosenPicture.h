#pragma once
// A file the player chose as a user or clan picture, read for its upload. The ending decides
// what it may be; the header is read for the kind and size before anything is decoded, so a
// file the server would refuse, or one too large to decode safely, is never sent.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

enum class PictureOwner { User, Clan };

struct PictureLimits {
  qint64 maxBytes;
  qint64 maxPixels;
};

struct ChosenPicture {
  bool gif = false;
  QByteArray pic_data;  // Base64 of the file's bytes as stored
  QImage preview;       // still pictures only
};

// Nothing when the file is of no accepted kind for owner, cannot be read, breaks a limit,
// does not decode, or (a clan's still picture) is not exactly 75 × 75.
std::optional<ChosenPicture> readChosenPicture(const QString& path, PictureOwner owner, const PictureLimits& limits);
