// The lobby's picture uploads, pressed and chosen as a player does: the change buttons, the
// file chosen through the frame's file dialog, the bodies sent, the replies "p", "g" and a
// refusal, uploads that overlap, files refused before sending, the clan's manage right, and
// the lobby background following the options.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "LobbyFixture.h"
#include "PictureFiles.h"
#include "TestVideo.h"
#include "data/clans/Clan.h"
#include "data/users/User.h"
#include "ingame/main/profile/ProfilePage.h"
#include "ingame/main/clan/ClanProfilePage.h"
#include "ingame/main/user/UserInfo.h"
#include "platform/NodePath.h"
#include "platform/video/VideoPlayer.h"
#include "singletons/FileManager.h"
#include "singletons/LoggedUser.h"
#include "window/options/Options.h"
#include "wire/CompactJson.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound on waiting, never a measure
// The picture paths /get/clan/pics/5.ogv and 5.png spell this id out, so they must change with it.
// The role id 5 below is a separate number.
constexpr qint64 kClan = 5;

const QColor kRed(200, 40, 40);
const QColor kBlue(40, 40, 200);
const QColor kGreen(40, 200, 40);

std::string pngOf(int width, int height, const QColor& colour) {
  return picture_files::png(width, height,
                            {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                             static_cast<std::uint8_t>(colour.blue())});
}

// hasImage is the picture kind that the tests read back through getHasImageType: 0 for none, 1 for
// a still picture, 2 for an animated one with a video.
wire::Json clanObject(qint64 hasImage = 0) {
  return {{"id_clan", kClan}, {"name", "Wolves"}, {"hasImage", hasImage}, {"abbreviation", "WLF"},
          {"bio", nullptr},   {"xp", 0},          {"ladder_rank", 0},     {"win", 0},
          {"lose", 0}};
}

// Only can_manage varies. The client reads it back as getClanPermission("manage"), which the clan
// tests wait on.
wire::Json permissions(bool manage) {
  return {{"role_base", 5},      {"can_disband", 1}, {"can_manage", manage ? 1 : 0},
          {"can_xp", 1},         {"can_invite", 1},  {"invites", wire::Json::array()}};
}

// What the lobby's clan page loads for the player's own clan.
std::vector<std::pair<std::string, std::string>> clanReplies(bool manage, qint64 hasImage = 0) {
  // can_manage stays true here whatever manage says; the right that the tests switch is the one in
  // user_permissions.
  const wire::Json role = {{"id_role_base", 5}, {"role_name", "Clan Leader"}, {"can_xp", true},
                           {"can_invite", true}, {"can_manage", true}};
  const wire::Json member = {{"id_user", LobbyFixture::kUserId}, {"name", "Vela"}, {"xp", 0}, {"joined_time", 0},
                             {"contribution", 0}, {"id_role", 5}, {"id_custom_role", nullptr}};
  return {{"/get/clan/", wire::compact(clanObject(hasImage))},
          {"/get/clan/user_permissions", wire::compact(permissions(manage))},
          {"/get/clan/roles/", wire::compact(wire::Json::array({role}))},
          {"/get/clan/members/", wire::compact(wire::Json::array({member}))},
          {"/get/clan/invites/", "[]"}};
}

// hasImage takes the same kinds as in clanObject. The record holds just the clan's id; the clan's
// own data has to come from clanReplies.
wire::Json playerWith(qint64 hasImage, bool inClan = false) {
  wire::Json player = LobbyFixture::player();
  player["hasImage"] = hasImage;
  if (inClan) player["clan"] = kClan;
  return player;
}

QColor colourAt(const QImage& picture, QPoint at) { return picture.pixelColor(at); }

}  // namespace

// Each test opens its own lobby against a test server, sets the server's replies, presses and
// types as a player would, and then looks at the requests seen and the pictures shown. What must
// happen is awaited with waitFor; what must not happen is checked after settle. The lobby is
// dropped after each test, while the directory of chosen files is shared, so a name used twice is
// overwritten.
class PictureUploadsTest : public QObject {
  Q_OBJECT
 private slots:
  void userBodies_data();
  void userBodies();
  void stillAcceptedShowsThePreview();
  void refusalPutsThePreviousPictureBack();
  void animatedAcceptedPlaysTheNewVideo();
  void videosStillInUseStay();
  void onlyTheLatestUploadDecides_data();
  void onlyTheLatestUploadDecides();
  void badFilesAreNotSent_data();
  void badFilesAreNotSent();
  void clanPictureWithTheManageRight();
  void clanAnimatedPlaysInBothViews();
  void clanPictureWrongSizeIsNotSent();
  void clanButtonFollowsTheManageRight();
  void backgroundFollowsTheOptions();

 private:
  LobbyFixture& openLobby(const wire::Json& player = LobbyFixture::player(),
                          const std::vector<std::pair<std::string, std::string>>& replies = {});
  bool waitFor(const std::function<bool()>& done);
  // Keeps the clock going a while, for what must not happen.
  void settle();
  QString write(const QString& name, const std::string& bytes);
  void choose(const QString& path);
  void uploadUserpic(const QString& path);
  // The lobby of a player with a green picture, once the fresh record's copy of it is in:
  // from then on only the uploads change the record's picture.
  void openFreshPicture();
  std::vector<wire::Json> sent(const std::string& path) const;
  QWidget* overlay() const;
  QImage summaryPicture() const;
  QImage profilePicture() const;
  VideoPlayer* summaryVideo() const;
  VideoPlayer* profileVideo() const;
  // Looks current_user up on each call and needs an open lobby.
  User& user() const { return *_lobby->services().loggedUser().current_user; }
  void openManageView();

  // Declared before _lobby, so it is destroyed after it and the files outlast the lobby that reads
  // them.
  QTemporaryDir _files;
  // Null between tests. The helpers dereference it unchecked, so openLobby must come first in each
  // test.
  std::unique_ptr<LobbyFixture> _lobby;

 private slots:
  // Qt Test calls this slot after each test function and each data row, also when a QVERIFY ended
  // the test early.
  void cleanup() { _lobby.reset(); }
};

// The replies go to the fixture's constructor, so they are in place before the lobby opens and
// asks for them. It returns after the wait for the fresh record, so that the test's own steps
// start from there.
LobbyFixture& PictureUploadsTest::openLobby(const wire::Json& player,
                                            const std::vector<std::pair<std::string, std::string>>& replies) {
  _lobby = std::make_unique<LobbyFixture>(player, 0, LobbyFixture::lobbyCatalog(), replies);
  _lobby->open().show();
  // The frame's window holds the file dialog, and takes the keys typed into it.
  _lobby->frame().show();
  _lobby->frame().activateWindow();
  // QVERIFY leaves its function with a plain return, which does not compile in one that returns a
  // reference; hence the lambdas. A failure is recorded but ends only the lambda, and openLobby
  // goes on.
  [&] { QVERIFY(QTest::qWaitForWindowActive(&_lobby->frame())); }();
  [&] { QVERIFY(_lobby->waitForFreshRecord()); }();
  return *_lobby;
}

// Steps the lobby before each check, so done sees the state after the step. It returns as soon as
// done holds, and false once kWait has passed, so callers wrap it in QVERIFY.
bool PictureUploadsTest::waitFor(const std::function<bool()>& done) {
  return QTest::qWaitFor(
      [&] {
        _lobby->step();
        return done();
      },
      kWait);
}

void PictureUploadsTest::settle() {
  // Thirty rounds of 5 ms keep the lobby running for about 150 ms, with no condition that could
  // end it sooner.
  for (int i = 0; i < 30; ++i) {
    _lobby->step();
    QTest::qWait(5);
  }
}

// The file is closed when the function returns, so its bytes are on disk before the dialog is
// given the path.
QString PictureUploadsTest::write(const QString& name, const std::string& bytes) {
  const QString path = _files.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return path;
}

// Types the path into the dialog's file name field and presses Enter.
void PictureUploadsTest::choose(const QString& path) {
  auto* dialog = node<QFileDialog>(&_lobby->frame(), "Mid/Screen/Menus/FileDialog/CenterContainer/FileDialog");
  // A failure here leaves only choose; the calling test runs on to its own checks.
  QVERIFY(dialog != nullptr && dialog->isVisible());
  // fileNameEdit is the object name of the field inside Qt's own file dialog. A native system
  // dialog has no such child widget.
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  name->setFocus();
  QTest::keyClicks(name, path);
  QTest::keyClick(name, Qt::Key_Return);
}

// From the own profile, as the player does.
void PictureUploadsTest::uploadUserpic(const QString& path) {
  _lobby->press(QStringLiteral("Userpic"));
  QVERIFY(_lobby->find<QWidget>(QStringLiteral("UpdateProfile"))->isVisible());
  _lobby->press(QStringLiteral("UpdateProfile"));
  choose(path);
}

// Returns the parsed bodies in the order the server saw them. A request counts once it is seen,
// even while its reply is held back: the overlap test expects two bodies sent with one reply still
// held.
std::vector<wire::Json> PictureUploadsTest::sent(const std::string& path) const {
  std::vector<wire::Json> bodies;
  for (const TestHttpServer::Seen& seen : _lobby->server().seen()) {
    if (seen.path == path) bodies.push_back(wire::parse(seen.body));
  }
  return bodies;
}

void PictureUploadsTest::openFreshPicture() {
  openLobby(playerWith(1), {{"/get/user/pics/12.png", pngOf(75, 75, kGreen)}});
  // The fresh record asks for its picture again; it has not come yet.
  QSignalSpy loaded(&user(), &AccountRecord::finished_loading);
  // The spy is connected before events are processed again; were the signal to fire earlier, the
  // count would stay 0 and the wait would run out.
  QVERIFY(waitFor([&] { return loaded.count() > 0; }));
}

// The dialog counts as released when this is hidden. isHidden tells whether the widget itself was
// hidden, whatever the state of its parents.
QWidget* PictureUploadsTest::overlay() const { return node<QWidget>(&_lobby->frame(), "Mid/Screen/Menus/FileDialog"); }

QImage PictureUploadsTest::summaryPicture() const {
  // The summary and the profile page both have a child named Userpic, a tool button here and a
  // label there, so each search starts from its own part of the lobby.
  auto* picture = _lobby->lobby().userInfo().findChild<QToolButton*>(QStringLiteral("Userpic"));
  // Asked for at the preview's size, so pixel positions match those of the picture.
  return picture->icon().pixmap(QSize(75, 75)).toImage();
}

QImage PictureUploadsTest::profilePicture() const {
  return _lobby->lobby().findChild<ProfilePage*>()->findChild<QLabel*>(QStringLiteral("Userpic"))->pixmap().toImage();
}

// The player is there for a still picture too and is then merely not open, so tests ask isOpen or
// playing and do not test for null.
VideoPlayer* PictureUploadsTest::summaryVideo() const {
  return _lobby->lobby().userInfo().findChild<VideoPlayer*>();
}

VideoPlayer* PictureUploadsTest::profileVideo() const {
  return _lobby->lobby().findChild<ProfilePage*>()->findChild<QLabel*>(QStringLiteral("Userpic"))->findChild<VideoPlayer*>();
}

void PictureUploadsTest::userBodies_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("flag");
  QTest::newRow("png") << "small.png" << "png";
  // A JPEG is sent under the png flag as well: the flag tells still from animated, not one format
  // from the other.
  QTest::newRow("jpg") << "photo.jpg" << "png";
  QTest::newRow("gif") << "moving.gif" << "gif";
}

void PictureUploadsTest::userBodies() {
  QFETCH(QString, name);
  QFETCH(QString, flag);
  openLobby();
  _lobby->serve("/set/userpic/", "F");
  // The ending in the row picks the content, so a row with a new ending would get gif bytes unless
  // a branch is added.
  const std::string bytes = name.endsWith(".png")   ? pngOf(40, 30, kRed)
                            : name.endsWith(".jpg") ? picture_files::jpeg(200, 200)
                                                    : picture_files::gif(40, 40, {{{10, 20, 30}, 10}});
  uploadUserpic(write(name, bytes));
  QVERIFY(waitFor([&] { return sent("/set/userpic/").size() == 1; }));
  const wire::Json expected = {{"id_user", LobbyFixture::kUserId},
                               {"pic_data", QByteArray::fromStdString(bytes).toBase64().toStdString()},
                               {"sk", "session-key"},
                               {flag.toStdString(), true}};
  // Comparing the whole body as text also catches a key too many, such as both flags at once.
  QCOMPARE(wire::compact(sent("/set/userpic/").front()), wire::compact(expected));
  QVERIFY(overlay()->isHidden());
}

void PictureUploadsTest::stillAcceptedShowsThePreview() {
  openLobby();
  _lobby->serve("/set/userpic/", "p");
  uploadUserpic(write("small.png", pngOf(40, 30, kRed)));
  // The default player starts with kind 0, so a 1 can come only from this upload.
  QVERIFY(waitFor([&] { return user().getHasImageType() == 1; }));
  // The preview: the picture in the top-left corner, blank beyond it.
  QCOMPARE(colourAt(summaryPicture(), {10, 10}), kRed);
  // The picture is 40 × 30, so (60, 60) lies outside it and must be transparent, while (39, 29)
  // below is its last pixel.
  QCOMPARE(colourAt(summaryPicture(), {60, 60}).alpha(), 0);
  QCOMPARE(colourAt(profilePicture(), {10, 10}), kRed);
  QCOMPARE(colourAt(user().getUserpic(), {39, 29}), kRed);
  QVERIFY(!summaryVideo()->isOpen());
}

void PictureUploadsTest::refusalPutsThePreviousPictureBack() {
  openFreshPicture();
  QCOMPARE(colourAt(summaryPicture(), {10, 10}), kGreen);
  _lobby->serve("/set/userpic/", "F");
  uploadUserpic(write("small.png", pngOf(40, 30, kRed)));
  QVERIFY(waitFor([&] { return sent("/set/userpic/").size() == 1; }));
  QVERIFY(waitFor([&] { return colourAt(user().getUserpic(), {10, 10}) == kGreen; }));
  // Green may also be what the record held before the refusal was handled, so the lobby runs on
  // before the final checks.
  settle();
  QCOMPARE(colourAt(summaryPicture(), {10, 10}), kGreen);
  // The refused preview is blank at this point, so green here shows that the whole earlier picture
  // is back and not just its corner.
  QCOMPARE(colourAt(summaryPicture(), {60, 60}), kGreen);
  QCOMPARE(colourAt(profilePicture(), {10, 10}), kGreen);
  QCOMPARE(user().getHasImageType(), 1);
}

void PictureUploadsTest::animatedAcceptedPlaysTheNewVideo() {
  openLobby();
  const TestVideo video = makeTestVideo(solidFrames({kBlue, kGreen}, {75, 75}));
  // The replies have to be ready before the upload. The answer "g" makes the client ask for the
  // fresh record again, and the kind 2 in that record leads it to 12.ogv and 12.png.
  _lobby->serve("/get/user/pics/12.ogv", video.bytes.toStdString());
  _lobby->serve("/get/user/pics/12.png", pngOf(75, 75, kBlue));
  _lobby->serveFresh(wire::compact(playerWith(2)));
  _lobby->serve("/set/userpic/", "g");
  uploadUserpic(write("moving.gif", picture_files::gif(75, 75, {{{40, 40, 200}, 10}, {{40, 200, 40}, 10}})));

  // The fresh record is asked for, and its video plays in the summary and the own profile.
  QVERIFY(waitFor([&] { return summaryVideo()->playing(); }));
  QCOMPARE(user().getHasImageType(), 2);
  QVERIFY(user().getUserpicOgv().has_value());
  QVERIFY(profileVideo()->playing());
}

void PictureUploadsTest::videosStillInUseStay() {
  // The clan has kind 2, so its video is downloaded to a temporary file that must outlive the
  // player's own upload.
  auto replies = clanReplies(true, 2);
  const TestVideo clanVideo = makeTestVideo(solidFrames({kGreen, kRed}, {75, 75}));
  replies.push_back({"/get/clan/pics/5.ogv", clanVideo.bytes.toStdString()});
  replies.push_back({"/get/clan/pics/5.png", pngOf(75, 75, kGreen)});
  openLobby(playerWith(0, true), replies);
  const std::shared_ptr<Clan> clan = user().getClan();
  QVERIFY(clan != nullptr);
  QVERIFY(waitFor([&] { return clan->getClanpicOgv().has_value(); }));
  // The path is copied now, so the last check is about this very file.
  const QString inUse = *clan->getClanpicOgv();
  // A video of a record that is gone.
  const std::optional<QString> stale =
      _lobby->services().fileManager().saveTempFile(QStringLiteral("77"), QByteArray("old video"));
  QVERIFY(stale && QFile::exists(*stale));

  // The player stays in the clan in this record, so the clan's video is still needed after the
  // refresh.
  _lobby->serveFresh(wire::compact(playerWith(0, true)));
  _lobby->serve("/set/userpic/", "g");
  uploadUserpic(write("moving.gif", picture_files::gif(40, 40, {{{40, 40, 200}, 10}})));
  // The stale file vanishing shows that the clearing has run; only after that does it mean
  // something that the clan's file still exists.
  QVERIFY(waitFor([&] { return !QFile::exists(*stale); }));
  QVERIFY(QFile::exists(inUse));
}

void PictureUploadsTest::onlyTheLatestUploadDecides_data() {
  QTest::addColumn<QString>("firstReply");
  QTest::addColumn<QString>("secondReply");
  // The picture of the last upload answered with "p", or the green one when there is none: "p"
  // then "F" leaves red, "F" then "p" leaves blue.
  QTest::addColumn<QColor>("shown");
  QTest::addColumn<qint64>("kind");
  // Before: green, kind 1; first upload red, second blue.
  QTest::newRow("first kept, second refused") << "p" << "F" << kRed << qint64(1);
  QTest::newRow("both refused") << "F" << "F" << kGreen << qint64(1);
  QTest::newRow("first refused, second kept") << "F" << "p" << kBlue << qint64(1);
  QTest::newRow("both kept") << "p" << "p" << kBlue << qint64(1);
}

void PictureUploadsTest::onlyTheLatestUploadDecides() {
  QFETCH(QString, firstReply);
  QFETCH(QString, secondReply);
  QFETCH(QColor, shown);
  QFETCH(qint64, kind);
  openFreshPicture();
  const std::string red = pngOf(75, 75, kRed), blue = pngOf(75, 75, kBlue);
  const std::string redText = QByteArray::fromStdString(red).toBase64().toStdString();
  const std::string blueText = QByteArray::fromStdString(blue).toBase64().toStdString();
  // The server picks the reply by the picture's Base64 text in the body, so each upload gets its
  // own answer whatever the order. The two pictures must therefore differ.
  _lobby->server().respondTo("/set/userpic/", redText, 200, firstReply.toStdString());
  _lobby->server().respondTo("/set/userpic/", blueText, 200, secondReply.toStdString());
  // Replies are held until released, which leaves the first upload unanswered while the second
  // file is chosen.
  _lobby->server().holdOn("/set/userpic/");

  uploadUserpic(write("red.png", red));
  uploadUserpic(write("blue.png", blue));
  QVERIFY(waitFor([&] { return _lobby->server().held() == 1; }));
  // Gives a second request time to show up if it were sent too early; without it the count of 1
  // would prove little.
  settle();
  // One at a time: the second waits for the first's reply.
  QCOMPARE(sent("/set/userpic/").size(), std::size_t(1));
  _lobby->server().release(1);
  // Both conditions are needed: two bodies seen, and one reply held, which is now the second
  // upload's.
  QVERIFY(waitFor([&] { return sent("/set/userpic/").size() == 2 && _lobby->server().held() == 1; }));
  QCOMPARE(sent("/set/userpic/")[0]["pic_data"].get<std::string>(), redText);
  QCOMPARE(sent("/set/userpic/")[1]["pic_data"].get<std::string>(), blueText);
  _lobby->server().release(1);
  // This only shows that the reply has left the server; settle then lets the client act on it
  // before the pictures are compared.
  QVERIFY(waitFor([&] { return _lobby->server().held() == 0; }));
  settle();
  QCOMPARE(colourAt(summaryPicture(), {10, 10}), shown);
  QCOMPARE(colourAt(user().getUserpic(), {10, 10}), shown);
  QCOMPARE(user().getHasImageType(), kind);
}

void PictureUploadsTest::badFilesAreNotSent_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  using namespace picture_files;
  QTest::newRow("over the byte limit") << "big.png" << QByteArray::fromStdString(noisePng(400, 400));
  QTest::newRow("over the pixel limit") << "bomb.png" << QByteArray::fromStdString(pngBomb(5000));
  QTest::newRow("a png named gif") << "fake.gif" << QByteArray::fromStdString(pngOf(40, 30, kRed));
  QTest::newRow("no picture") << "words.png" << QByteArray("just some words");
  // These are the same bytes as the valid picture in other tests, so only the ending can refuse
  // them.
  QTest::newRow("another ending") << "small.bmp" << QByteArray::fromStdString(pngOf(40, 30, kRed));
}

void PictureUploadsTest::badFilesAreNotSent() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  openLobby();
  // The server would accept an upload, so a file sent by mistake would also change the picture and
  // the kind checked below.
  _lobby->serve("/set/userpic/", "p");
  const QImage before = summaryPicture();
  uploadUserpic(write(name, bytes.toStdString()));
  settle();
  QVERIFY(sent("/set/userpic/").empty());
  // A refused file must still release the dialog, or the next upload could not open it.
  QVERIFY(overlay()->isHidden());
  QCOMPARE(summaryPicture(), before);
  QCOMPARE(user().getHasImageType(), 0);
}

// Needs a lobby whose permissions reply grants the right; with clanReplies(false) the first wait
// would use up kWait and fail.
void PictureUploadsTest::openManageView() {
  // The fresh record's clan and its permissions are in.
  QVERIFY(waitFor([&] { return user().getClanPermission(QStringLiteral("manage")); }));
  _lobby->press(QStringLiteral("Clans"));
  auto* manage = _lobby->lobby().findChild<ClanProfilePage*>()->findChild<QPushButton*>(QStringLiteral("Manage"));
  // The button may appear some time after the page opens, and a click on a hidden button would do
  // nothing.
  QVERIFY(waitFor([&] { return manage->isVisible(); }));
  QTest::mouseClick(manage, Qt::LeftButton);
  QVERIFY(_lobby->find<QWidget>(QStringLiteral("ClanManage"))->isVisible());
}

void PictureUploadsTest::clanPictureWithTheManageRight() {
  openLobby(playerWith(0, true), clanReplies(true));
  openManageView();
  // Holding the reply makes it possible to look at the preview while the upload is still
  // undecided.
  _lobby->server().holdOn("/set/clanpic/");
  _lobby->serve("/set/clanpic/", "p");
  const std::string blue = pngOf(75, 75, kBlue);
  _lobby->press(QStringLiteral("UpdateClanProfile"));
  choose(write("crest.png", blue));
  QVERIFY(waitFor([&] { return sent("/set/clanpic/").size() == 1; }));
  const wire::Json expected = {{"id_user", LobbyFixture::kUserId},
                               {"id_clan", kClan},
                               {"pic_data", QByteArray::fromStdString(blue).toBase64().toStdString()},
                               {"sk", "session-key"},
                               {"png", true}};
  QCOMPARE(wire::compact(sent("/set/clanpic/").front()), wire::compact(expected));
  // The preview shows before the reply.
  auto* page = _lobby->lobby().findChild<ClanProfilePage*>();
  auto* picture = page->findChild<QLabel*>(QStringLiteral("ManageClanpic"));
  QCOMPARE(colourAt(picture->pixmap().toImage(), {10, 10}), kBlue);
  _lobby->server().release(1);
  // The kind was 0 when the lobby opened; the accepted picture is then checked in the record and
  // in both views, Clanpic and ManageClanpic.
  QVERIFY(waitFor([&] { return user().getClan()->getHasImageType() == 1; }));
  QCOMPARE(colourAt(user().getClan()->getClanpic(), {70, 70}), kBlue);
  QCOMPARE(colourAt(page->findChild<QLabel*>(QStringLiteral("Clanpic"))->pixmap().toImage(), {10, 10}), kBlue);
  QCOMPARE(colourAt(picture->pixmap().toImage(), {10, 10}), kBlue);
}

void PictureUploadsTest::clanAnimatedPlaysInBothViews() {
  openLobby(playerWith(0, true), clanReplies(true));
  openManageView();
  const TestVideo video = makeTestVideo(solidFrames({kBlue, kGreen}, {75, 75}));
  // Served before the upload, because the answer "g" sends the client to these two paths.
  _lobby->serve("/get/clan/pics/5.ogv", video.bytes.toStdString());
  _lobby->serve("/get/clan/pics/5.png", pngOf(75, 75, kBlue));
  _lobby->serve("/set/clanpic/", "g");
  _lobby->press(QStringLiteral("UpdateClanProfile"));
  choose(write("crest.gif", picture_files::gif(75, 75, {{{40, 40, 200}, 10}, {{40, 200, 40}, 10}})));
  QVERIFY(waitFor([&] { return sent("/set/clanpic/").size() == 1; }));
  QCOMPARE(sent("/set/clanpic/").front()["gif"], wire::Json(true));
  QVERIFY(!sent("/set/clanpic/").front().contains("png"));

  // The clan's pictures are downloaded again, and its new video plays in the profile and
  // manage views.
  auto* page = _lobby->lobby().findChild<ClanProfilePage*>();
  QVERIFY(waitFor([&] { return user().getClan()->getClanpicOgv().has_value(); }));
  settle();
  // The clan reply still says hasImage 0, so the 2 comes from the answer "g" and not from newly
  // loaded clan data.
  QCOMPARE(user().getClan()->getHasImageType(), 2);
  int playingViews = 0;
  // Each of the two views has its own player, so the count must be exactly 2; one view left
  // without the video would give 1.
  for (VideoPlayer* player : page->findChildren<VideoPlayer*>()) playingViews += player->playing() ? 1 : 0;
  QCOMPARE(playingViews, 2);
}

void PictureUploadsTest::clanPictureWrongSizeIsNotSent() {
  openLobby(playerWith(0, true), clanReplies(true));
  openManageView();
  _lobby->serve("/set/clanpic/", "p");
  // The first file is one pixel too wide, and the second has the right size but is a JPEG.
  // Pressing the button again for the second also shows that the first refusal released the
  // dialog, since choose requires it to be visible.
  for (const auto& [name, bytes] : {std::pair{"wide.png", pngOf(76, 75, kBlue)}, {"photo.jpg", picture_files::jpeg(75, 75)}}) {
    _lobby->press(QStringLiteral("UpdateClanProfile"));
    choose(write(name, bytes));
  }
  settle();
  QVERIFY(sent("/set/clanpic/").empty());
  QCOMPARE(user().getClan()->getHasImageType(), 0);
}

// The right is looked up again while the manage view stays open.
void PictureUploadsTest::clanButtonFollowsTheManageRight() {
  openLobby(playerWith(0, true), clanReplies(true));
  openManageView();
  _lobby->serve("/set/clanpic/", "p");
  const QString crest = write("crest.png", pngOf(75, 75, kBlue));

  // Lost while the dialog is open: the choice is ignored and the dialog released.
  QVERIFY(_lobby->find<QWidget>(QStringLiteral("UpdateClanProfile"))->isVisible());
  _lobby->press(QStringLiteral("UpdateClanProfile"));
  QVERIFY(!overlay()->isHidden());
  // The new reply has to be in place before the client asks again, or it would read the old right
  // once more.
  _lobby->serve("/get/clan/user_permissions", wire::compact(permissions(false)));
  user()._request_clan_info();
  QVERIFY(waitFor([&] { return !user().getClanPermission(QStringLiteral("manage")); }));
  // The dialog was opened while the right was held, so the right has to be looked at again when
  // the file is chosen.
  choose(crest);
  QVERIFY(overlay()->isHidden());

  // Without the right the button opens nothing.
  _lobby->press(QStringLiteral("UpdateClanProfile"));
  QVERIFY(overlay()->isHidden());
  // Covers both the ignored choice and the press that opened nothing before the list of requests
  // is checked.
  settle();
  QVERIFY(sent("/set/clanpic/").empty());

  // With it again, the button borrows the dialog.
  _lobby->serve("/get/clan/user_permissions", wire::compact(permissions(true)));
  user()._request_clan_info();
  QVERIFY(waitFor([&] { return user().getClanPermission(QStringLiteral("manage")); }));
  _lobby->press(QStringLiteral("UpdateClanProfile"));
  QVERIFY(!overlay()->isHidden());
  choose(crest);
  // The list was empty above, so this body comes from the last choice, made after the right
  // returned.
  QVERIFY(waitFor([&] { return sent("/set/clanpic/").size() == 1; }));
}

void PictureUploadsTest::backgroundFollowsTheOptions() {
  openLobby();
  auto* background = _lobby->find<QLabel>(QStringLiteral("Background"));
  const QString stored = _lobby->services().fileManager().getAssetPath(QStringLiteral("main_background"));
  QFile::remove(stored);
  {
    // The inner block closes the file, so the whole picture is on disk before the signal makes the
    // lobby read it.
    QFile file(stored);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string picture = pngOf(64, 48, kGreen);
    file.write(picture.data(), static_cast<qint64>(picture.size()));
  }
  Options& options = *_lobby->frame().get_options();
  // Emitting the signal by hand replaces a change made in the options. The next check does not
  // wait, so the lobby has to update the background while the signal is being delivered.
  emit options.selection_bg_updated();
  QCOMPARE(background->pixmap().size(), QSize(64, 48));
  QCOMPARE(colourAt(background->pixmap().toImage(), {5, 5}), kGreen);

  // Reset in the options: the background the client ships.
  QVERIFY(QFile::remove(stored));
  emit options.selection_bg_updated();
  const QImage shipped(QStringLiteral(":/shipped/assets/main_background.png"));
  // A missing resource gives a null image, so this check keeps the comparison below from resting
  // on one.
  QVERIFY(!shipped.isNull());
  // Both sides are brought to one format, so that only the pixels decide.
  QCOMPARE(background->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
           shipped.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(PictureUploadsTest)
#include "PictureUploadsTest.moc"
