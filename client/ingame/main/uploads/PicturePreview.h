#pragma once
// The picture an upload shows before the server's copy comes: the chosen picture's top-left
// 75 × 75 pixels, unscaled, on a fully transparent RGBA square.
#include <QImage>

constexpr int kPicturePreviewSide = 75;

QImage picturePreview(const QImage& decoded);
