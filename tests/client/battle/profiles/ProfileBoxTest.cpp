// The two profile boxes of the battle's top bar: the name, title and rank of each player in
// its own form, the opponent's name on the result panels, names shown as typed, the picture
// by picture kind, and a video that starts again only while "animations" is on.
#include <QCryptographicHash>
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

#include "BattleFixture.h"
#include "TestVideo.h"
#include "data/options/OptionsStore.h"
#include "data/users/Users.h"
#include "ingame/battle/BattleScene.h"
#include "platform/NodePath.h"
#include "platform/RichText.h"

// The tests serve a made-up opponent and pictures through the fixture, open the battle scene and
// read the labels of the two profile boxes. Answers and options are set before the scene opens,
// because opening is what asks for them. The helpers find labels by node path, so a renamed node
// shows up as a failed check. Pictures are told apart by colour, read at the centre of the sprite,
// and are waited for because they may arrive after the opening.
class ProfileBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void textsOfBothBoxes();
  void namesShowAsTyped();
  void pictureByKind_data();
  void pictureByKind();
  void videoLoopsOnlyWithAnimations_data();
  void videoLoopsOnlyWithAnimations();
};

namespace {

constexpr qint64 kOpponent = BattleFixture::kOpponent;

wire::Json opponentObject(const std::string& name = "Oren Vale") {
  wire::Json object = userObject(kOpponent);
  object["name"] = name;
  return object;
}

// The opponent's answer is tied to a request naming infoID 34, so a request for the player's own
// record doesn't receive it. Both the answer and the match state must be in place before open.
BattleScene& openWith(BattleFixture& battle, const wire::Json& opponent) {
  battle.respondTo("/get/user/", "\"infoID\":\"34\"", opponent.dump());
  battle.hold(BattleFixture::matchState());
  return battle.open();
}

// The label holds converted rich text, so the expected markup goes through the same conversion
// before the two are compared. A missing label gives false instead of a null access.
bool shows(QObject* root, const QString& path, const QString& markup) {
  const auto* label = node<QLabel>(root, path);
  return label != nullptr && label->text() == RichText::toQtRichText(markup);
}

// A missing label or picture gives an invalid colour, so a caller can keep polling until the
// picture is there.
QColor spriteColour(QObject* root, const QString& box) {
  const auto* sprite = node<QLabel>(root, box + "/Userpic/Sprite");
  const QPixmap picture = sprite != nullptr ? sprite->pixmap() : QPixmap();
  return picture.isNull() ? QColor() : picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
}

}  // namespace

void ProfileBoxTest::textsOfBothBoxes() {
  BattleFixture battle;
  BattleScene& scene = openWith(battle, opponentObject());
  QVERIFY(shows(&scene, "UserProfile/VBox/Username", "[right]Mara Quill[/right]"));
  // An empty title still keeps its alignment tags.
  QVERIFY(shows(&scene, "UserProfile/VBox/Title", "[right][/right]"));
  QVERIFY(shows(&scene, "UserProfile/VBox/Rank", "[right]RANK 1[/right]"));
  QVERIFY(shows(&scene, "EnemyProfile/VBox/Username", "Oren Vale"));
  QVERIFY(shows(&scene, "EnemyProfile/VBox/Rank", "RANK 1"));
  for (const char* panel : {"Win", "Lose"}) {
    QVERIFY2(shows(&scene, QStringLiteral("%1/EnemyName").arg(panel), "[center]Oren Vale[/center]"), panel);
  }
}

void ProfileBoxTest::namesShowAsTyped() {
  BattleFixture battle;
  BattleScene& scene = openWith(battle, opponentObject("[b]Oren[/b] <i>x</i>"));
  // The document renders the label's HTML as a reader would see it. Brackets and tags come out as
  // plain characters only if they were escaped, since a working tag would vanish from the text.
  QTextDocument document;
  document.setHtml(node<QLabel>(&scene, "EnemyProfile/VBox/Username")->text());
  QCOMPARE(document.toPlainText(), "[b]Oren[/b] <i>x</i>");
  document.setHtml(node<QLabel>(&scene, "Win/EnemyName")->text());
  QCOMPARE(document.toPlainText(), "[b]Oren[/b] <i>x</i>");
}

// Both pictures are served in both rows, red as the default and blue as the user's own, so the
// colour shows which one the kind selected.
void ProfileBoxTest::pictureByKind_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("default picture") << 0 << QColor(Qt::red);
  QTest::newRow("own still picture") << 1 << QColor(Qt::blue);
}

void ProfileBoxTest::pictureByKind() {
  QFETCH(int, kind);
  QFETCH(QColor, colour);
  BattleFixture battle;
  battle.respond("/get/user/pics/34.png", pngBytes(Qt::blue));
  const std::string fallback = pngBytes(Qt::red);
  battle.respond("/get/user/default_userpic.png", fallback);
  // The users' store is given the MD5 of exactly the bytes served as the default picture, so the
  // two must be changed together.
  battle.services().users().loadUserpics(QString::fromLatin1(
      QCryptographicHash::hash(QByteArray::fromStdString(fallback), QCryptographicHash::Md5).toHex()));
  wire::Json opponent = opponentObject();
  opponent["hasImage"] = kind;
  BattleScene& scene = openWith(battle, opponent);
  QTRY_COMPARE(spriteColour(&scene, "EnemyProfile"), colour);
}

void ProfileBoxTest::videoLoopsOnlyWithAnimations_data() {
  QTest::addColumn<bool>("animations");
  QTest::newRow("animations on") << true;
  QTest::newRow("animations off") << false;
}

void ProfileBoxTest::videoLoopsOnlyWithAnimations() {
  QFETCH(bool, animations);
  BattleFixture battle;
  battle.services().optionsStore().set("animations", animations);
  // Two frames at four a second make a video half a second long.
  const TestVideo video = makeTestVideo(solidFrames({Qt::red, Qt::green}, QSize(32, 32)), 4);
  // The still picture is blue, a colour the video lacks, so it can't pass for a video frame.
  battle.respond("/get/user/pics/34.png", pngBytes(Qt::blue));
  battle.respond("/get/user/pics/34.ogv", video.bytes.toStdString());
  wire::Json opponent = opponentObject();
  opponent["hasImage"] = 2;
  BattleScene& scene = openWith(battle, opponent);
  // Video compression is lossy, so the colours are compared with a tolerance.
  const auto near = [&](const QColor& colour) { return nearColour(spriteColour(&scene, "EnemyProfile"), colour); };
  // Green is the last frame. Waiting for it first matters, because the red of the first pass would
  // otherwise count as a loop.
  QTRY_VERIFY_WITH_TIMEOUT(near(Qt::green), 5000);
  // Two frames at four a second: a loop shows the first frame again within a second.
  bool redAgain = false;
  QElapsedTimer waited;
  waited.start();
  // 1.5 seconds would hold three passes of the video, which leaves room for a slow start of the
  // next one.
  while (waited.elapsed() < 1500 && !redAgain) {
    QTest::qWait(20);
    redAgain = near(Qt::red);
  }
  QCOMPARE(redAgain, animations);
}

#include "ProfileBoxTest.moc"
QTEST_MAIN(ProfileBoxTest)
