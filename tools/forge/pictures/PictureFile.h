#pragma once
// Making a blank picture and writing it as a PNG of the pack.
#include <QImage>
#include <QPainter>
#include <filesystem>

namespace forge {

// A fully transparent picture of that size.
QImage blankPicture(QSize size);
// Antialiased painting with smooth scaling, as every drawing here wants.
void prepare(QPainter& painter);
// Clips the painting to rect with rounded corners, half a pixel in so the edge stays smooth.
void clipToTile(QPainter& painter, const QRectF& rect, qreal radius);
// Writes the picture as PNG, making its folder; stops forge with a message when it cannot,
// so the build never serves a pack with a picture missing.
void savePicture(const QImage& picture, const std::filesystem::path& path);

}  // namespace forge
