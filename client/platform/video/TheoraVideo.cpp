#include "platform/video/TheoraVideo.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <QFile>
#include <QRect>

#include "platform/video/YCbCrImage.h"

namespace {
constexpr int kReadChunk = 4096;
constexpr int kHeaderPackets = 3;
}  // namespace

// The libogg and libtheora state of one open file.
struct TheoraVideo::Decoder {
  QFile& file;
  ogg_sync_state sync;
  ogg_stream_state stream;
  bool hasStream = false;
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  th_dec_ctx* context = nullptr;

  explicit Decoder(QFile& source) : file(source) {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~Decoder() {
    if (context != nullptr) th_decode_free(context);
    if (setup != nullptr) th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    if (hasStream) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // The next whole page of the file, skipping bytes that are not one; false at its end.
  bool readPage(ogg_page* page) {
    for (;;) {
      if (ogg_sync_pageout(&sync, page) == 1) return true;
      char* buffer = ogg_sync_buffer(&sync, kReadChunk);
      if (buffer == nullptr) return false;
      const qint64 got = file.read(buffer, kReadChunk);
      if (got <= 0) return false;
      ogg_sync_wrote(&sync, static_cast<long>(got));
    }
  }

  // The next packet of the video stream, reading pages as needed; false at the file's end.
  bool readPacket(ogg_packet* packet) {
    for (;;) {
      const int got = ogg_stream_packetout(&stream, packet);
      if (got == 1) return true;
      if (got < 0) continue;  // a gap in the stream: go on with what follows it
      ogg_page page;
      if (!readPage(&page)) return false;
      ogg_stream_pagein(&stream, &page);  // pages of other streams are refused here
    }
  }

  // Looks for the Theora stream among the first pages and takes its first header packet.
  bool findStream(ogg_page* page) {
    bool more = false;
    while ((more = readPage(page)) && ogg_page_bos(page)) {
      if (hasStream) continue;
      ogg_stream_init(&stream, ogg_page_serialno(page));
      ogg_stream_pagein(&stream, page);
      ogg_packet packet;
      if (ogg_stream_packetout(&stream, &packet) == 1 && th_decode_headerin(&info, &comment, &setup, &packet) > 0) {
        hasStream = true;
      } else {
        ogg_stream_clear(&stream);
      }
    }
    // The page that ended the search is the first after the stream starts.
    if (hasStream && more) ogg_stream_pagein(&stream, page);
    return hasStream;
  }
};

TheoraVideo::TheoraVideo() = default;
TheoraVideo::~TheoraVideo() = default;

bool TheoraVideo::fail(const QString& reason) {
  close();
  _error = QStringLiteral("The video \"%1\" %2").arg(_path, reason);
  return false;
}

void TheoraVideo::close() {
  _decoder.reset();
  _file.reset();
  _size = {};
  _framesPerSecond = 0.0;
  _frame = {};
  _index = -1;
}

bool TheoraVideo::open(const QString& path) {
  close();
  _path = path;
  _error.clear();
  _file = std::make_unique<QFile>(path);
  if (!_file->open(QIODevice::ReadOnly)) return fail("could not be opened: " + _file->errorString());
  return start();
}

// Rewinding reads the open file again rather than its path, so a video whose file has been
// deleted meanwhile still plays again.
bool TheoraVideo::rewind() {
  if (_file == nullptr || !_file->seek(0)) return fail(QStringLiteral("could not be read again."));
  _decoder.reset();
  _frame = {};
  _index = -1;
  return start();
}

bool TheoraVideo::start() {
  auto decoder = std::make_unique<Decoder>(*_file);
  ogg_page page;
  if (!decoder->findStream(&page)) return fail(QStringLiteral("is not an Ogg Theora video."));
  for (int headers = 1; headers < kHeaderPackets; ++headers) {
    ogg_packet packet;
    if (!decoder->readPacket(&packet)) return fail(QStringLiteral("ends inside its headers."));
    if (th_decode_headerin(&decoder->info, &decoder->comment, &decoder->setup, &packet) <= 0) {
      return fail(QStringLiteral("has damaged headers."));
    }
  }

  const th_info& info = decoder->info;
  if (info.frame_width > kMaxSide || info.frame_height > kMaxSide || info.pic_width == 0 || info.pic_height == 0) {
    return fail(QStringLiteral("has a frame size of %1x%2, outside 1 to %3 pixels a side.")
                    .arg(info.frame_width)
                    .arg(info.frame_height)
                    .arg(kMaxSide));
  }
  if (info.fps_numerator == 0 || info.fps_denominator == 0) return fail(QStringLiteral("has no frame rate."));
  if (info.pixel_fmt != TH_PF_420 && info.pixel_fmt != TH_PF_422 && info.pixel_fmt != TH_PF_444) {
    return fail(QStringLiteral("has an unknown pixel format."));
  }
  decoder->context = th_decode_alloc(&decoder->info, decoder->setup);
  if (decoder->context == nullptr) return fail(QStringLiteral("could not be decoded."));

  _size = QSize(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
  _framesPerSecond = static_cast<double>(info.fps_numerator) / info.fps_denominator;
  _decoder = std::move(decoder);
  return true;
}

bool TheoraVideo::readFrame() {
  if (_decoder == nullptr) return false;
  ogg_packet packet;
  if (!_decoder->readPacket(&packet)) return false;
  if (th_decode_packetin(_decoder->context, &packet, nullptr) == 0) {
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(_decoder->context, planes) == 0) {
      const th_info& info = _decoder->info;
      const QRect picture(static_cast<int>(info.pic_x), static_cast<int>(info.pic_y), _size.width(), _size.height());
      QImage image = imageFromYCbCr(planes, picture);
      if (!image.isNull()) _frame = std::move(image);
    }
  }
  ++_index;
  return true;
}
