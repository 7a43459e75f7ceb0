#pragma once
// What the records and their services ask of the server's request layer: a server request
// and the three downloads. The reply always arrives later, on the main loop, at the callback
// of the request: a caller plus one of its methods, or a guard object plus a function; a
// caller or guard destroyed before its reply arrives is passed over.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

#include "wire/Json.h"

class RequestSender {
 public:
  // POST of data as compact JSON with "Content-Type: text/html"; the callback gets the body
  // as UTF-8 text, "" after a failure or a time-out. A null data object is dropped.
  template <class T>
  void server_request(const QString& url, const wire::Json& data, T* caller, void (T::*method)(const QString&)) {
    server_request(url, data, static_cast<QObject*>(caller),
                   [caller, method](const QString& text) { (caller->*method)(text); });
  }
  // The same for a one-shot reply: done runs only while guard lives.
  virtual void server_request(const QString& url, const wire::Json& data, QObject* guard,
                              std::function<void(const QString&)> done) = 0;

  // GET into a file. The body goes to a temporary file that replaces `path` only when the
  // status is a success and, when expectedMd5 is given, the bytes have that digest; done
  // gets whether the file was replaced, while guard lives.
  virtual void server_download(const QString& url, const QString& path, const QString& expectedMd5, QObject* guard,
                               std::function<void(bool)> done) = 0;

  // GET of a PNG picture; the callback gets it decoded, a null image after a failure or
  // when the body is not a PNG.
  template <class T>
  void server_download_image(const QString& url, T* caller, void (T::*method)(const QImage&)) {
    server_download_image(url, static_cast<QObject*>(caller),
                          [caller, method](const QImage& image) { (caller->*method)(image); });
  }
  virtual void server_download_image(const QString& url, QObject* guard, std::function<void(const QImage&)> done) = 0;

  // GET of a video; the callback gets the body bytes, empty after a failure.
  template <class T>
  void server_download_ogv(const QString& url, T* caller, void (T::*method)(const QByteArray&)) {
    server_download_ogv(url, static_cast<QObject*>(caller),
                        [caller, method](const QByteArray& bytes) { (caller->*method)(bytes); });
  }
  virtual void server_download_ogv(const QString& url, QObject* guard, std::function<void(const QByteArray&)> done) = 0;

 protected:
  ~RequestSender() = default;
};
