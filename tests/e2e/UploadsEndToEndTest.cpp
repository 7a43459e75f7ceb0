// Picture uploads against the real triad-server: a GIF chosen as the own picture comes back
// as a video, and another player's client shows it playing on that player's profile.
#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

#include "ClientWindow.h"
#include "HttpPlayer.h"
#include "LocalServer.h"
#include "PictureFiles.h"
#include "PlayerInput.h"
#include "ingame/main/MainPages.h"
#include "ingame/main/user/UserInfo.h"
#include "platform/NodePath.h"
#include "platform/video/VideoPlayer.h"
#include "singletons/LoggedUser.h"
#include "window/TextEntryBox.h"

namespace {

constexpr int kWait = 60000;  // ms; a bound on waiting, never a measure

const QString kPlayer = QStringLiteral("Lyra Fenn");
const QString kViewer = QStringLiteral("Osric Vale");

}  // namespace

// One client window serves both players in turn: the first uploads and is stopped, then the second
// logs in to look. Only the server links the two runs, so it stays up for the whole test.
class UploadsEndToEndTest : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void uploadedGifPlaysOnAnotherClientsProfileView();

 private:
  void startClientAs(const HttpPlayer& player);
  // Null while there is no window or another screen is showing, so startClientAs can wait on it
  // for the log-in. The lookups below dereference it and need that wait to have succeeded.
  MainPages* lobby() const {
    return _client.menubar ? qobject_cast<MainPages*>(_client.menubar->currentScreen()) : nullptr;
  }
  QWidget* profile() const { return lobby()->findChild<QWidget*>("ProfilePage"); }
  VideoPlayer* profileVideo() const {
    return profile()->findChild<QLabel*>("Userpic")->findChild<VideoPlayer*>();
  }

  // Held by pointer so that init can build a new server for each test function.
  std::unique_ptr<LocalServer> _world;
  ClientWindow _client;
  HttpPlayer _player;
  HttpPlayer _viewer;
  QTemporaryDir _files;
};

void UploadsEndToEndTest::init() {
  _world = std::make_unique<LocalServer>();
  const QString problem = _world->start();
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  for (HttpPlayer* player : {&_player, &_viewer}) player->useServer(_world->server.baseUrl());
  QVERIFY(_player.registerAs(kPlayer));
  QVERIFY(_viewer.registerAs(kViewer));
}

// The client goes first, while the server it talks to is still up.
void UploadsEndToEndTest::cleanup() {
  _client.stop();
  _world.reset();
}

// A client of its own, going on with the player's session.
void UploadsEndToEndTest::startClientAs(const HttpPlayer& player) {
  QVERIFY(_client.start(_world->server.baseUrl(), kWait));
  // Takes up the registered session from its id and sk, joined by a bar, so the log-in form is not
  // filled in.
  _client.services->loggedUser().login(QStringLiteral("%1|%2").arg(player.id).arg(QString::fromStdString(player.sk)));
  QVERIFY(QTest::qWaitFor([&] { return lobby() != nullptr; }, kWait));
}

void UploadsEndToEndTest::uploadedGifPlaysOnAnotherClientsProfileView() {
  // Two colours make the picture move, and the last check looks for the 60 by 60 size in the
  // video's frame.
  const std::string gif = picture_files::gif(60, 60, {{{200, 40, 40}, 20}, {{40, 40, 200}, 20}});
  const QString path = _files.filePath("moving.gif");
  {
    // The inner block closes the file, so its bytes are written out before the dialog picks it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(gif.data(), static_cast<qint64>(gif.size()));
  }

  // The player chooses the GIF from the own profile.
  startClientAs(_player);
  QTest::mouseClick(lobby()->findChild<QAbstractButton*>("Userpic"), Qt::LeftButton);
  QTest::mouseClick(profile()->findChild<QAbstractButton*>("UpdateProfile"), Qt::LeftButton);
  auto* dialog = node<QFileDialog>(_client.menubar.get(), "Mid/Screen/Menus/FileDialog/CenterContainer/FileDialog");
  QVERIFY(dialog != nullptr && dialog->isVisible());
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  name->setFocus();
  QTest::keyClicks(name, path);
  QTest::keyClick(name, Qt::Key_Return);
  // Stopping the client straight after Return could cut the upload short, so the test first waits
  // for the video to play here.
  VideoPlayer* summaryVideo = qobject_cast<MainPages*>(lobby())->userInfo().findChild<VideoPlayer*>();
  QVERIFY(QTest::qWaitFor([&] { return summaryVideo->playing(); }, kWait));
  _client.stop();

  // The other player looks the player up and sees the video play.
  startClientAs(_viewer);
  auto* field = profile()->findChild<QLineEdit*>("SearchUser");
  // Sent straight to the field, so this step does not depend on the window being active. The name
  // then goes into the TextBox, not into the field.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(field, &focusIn);
  auto* box = lobby()->findChild<TextEntryBox*>("TextBox");
  typeInto(box->entry(), kPlayer);
  QTest::mouseClick(box->findChild<QAbstractButton*>("SendButton"), Qt::LeftButton);
  QVERIFY(QTest::qWaitFor(
      [&] {
        // The label may hold markup, so plain text is compared. The name is checked first, so the
        // video only counts once the profile shows the player.
        const QString shown = QTextDocumentFragment::fromHtml(profile()->findChild<QLabel*>("Username")->text()).toPlainText();
        return shown == "USERNAME: " + kPlayer && profileVideo()->playing();
      },
      kWait));
  QVERIFY(!profileVideo()->currentFrame().isNull());
  QCOMPARE(profileVideo()->currentFrame().size(), QSize(60, 60));
}

QTEST_MAIN(UploadsEndToEndTest)
#include "UploadsEndToEndTest.moc"
