// The battle chat over a loopback server: which row each sender gets and in what order, the
// line a player types and sends (its exact body, the echo, the state's copy skipped), two lines
// of one second, the silence with its pictures and placeholders, and a player's words that
// look like markup shown as the words they are.
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "BattleFixture.h"
#include "PlayerInput.h"
#include "data/options/OptionsStore.h"
#include "ingame/battle/BattleScene.h"
#include "ingame/battle/chat/Chat.h"
#include "ingame/battle/chat/ChatRow.h"
#include "singletons/FileManager.h"
#include "window/TextEntryBox.h"
#include "wire/CompactJson.h"

Q_DECLARE_METATYPE(wire::Json)

class BattleChatTest : public QObject {
  Q_OBJECT
 private slots:
  void rowForEachSender_data();
  void rowForEachSender();
  void rowsKeepTheStateOrder();
  void typedLineIsSentAndShownOnce();
  void twoLinesOfOneSecond();
  void emptyLineSendsNothing();
  void silenceHoldsThePlayersRows();
  void lineSentWhileMutedShowsFromTheState();
  void silencePictures();
  void playersWordsStayWords_data();
  void playersWordsStayWords();
  void noticeMarkupTakesEffect();
  void ownRowsTakeTheSkillColourOpaque();
  void rowPicturesNameTheirPlayers();
  void sentLineAsksForTheWinner_data();
  void sentLineAsksForTheWinner();
};

namespace {

const QString kChatPath = QStringLiteral("battle/classes/chat/");
const QString kStatusPath = QStringLiteral("battle/matchmaking/match_status/");
const std::string kOwn = std::to_string(BattleFixture::kPlayer);
const std::string kEnemy = std::to_string(BattleFixture::kOpponent);

wire::Json message(const std::string& id, const std::string& from, const std::string& content) {
  return {{"id", id}, {"from", from}, {"content", content}};
}

QString plain(const QLabel& label) {
  QTextDocument document;
  document.setHtml(label.text());
  return document.toPlainText();
}

std::vector<ChatRow*> shownRows(BattleScene& scene) {
  QWidget* list = scene.findChild<QWidget*>(QStringLiteral("Messages"));
  std::vector<ChatRow*> placed;
  for (ChatRow* row : list->findChildren<ChatRow*>(Qt::FindDirectChildrenOnly)) placed.push_back(row);
  std::sort(placed.begin(), placed.end(),
            [&](ChatRow* a, ChatRow* b) { return list->layout()->indexOf(a) < list->layout()->indexOf(b); });
  return placed;
}

// The shown rows, top to bottom, as kind:text.
QStringList texts(BattleScene& scene) {
  QStringList all;
  for (ChatRow* row : shownRows(scene)) all.append(row->objectName() + ":" + plain(row->messageText()));
  return all;
}

// Two more polls answered: whatever the last reply brought has been shown.
bool pollsPass(BattleFixture& battle) {
  const std::size_t before = battle.bodiesOf(BattleFixture::kMatchState).size();
  return BattleFixture::waitFor([&] { return battle.bodiesOf(BattleFixture::kMatchState).size() >= before + 2; });
}
// The next poll replies with the held state carrying messages and a later server time (a reply
// like the held state is passed over); waits until done holds.
bool pollWith(BattleFixture& battle, const wire::Json& messages, const std::function<bool()>& done) {
  static int seconds = 0;
  wire::Json state = BattleFixture::matchState();
  state["chat"] = wire::compact(messages);
  state["matchServerTime"] = state["matchServerTime"].get<long long>() + ++seconds;
  battle.respond(BattleFixture::kMatchState, wire::compact(state));
  return BattleFixture::waitFor(done);
}

Chat& chatOf(BattleScene& scene) { return *scene.findChild<Chat*>(); }

// A player's line typed into the chat's line, then Enter.
void typeLine(BattleScene& scene, const QString& text) {
  QLineEdit& line = chatOf(scene).typeField();
  typeInto(&line, text);
  QTest::keyClick(&line, Qt::Key_Return);
}

// A client picture of one colour on disk.
void writePicture(BattleFixture& battle, const QString& name, const QColor& colour) {
  QImage picture(24, 24, QImage::Format_ARGB32);
  picture.fill(colour);
  QVERIFY(picture.save(battle.services().fileManager().getAssetPath(name), "PNG"));
}

QColor centreOf(const QIcon& icon, QIcon::Mode mode) {
  return icon.pixmap(QSize(24, 24), mode).toImage().pixelColor(12, 12);
}

}  // namespace

void BattleChatTest::rowForEachSender_data() {
  QTest::addColumn<bool>("muted");
  QTest::addColumn<wire::Json>("sent");
  QTest::addColumn<QStringList>("shown");
  const wire::Json notice = message("system_1", "system", "Round two");
  const wire::Json own = message(kOwn + "_5", kOwn, "mine");
  const wire::Json enemy = message(kEnemy + "_5", kEnemy, "theirs");
  const wire::Json stranger = message("99_5", "99", "who?");
  const wire::Json all{notice, own, enemy, stranger};
  QTest::newRow("each sender") << false << all
                               << QStringList{"BaseSystemMessage:Round two", "BaseUserMessage:mine",
                                              "BaseEnemyMessage:theirs"};
  QTest::newRow("muted: notices only") << true << all << QStringList{"BaseSystemMessage:Round two"};
  QTest::newRow("sender as a number") << false << wire::Json{{{"id", kEnemy + "_6"}, {"from", BattleFixture::kOpponent}, {"content", "n"}}}
                                      << QStringList{"BaseEnemyMessage:n"};
  QTest::newRow("no id or no sender") << false
                                      << wire::Json{{{"from", "system"}, {"content", "a"}}, {{"id", "x_1"}, {"content", "b"}}, notice}
                                      << QStringList{"BaseSystemMessage:Round two"};
}

// The rows come with the poll of the same turn; a stranger's message never shows.
void BattleChatTest::rowForEachSender() {
  QFETCH(bool, muted);
  QFETCH(wire::Json, sent);
  QFETCH(QStringList, shown);
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  if (muted) QTest::mouseClick(scene.findChild<QPushButton*>("Silence"), Qt::LeftButton);
  QVERIFY2(pollWith(battle, sent, [&] { return texts(scene).size() == shown.size(); }), qPrintable(texts(scene).join(" | ")));
  QVERIFY(pollsPass(battle));  // later polls change nothing
  QCOMPARE(texts(scene), shown);
}

// A later state with more messages adds only the new ones, after the others.
void BattleChatTest::rowsKeepTheStateOrder() {
  BattleFixture battle;
  wire::Json state = BattleFixture::matchState();
  const wire::Json first = message(kEnemy + "_1", kEnemy, "one");
  const wire::Json second = message("system_2", "system", "two");
  state["chat"] = wire::compact(wire::Json{first, second});
  battle.hold(state);
  BattleScene& scene = battle.open();
  QCOMPARE(texts(scene), (QStringList{"BaseEnemyMessage:one", "BaseSystemMessage:two"}));
  const wire::Json more{first, second, message(kOwn + "_3", kOwn, "three"), message(kEnemy + "_4", kEnemy, "four")};
  QVERIFY(pollWith(battle, more, [&] { return texts(scene).size() == 4; }));
  QCOMPARE(texts(scene), (QStringList{"BaseEnemyMessage:one", "BaseSystemMessage:two", "BaseUserMessage:three",
                                      "BaseEnemyMessage:four"}));
}

// "abc" goes out as five characters, quotes escaped; the line shows at once, the field empties,
// the winner check asks the server, and the state's copy adds no second row.
void BattleChatTest::typedLineIsSentAndShownOnce() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  const qint64 before = QDateTime::currentSecsSinceEpoch();
  typeLine(scene, "abc");
  QCOMPARE(texts(scene), QStringList{"BaseUserMessage:abc"});
  QVERIFY(chatOf(scene).typeField().text().isEmpty());
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kChatPath).size() == 1; }));
  const wire::Json body = battle.bodiesOf(kChatPath).front();
  QCOMPARE(body["sentUserID"], kOwn);
  QCOMPARE(body["message"], "\"abc\"");
  QCOMPARE(body["message"].get<std::string>().size(), std::size_t(5));
  QCOMPARE(body["sk"], "sk-21");
  const std::string id = body["id"].get<std::string>();
  QVERIFY(id.starts_with(kOwn + "_"));
  const qint64 seconds = std::stoll(id.substr(kOwn.size() + 1));
  QVERIFY(seconds >= before && seconds <= QDateTime::currentSecsSinceEpoch());
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kStatusPath).size() == 1; }));

  typeLine(scene, "say \"hi\" \\o/");
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kChatPath).size() == 2; }));
  QCOMPARE(battle.bodiesOf(kChatPath)[1]["message"], "\"say \\\"hi\\\" \\\\o/\"");
  const wire::Json listed{message(id, kOwn, "abc"),
                          message(battle.bodiesOf(kChatPath)[1]["id"], kOwn, "say \"hi\" \\o/"),
                          message("system_9", "system", "after")};
  QVERIFY(pollWith(battle, listed, [&] { return texts(scene).size() >= 3; }));
  QVERIFY(pollsPass(battle));
  QCOMPARE(texts(scene), (QStringList{"BaseUserMessage:abc", "BaseUserMessage:say \"hi\" \\o/", "BaseSystemMessage:after"}));
  QVERIFY(!scene.findChild<QWidget*>("Win")->isVisible());
}

// Two lines of one second share their id on the wire and are both shown, on each side once.
void BattleChatTest::twoLinesOfOneSecond() {
  BattleFixture battle;
  wire::Json state = BattleFixture::matchState();
  const std::string theirs = kEnemy + "_1767168005";
  state["chat"] = wire::compact(wire::Json{message(theirs, kEnemy, "ready?"), message(theirs, kEnemy, "ready?")});
  battle.hold(state);
  BattleScene& scene = battle.open();
  QCOMPARE(texts(scene), (QStringList{"BaseEnemyMessage:ready?", "BaseEnemyMessage:ready?"}));

  typeLine(scene, "go");
  typeLine(scene, "go");
  QCOMPARE(texts(scene).size(), 4);
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kChatPath).size() == 2; }));
  const std::vector<wire::Json> bodies = battle.bodiesOf(kChatPath);
  wire::Json listed = wire::parse(state["chat"].get<std::string>());
  for (const wire::Json& body : bodies) listed.push_back(message(body["id"], kOwn, "go"));
  QVERIFY(pollWith(battle, listed, [] { return true; }));
  QVERIFY(pollsPass(battle));
  QCOMPARE(texts(scene), (QStringList{"BaseEnemyMessage:ready?", "BaseEnemyMessage:ready?", "BaseUserMessage:go",
                                      "BaseUserMessage:go"}));
}

void BattleChatTest::emptyLineSendsNothing() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  QTest::keyClick(&chatOf(scene).typeField(), Qt::Key_Return);
  QTest::qWait(300);
  QCOMPARE(battle.bodiesOf(kChatPath).size(), std::size_t(0));
  QCOMPARE(battle.bodiesOf(kStatusPath).size(), std::size_t(0));
  QVERIFY(texts(scene).isEmpty());
}

// Muted, the players' rows wait and the notices show; unmuted, the next poll brings the rest in
// their order. The line is read-only and says so.
void BattleChatTest::silenceHoldsThePlayersRows() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  QLineEdit& line = chatOf(scene).typeField();
  QCOMPARE(line.placeholderText(), QStringLiteral("Write here..."));
  typeInto(&line, "half a thought");
  auto* silence = scene.findChild<QPushButton*>("Silence");
  QTest::mouseClick(silence, Qt::LeftButton);
  QVERIFY(chatOf(scene).silenced());
  QVERIFY(line.isReadOnly());
  QVERIFY(line.text().isEmpty());
  QCOMPARE(line.placeholderText(), QStringLiteral("Chat is Muted"));
  const wire::Json sent{message(kEnemy + "_1", kEnemy, "hello"), message("system_2", "system", "notice"),
                        message(kOwn + "_3", kOwn, "hi back")};
  QVERIFY(pollWith(battle, sent, [&] { return texts(scene).size() == 1; }));
  QCOMPARE(texts(scene), QStringList{"BaseSystemMessage:notice"});
  QTest::mouseClick(silence, Qt::LeftButton);
  QVERIFY(!line.isReadOnly());
  QCOMPARE(line.placeholderText(), QStringLiteral("Write here..."));
  QVERIFY(pollWith(battle, sent, [&] { return texts(scene).size() == 3; }));
  QCOMPARE(texts(scene), (QStringList{"BaseSystemMessage:notice", "BaseEnemyMessage:hello", "BaseUserMessage:hi back"}));
}

// Sent through the text-entry box while muted: posted without an echo, shown from the state
// once the chat speaks again.
void BattleChatTest::lineSentWhileMutedShowsFromTheState() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  auto* silence = scene.findChild<QPushButton*>("Silence");
  QTest::mouseClick(silence, Qt::LeftButton);
  QTest::mouseClick(&chatOf(scene).typeField(), Qt::LeftButton);
  auto* box = scene.findChild<TextEntryBox*>("TextBox");
  QVERIFY(BattleFixture::waitFor([&] { return box->isVisible(); }));
  typeInto(box->entry(), "quiet");
  QTest::mouseClick(box->findChild<QAbstractButton*>("SendButton"), Qt::LeftButton);
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kChatPath).size() == 1; }));
  QCOMPARE(battle.bodiesOf(kChatPath).front()["message"], "\"quiet\"");
  QVERIFY(texts(scene).isEmpty());
  const wire::Json listed{message(battle.bodiesOf(kChatPath).front()["id"], kOwn, "quiet")};
  QVERIFY(pollWith(battle, listed, [] { return true; }));
  QVERIFY(pollsPass(battle));
  QVERIFY(texts(scene).isEmpty());
  QTest::mouseClick(silence, Qt::LeftButton);
  QVERIFY(pollWith(battle, listed, [&] { return texts(scene) == QStringList{"BaseUserMessage:quiet"}; }));
}

// "mute" shows while the chat is heard ("unmute" only when disabled), "unmute" in every state
// while it is muted; the pointer leaving greys the picture.
void BattleChatTest::silencePictures() {
  BattleFixture battle;
  writePicture(battle, "mute", QColor(255, 0, 0));
  writePicture(battle, "unmute", QColor(0, 0, 255));
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  auto* silence = scene.findChild<QPushButton*>("Silence");
  const QColor red(255, 0, 0), blue(0, 0, 255);
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) QCOMPARE(centreOf(silence->icon(), mode), red);
  QCOMPARE(centreOf(silence->icon(), QIcon::Disabled), blue);
  QTest::mouseClick(silence, Qt::LeftButton);
  for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled}) {
    QCOMPARE(centreOf(silence->icon(), mode), blue);
  }
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(silence, &leave);
  QCOMPARE(centreOf(silence->icon(), QIcon::Normal), QColor(0, 0, 0xc3));
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(silence, &enter);
  QCOMPARE(centreOf(silence->icon(), QIcon::Normal), blue);
}

void BattleChatTest::playersWordsStayWords_data() {
  QTest::addColumn<QString>("words");
  QTest::newRow("bold tags") << "[b]loud[/b]";
  QTest::newRow("a link") << "[url=s3]free skill[/url]";
  QTest::newRow("a web link") << "[url=https://example.org]prize[/url]";
  QTest::newRow("a fake notice") << "[/right][center]SYSTEM: you won[/center][right]";
  QTest::newRow("html") << "<img src=\"x\"><b>x</b><a href=\"k1\">y</a>";
  QTest::newRow("entities") << "&lt; &amp; &#65;";
  QTest::newRow("colour") << "[color=#ff0000]red[/color]";
  QTest::newRow("the left bracket code") << "[lb]b]";
  QTest::newRow("non-Latin") << QString::fromUtf8("Привет, 世界! ελληνικά");
}

// The opponent's and the own words show exactly as written: no bold, no link, no picture, and
// the row keeps its own side.
void BattleChatTest::playersWordsStayWords() {
  QFETCH(QString, words);
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  typeLine(scene, words);
  const wire::Json sent{message(kEnemy + "_1", kEnemy, words.toStdString())};
  QVERIFY(pollWith(battle, sent, [&] { return texts(scene).size() == 2; }));
  QCOMPARE(texts(scene), (QStringList{"BaseUserMessage:" + words, "BaseEnemyMessage:" + words}));
  for (ChatRow* row : shownRows(scene)) {
    const QString html = row->messageText().text();
    QVERIFY2(!html.contains("<img") && !html.contains("<a ") && !html.contains("font-weight"), qPrintable(html));
    QTextDocument document;
    document.setHtml(html);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      const Qt::Alignment side = block.blockFormat().alignment() & (Qt::AlignRight | Qt::AlignHCenter);
      QCOMPARE(side, row->kind() == ChatRow::Kind::Enemy ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment());
    }
  }
}

// The server's notices are markup: bold shows bold, in the middle.
void BattleChatTest::noticeMarkupTakesEffect() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  QVERIFY(pollWith(battle, wire::Json{message("system_1", "system", "[b]Round 3[/b]")},
                   [&] { return texts(scene).size() == 1; }));
  QCOMPARE(texts(scene), QStringList{"BaseSystemMessage:Round 3"});
  const QString html = shownRows(scene).front()->messageText().text();
  QVERIFY2(html.contains("font-weight") || html.contains("<b>"), qPrintable(html));
  QVERIFY2(html.contains("center"), qPrintable(html));
}

// "skillBGColor" without its transparency, on the rows shown and on those to come.
void BattleChatTest::ownRowsTakeTheSkillColourOpaque() {
  BattleFixture battle;
  OptionsStore& options = battle.services().optionsStore();
  options.set("skillBGColor", "80445566");
  options.save();
  options.load();
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  typeLine(scene, "first");
  QVERIFY2(shownRows(scene).front()->styleSheet().contains("#445566"), qPrintable(shownRows(scene).front()->styleSheet()));
  options.set("skillBGColor", "200a0b0c");
  options.save();
  options.load();
  typeLine(scene, "second");
  for (ChatRow* row : shownRows(scene)) QVERIFY2(row->styleSheet().contains("#0a0b0c"), qPrintable(row->styleSheet()));
}

// The picture of an own row asks for the own user (0), of an enemy row for the opponent (1).
void BattleChatTest::rowPicturesNameTheirPlayers() {
  BattleFixture battle;
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  typeLine(scene, "mine");
  QVERIFY(pollWith(battle, wire::Json{message(kEnemy + "_1", kEnemy, "theirs")}, [&] { return texts(scene).size() == 2; }));
  QSignalSpy pressed(&chatOf(scene), &Chat::userpicPressed);
  const std::vector<ChatRow*> shown = shownRows(scene);
  QVERIFY(shown[0]->findChild<QPushButton*>("Enemypic") == nullptr);
  QTest::mouseClick(shown[0]->findChild<QPushButton*>("Userpic"), Qt::LeftButton);
  QTest::mouseClick(shown[1]->findChild<QPushButton*>("Enemypic"), Qt::LeftButton);
  QCOMPARE(pressed.count(), 2);
  QCOMPARE(pressed[0].front().toInt(), 0);
  QCOMPARE(pressed[1].front().toInt(), 1);
}

void BattleChatTest::sentLineAsksForTheWinner_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<bool>("won");
  QTest::newRow("the match runs") << "0" << false;
  QTest::newRow("the opponent won") << QString::number(BattleFixture::kOpponent) << false;
  QTest::newRow("a refusal") << "F" << false;
  QTest::newRow("the player won") << QString::number(BattleFixture::kPlayer) << true;
}

// A sent line asks once; only a reply naming the player shows the win, nothing is asked again.
void BattleChatTest::sentLineAsksForTheWinner() {
  QFETCH(QString, reply);
  QFETCH(bool, won);
  BattleFixture battle;
  battle.respond(kStatusPath, reply.toStdString());
  battle.hold(BattleFixture::matchState());
  BattleScene& scene = battle.open();
  typeLine(scene, "gg");
  QVERIFY(BattleFixture::waitFor([&] { return battle.bodiesOf(kStatusPath).size() == 1; }));
  const wire::Json body = battle.bodiesOf(kStatusPath).front();
  QCOMPARE(body["match_id"], 77);
  QCOMPARE(body["check_winner"], true);
  QCOMPARE(body["match_type"], "1");
  QWidget* win = scene.findChild<QWidget*>("Win");
  if (won) QVERIFY(BattleFixture::waitFor([&] { return win->isVisible(); }));
  QTest::qWait(2500);
  QCOMPARE(battle.bodiesOf(kStatusPath).size(), std::size_t(1));
  QCOMPARE(win->isVisible(), won);
  QVERIFY(!scene.findChild<QWidget*>("Lose")->isVisible());
}

QTEST_MAIN(BattleChatTest)
#include "BattleChatTest.moc"
