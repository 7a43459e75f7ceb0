#pragma once
// Turns one decoded Theora frame into an RGB picture (ITU-R BT.601, video range), whatever
// its chroma decimation: 4:2:0, 4:2:2 or 4:4:4, as the plane sizes show.
#include <theora/codec.h>

#include <QImage>
#include <QRect>

// picture: the displayed region inside the full (padded) frame. A null image when the
// region does not lie inside the planes.
QImage imageFromYCbCr(const th_ycbcr_buffer planes, const QRect& picture);
