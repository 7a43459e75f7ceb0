/*
 * Runs a Requests service against a local HTTP server and checks how it queues, starts, finishes
 * and delivers transfers in its four pools. Nothing is sent when a request is made: it waits in
 * its pool's queue until a step of the FrameClock starts it, so the tests step the clock by hand
 * and then let the event loop bring the reply. Replies go to a catcher object whose lifetime
 * matters, as several tests destroy it before the reply arrives. The remaining tests cover
 * failures, file replacement, TLS refusal, the exact bytes sent and destruction in mid-transfer.
 */
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "platform/FrameClock.h"
#include "SelfSignedCertificate.h"
#include "singletons/Requests.h"
#include "StdoutCapture.h"
#include "TestFiles.h"
#include "TestHttpServer.h"

// Lets a pool be a column of the data-driven tests.
Q_DECLARE_METATYPE(Requests::Pool)

namespace {

// A caller that keeps every reply it is given.
class Catcher : public QObject {
 public:
  // One list per kind of reply, so a test can tell which kind arrived and how often. The class
  // derives from QObject so that the service can notice when a caller has been destroyed.
  QStringList texts;
  QList<bool> files;
  QList<QImage> images;
  QList<QByteArray> videos;

  void onText(const QString& text) { texts << text; }
  void onFile(bool replaced) { files << replaced; }
  void onImage(const QImage& image) { images << image; }
  void onVideo(const QByteArray& bytes) { videos << bytes; }
  // Counts over all kinds, for tests that run the same steps on every pool.
  int replies() const { return texts.size() + files.size() + images.size() + videos.size(); }
};

// Queues one request of the pool's kind for the catcher.
void ask(Requests& requests, Requests::Pool pool, const QString& url, Catcher* catcher, const QString& path = {}) {
  // The path matters to the download pool only; the other kinds hand their content to the caller.
  switch (pool) {
    case Requests::Pool::Server: requests.server_request(url, wire::Json::object(), catcher, &Catcher::onText); break;
    case Requests::Pool::Download:
      // The empty digest means that the content is not checked. The catcher is passed as the
      // target besides being captured, because a bare lambda could not tell the service that its
      // caller is gone.
      requests.server_download(url, path, {}, catcher, [catcher](bool replaced) { catcher->onFile(replaced); });
      break;
    case Requests::Pool::Images: requests.server_download_image(url, catcher, &Catcher::onImage); break;
    case Requests::Pool::Ogv: requests.server_download_ogv(url, catcher, &Catcher::onVideo); break;
  }
}

// Real PNG bytes, encoded in memory, so that decoding can be tested without a picture file.
QByteArray png(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Takes bytes rather than text, as it is applied to downloaded content.
QString md5(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// A local address where nothing listens.
QString closedUrl() {
  // Listening without a port lets the system choose a free one. Once the probe is closed, a
  // connection to that port is refused at once instead of running into the time-out.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1/nothing").arg(port);
}


}  // namespace

// Each test, and each row of a data-driven one, has its own server, so held requests and the list
// of seen ones start out empty.
class RequestsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { _server = std::make_unique<TestHttpServer>(); }
  void cleanup() { _server.reset(); }

  // With 30 requests queued, eight steps start eight and leave 22. Further steps start none until
  // a reply frees a requester, and the ninth goes out only on the step after that.
  void aBurstStartsOneRequestPerFrameUpToEightUnderWay() {
    FrameClock clock;
    Requests requests(clock, 30);
    QSignalSpy started(&requests, &Requests::started);
    Catcher catcher;
    for (int i = 0; i < 30; ++i) {
      // The server keeps requests to this path unanswered until release() is called, so the number
      // under way stays fixed while it is checked.
      requests.server_request(_server->url("/hold"), wire::Json{{"n", i}}, &catcher, &Catcher::onText);
    }
    QCOMPARE(requests.queued(Requests::Pool::Server), 30);

    // One start per step, however long the queue is. The literal 8s below rely on this constant
    // being 8.
    for (int frame = 1; frame <= Requests::kRequestersPerPool; ++frame) {
      clock.step(0.016);
      QCOMPARE(started.count(), frame);
      QCOMPARE(requests.underWay(Requests::Pool::Server), frame);
    }
    QVERIFY(!requests.is_available(Requests::Pool::Server));
    // Starting a request only hands it to the network layer; the event loop must run before the
    // server has all of them.
    QTRY_COMPARE(_server->held(), 8);
    // All requesters are busy, so these steps must leave the queue as it is.
    for (int frame = 0; frame < 5; ++frame) clock.step(0.016);
    QCOMPARE(started.count(), 8);
    QCOMPARE(requests.queued(Requests::Pool::Server), 22);

    _server->release(1);
    QTRY_COMPARE(catcher.texts.size(), 1);
    QCOMPARE(catcher.texts.first(), QStringLiteral("held"));
    // The finished reply frees its requester but does not start the next request itself: the
    // started count stays at 8 until the clock steps.
    QCOMPARE(requests.underWay(Requests::Pool::Server), 7);
    QCOMPARE(started.count(), 8);
    clock.step(0.016);
    QCOMPARE(started.count(), 9);
    QCOMPARE(requests.underWay(Requests::Pool::Server), 8);
    QCOMPARE(requests.queued(Requests::Pool::Server), 21);
  }

  void theStepRunsOnlyWhileSomethingIsQueued() {
    _server->respond("/video.ogv", 200, "video bytes");
    FrameClock clock;
    Requests requests(clock, 30);
    QSignalSpy started(&requests, &Requests::started);
    QVERIFY(!requests.stepping());
    Catcher catcher;
    requests.server_download_ogv(_server->url("/video.ogv"), &catcher, &Catcher::onVideo);
    // Queueing switches the step on, but the request itself waits for the next frame.
    QVERIFY(requests.stepping());
    QCOMPARE(started.count(), 0);

    clock.step(0.016);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("GET"));
    QCOMPARE(started.first().at(1).toString(), _server->url("/video.ogv"));
    // The queue is empty now, yet the step is still on: it takes one more frame, which finds
    // nothing to start, to switch it off.
    QVERIFY(requests.stepping());
    clock.step(0.016);
    // The event loop has not run since the start, so the transfer is still under way. Stepping
    // depends on the queue alone, not on unfinished transfers.
    QVERIFY(!requests.stepping());

    QTRY_COMPARE(catcher.videos.size(), 1);
    QCOMPARE(catcher.videos.first(), QByteArray("video bytes"));
    QVERIFY(!requests.stepping());
  }

  // Index 0 is offered both times, so the second request reuses the first one's requester. A
  // callback left over from the first use would send the second reply to the wrong catcher.
  void requestsOneAfterTheOtherOnOneRequesterReachTheirOwnCallers() {
    FrameClock clock;
    Requests requests(clock, 30);
    Catcher first;
    Catcher second;
    QCOMPARE(requests.get_available(Requests::Pool::Server), 0);
    requests.server_request(_server->url("/echo"), wire::Json{{"who", "first"}}, &first, &Catcher::onText);
    clock.step(0.016);
    QTRY_COMPARE(first.texts.size(), 1);

    QCOMPARE(requests.get_available(Requests::Pool::Server), 0);
    requests.server_request(_server->url("/echo"), wire::Json{{"who", "second"}}, &second, &Catcher::onText);
    clock.step(0.016);
    QTRY_COMPARE(second.texts.size(), 1);

    QCOMPARE(first.texts, QStringList{R"({"who":"first"})"});
    QCOMPARE(second.texts, QStringList{R"({"who":"second"})"});
  }

  // Each pool prints its own line, and the comparison is exact, including the line break.
  void aDestroyedCallerIsPassedOverWithTheDiagnostic_data() {
    QTest::addColumn<Requests::Pool>("pool");
    QTest::addColumn<QString>("diagnostic");
    QTest::newRow("server requests") << Requests::Pool::Server << "Request without Target\n";
    QTest::newRow("file downloads") << Requests::Pool::Download << "Download without Target\n";
    QTest::newRow("picture downloads") << Requests::Pool::Images << "Download Image without Target\n";
    QTest::newRow("video downloads") << Requests::Pool::Ogv << "Download OGV without Target\n";
  }
  void aDestroyedCallerIsPassedOverWithTheDiagnostic() {
    QFETCH(Requests::Pool, pool);
    QFETCH(QString, diagnostic);
    _server->respond("/quick", 200, "quick");
    QTemporaryDir files;
    FrameClock clock;
    Requests requests(clock, 30);
    auto gone = std::make_unique<Catcher>();
    Catcher other;
    // This request is started first and stays held, while the other one, started a frame later,
    // completes.
    ask(requests, pool, _server->url("/hold"), gone.get(), files.filePath("gone"));
    ask(requests, pool, _server->url("/quick"), &other, files.filePath("other"));
    clock.step(0.016);
    clock.step(0.016);
    QTRY_COMPARE(other.replies(), 1);
    // The doomed request must have reached the server before its caller goes, or this would test a
    // caller lost while still queued.
    QTRY_COMPARE(_server->held(), 1);

    // Capturing starts only now, so the output can come from nothing but the reply to the
    // destroyed caller.
    StdoutCapture output;
    gone.reset();
    _server->release(1);
    // No callback will come to wait for, so the freed requester is the sign that the reply has
    // been handled.
    QTRY_COMPARE(requests.underWay(pool), 0);
    QCOMPARE(QString::fromStdString(output.text()), diagnostic);
    QCOMPARE(other.replies(), 1);
  }

  void aCallerDestroyedWhileQueuedIsDroppedSilently() {
    FrameClock clock;
    Requests requests(clock, 30);
    QSignalSpy started(&requests, &Requests::started);
    auto gone = std::make_unique<Catcher>();
    Catcher other;
    requests.server_request(_server->url("/echo"), wire::Json{{"who", "gone"}}, gone.get(), &Catcher::onText);
    requests.server_request(_server->url("/echo"), wire::Json{{"who", "other"}}, &other, &Catcher::onText);
    // Destroyed before any step, so its request is still in the queue. It is dropped without a
    // diagnostic, unlike one whose transfer had begun.
    gone.reset();
    StdoutCapture output;
    clock.step(0.016);
    // A single step both drops the dead entry and starts the living one, so a dropped request does
    // not use up the frame's start.
    QCOMPARE(started.count(), 1);
    QTRY_COMPARE(other.texts.size(), 1);
    QCOMPARE(other.texts.first(), QStringLiteral(R"({"who":"other"})"));
    QCOMPARE(output.text(), std::string());
  }

  // An empty path stands for an address where nothing listens. The status 500 row shows that a
  // body is delivered even when the request counts as failed.
  void aFailedServerRequestDeliversEmptyText_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("held past the time-out") << "/hold" << "";
    QTest::newRow("nothing listening") << "" << "";
    QTest::newRow("error status keeps its body") << "/status/500" << "status 500";
  }
  void aFailedServerRequestDeliversEmptyText() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    FrameClock clock;
    // A time-out of 1 instead of the usual 30, so that the held row ends well within the 10000 ms
    // wait below.
    Requests requests(clock, 1);
    Catcher catcher;
    const QString url = path.isEmpty() ? closedUrl() : _server->url(path);
    requests.server_request(url, wire::Json{{"a", 1}}, &catcher, &Catcher::onText);
    clock.step(0.016);
    QTRY_COMPARE_WITH_TIMEOUT(catcher.texts.size(), 1, 10000);
    QCOMPARE(catcher.texts.first(), expected);
    // The text alone does not tell the caller of a failure, since an error page has text too;
    // error() is set in all three rows.
    QVERIFY(requests.error() != 0);
  }

  // Empty old bytes mean that no file exists beforehand. The digest is judged only where one is
  // given, so the last column is true just for a good status with a right or absent digest.
  void aFileIsReplacedOnlyByAGoodDownload_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<bool>("withDigest");
    QTest::addColumn<bool>("digestRight");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("success, digest right") << "/new" << QByteArray("old bytes") << true << true << true;
    QTest::newRow("success, no digest given") << "/new" << QByteArray("old bytes") << false << false << true;
    QTest::newRow("success into a missing file") << "/new" << QByteArray() << true << true << true;
    QTest::newRow("success, digest wrong") << "/new" << QByteArray("old bytes") << true << false << false;
    QTest::newRow("404 with a body") << "/status/404" << QByteArray("old bytes") << false << false << false;
    QTest::newRow("404, no file before") << "/status/404" << QByteArray() << false << false << false;
    QTest::newRow("nothing listening") << "" << QByteArray("old bytes") << false << false << false;
  }
  void aFileIsReplacedOnlyByAGoodDownload() {
    QFETCH(QString, path);
    QFETCH(QByteArray, old);
    QFETCH(bool, withDigest);
    QFETCH(bool, digestRight);
    QFETCH(bool, replaced);
    const QByteArray fresh = png(4, 4);
    _server->respond("/new", 200, fresh.toStdString());
    QTemporaryDir dir;
    const QString target = dir.filePath("atlas");
    if (!old.isEmpty()) {
      // The inner scope closes the file and flushes its bytes before the download can touch the
      // same path.
      QFile file(target);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    FrameClock clock;
    Requests requests(clock, 30);
    Catcher catcher;
    // The wrong digest is a well-formed one of other content, so it is the comparison that fails
    // and not the format. A null string asks for no check.
    const QString digest = withDigest ? md5(digestRight ? fresh : QByteArray("other")) : QString();
    requests.server_download(path.isEmpty() ? closedUrl() : _server->url(path), target, digest, &catcher,
                             [&catcher](bool replaced) { catcher.onFile(replaced); });
    clock.step(0.016);
    QTRY_COMPARE(catcher.files.size(), 1);

    QCOMPARE(catcher.files.first(), replaced);
    // After a failure the target is as it was: the old file with its old bytes, or still no file
    // at all.
    QCOMPARE(QFile::exists(target), replaced || !old.isEmpty());
    QCOMPARE(fileBytes(target), replaced ? fresh : old);
    // No temporary file is left beside the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             QFile::exists(target) ? 1 : 0);
  }

  void aServerWithAnUntrustedCertificateIsRefused_data() {
    QTest::addColumn<Requests::Pool>("pool");
    QTest::newRow("server request") << Requests::Pool::Server;
    QTest::newRow("file download") << Requests::Pool::Download;
    QTest::newRow("picture download") << Requests::Pool::Images;
    QTest::newRow("video download") << Requests::Pool::Ogv;
  }
  // The server's certificate is verified in every pool: one that nobody trusts ends the
  // transfer as a failed, empty reply, and nothing of the request reaches the server.
  void aServerWithAnUntrustedCertificateIsRefused() {
    QFETCH(Requests::Pool, pool);
    if (!QSslSocket::supportsSsl()) QSKIP("no TLS backend");
    const SelfSignedCertificate made = SelfSignedCertificate::make();
    QVERIFY(!made.certificate.isNull() && !made.key.isNull());
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(made.certificate);
    configuration.setPrivateKey(made.key);
    // The server asks for no certificate from its client, so a failed handshake can only come from
    // the client refusing the server's self-signed one.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer tls;
    tls.setSslConfiguration(configuration);
    QVERIFY(tls.listen(QHostAddress::LocalHost));
    QSignalSpy handshakes(&tls, &QSslServer::startedEncryptionHandshake);
    QByteArray received;
    // Gathers whatever gets through the encrypted connection. It must stay empty, since the client
    // breaks off before it sends its request.
    connect(&tls, &QSslServer::pendingConnectionAvailable, this, [&] {
      QTcpSocket* socket = tls.nextPendingConnection();
      connect(socket, &QTcpSocket::readyRead, this, [&received, socket] { received += socket->readAll(); });
    });

    QTemporaryDir dir;
    FrameClock clock;
    Requests requests(clock, 30);
    Catcher catcher;
    const QString url = QStringLiteral("https://127.0.0.1:%1/get/hashtable/").arg(tls.serverPort());
    ask(requests, pool, url, &catcher, dir.filePath("file"));
    clock.step(0.016);
    QTRY_COMPARE(catcher.replies(), 1);

    QVERIFY(handshakes.count() >= 1);  // the client did reach the server, and refused it there
    QCOMPARE(requests.error(), int(QNetworkReply::SslHandshakeFailedError));
    // A failed transfer still calls back once, with the empty value of its kind: empty text,
    // false, a null image or no bytes.
    QCOMPARE(catcher.texts, pool == Requests::Pool::Server ? QStringList{""} : QStringList{});
    QCOMPARE(catcher.files, pool == Requests::Pool::Download ? QList<bool>{false} : QList<bool>{});
    // The list is empty for the other pools, so the content is looked at only where a picture was
    // delivered; the wait above has already shown that one reply came.
    QVERIFY(catcher.images.isEmpty() || catcher.images.first().isNull());
    QVERIFY(catcher.videos.isEmpty() || catcher.videos.first().isEmpty());
    QVERIFY(!QFile::exists(dir.filePath("file")));
    QVERIFY(received.isEmpty());
  }

  void aDownloadThatCannotBeWrittenIsNotSent() {
    QTemporaryDir dir;
    FrameClock clock;
    Requests requests(clock, 30);
    QSignalSpy started(&requests, &Requests::started);
    Catcher catcher;
    // The directory "missing" does not exist, so the target cannot be opened for writing.
    requests.server_download(_server->url("/status/200"), dir.filePath("missing/atlas"), {}, &catcher,
                             [&catcher](bool replaced) { catcher.onFile(replaced); });
    // Must be set before the step that logs the warning. QTest also fails the test if the message
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write"));
    clock.step(0.016);
    // The caller hears of the failure within the step itself, without the event loop. No request
    // was started and no requester is left occupied.
    QCOMPARE(catcher.files, QList<bool>{false});
    QCOMPARE(started.count(), 0);
    QCOMPARE(requests.underWay(Requests::Pool::Download), 0);
    QVERIFY(_server->seen().empty());
  }

  // An invalid QSize stands for a null image. The row with an error status serves a real PNG, so
  // it is the status and not the content that rules it out.
  void aPictureIsDecodedOnlyFromAGoodPng_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("a PNG") << "/picture.png" << QSize(3, 2);
    QTest::newRow("text that is not a PNG") << "/text.png" << QSize();
    QTest::newRow("a PNG with an error status") << "/missing.png" << QSize();
    QTest::newRow("nothing listening") << "" << QSize();
  }
  void aPictureIsDecodedOnlyFromAGoodPng() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    _server->respond("/picture.png", 200, png(3, 2).toStdString());
    _server->respond("/text.png", 200, "<html>not a picture</html>");
    _server->respond("/missing.png", 404, png(3, 2).toStdString());
    FrameClock clock;
    Requests requests(clock, 30);
    Catcher catcher;
    requests.server_download_image(path.isEmpty() ? closedUrl() : _server->url(path), &catcher, &Catcher::onImage);
    clock.step(0.016);
    QTRY_COMPARE(catcher.images.size(), 1);
    QCOMPARE(catcher.images.first().isNull(), !size.isValid());
    // Compared only for a real picture: a null image has size 0 by 0, while a default QSize is -1
    // by -1.
    if (size.isValid()) QCOMPARE(catcher.images.first().size(), size);
  }

  void aServerRequestIsSentAsWritten() {
    FrameClock clock;
    Requests requests(clock, 30);
    QSignalSpy started(&requests, &Requests::started);
    Catcher catcher;
    const QString url = _server->baseUrl() + "/get/skills/";
    // The keys are out of alphabetical order and one number is a whole double. The body must keep
    // the order b, a, n and write 2.0 as 2.
    requests.server_request(url, wire::Json{{"b", 1}, {"a", "x"}, {"n", 2.0}}, &catcher, &Catcher::onText);
    clock.step(0.016);
    QTRY_COMPARE(catcher.texts.size(), 1);

    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().at(0).toString(), QStringLiteral("POST"));
    QCOMPARE(started.first().at(1).toString(), url);
    const std::vector<TestHttpServer::Seen> seen = _server->seen();
    QCOMPARE(seen.size(), size_t{1});
    QCOMPARE(seen.front().method, std::string("POST"));
    // The URL goes out with the doubled slash, but Qt's HTTP layer writes the request line with
    // QUrl::NormalizePathSegments however the URL is built (tolerant or strict parsing, a path
    // set decoded, fromEncoded), so the doubled slash arrives as one; the server collapses
    // repeated slashes anyway.
    QCOMPARE(seen.front().path, std::string("/get/skills/"));
    // The body is JSON, but it goes out under this content type.
    QCOMPARE(seen.front().contentType, std::string("text/html"));
    QCOMPARE(seen.front().body, std::string(R"({"b":1,"a":"x","n":2})"));
    QCOMPARE(catcher.texts.first(), QStringLiteral("ok"));
  }

  void destroyingTheServiceMidTransferCallsNobody() {
    QTemporaryDir dir;
    Catcher catcher;
    {
      // The catcher outlives this block, so a callback made while the service is destroyed would
      // still be counted. The service goes before the clock it was built on, as locals are
      // destroyed in reverse order.
      FrameClock clock;
      Requests requests(clock, 30);
      for (const Requests::Pool pool :
           {Requests::Pool::Server, Requests::Pool::Download, Requests::Pool::Images, Requests::Pool::Ogv}) {
        ask(requests, pool, _server->url("/hold"), &catcher, dir.filePath("atlas"));
      }
      // One step is enough for all four, because the limit of one start per frame holds for each
      // pool separately.
      clock.step(0.016);
      QTRY_COMPARE(_server->held(), 4);
    }
    QCoreApplication::sendPostedEvents();
    // Deferred deletions are asked for by type, because a plain sendPostedEvents() can leave them
    // waiting. Replies deleted late could otherwise call back after the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(catcher.replies(), 0);
    // The unfinished download leaves neither the target nor a partial file behind.
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  }

 private:
  std::unique_ptr<TestHttpServer> _server;
};

QTEST_GUILESS_MAIN(RequestsTest)
#include "RequestsTest.moc"
