// The home page's news reader, the latest-news list and the lobby's chat button, over the
// test server.
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "LobbyFixture.h"
#include "wire/CompactJson.h"
#include "data/characters/Characters.h"
#include "data/skills/Skills.h"
#include "ingame/main/news/NewsBody.h"

namespace {

// The title carries the id, as in "Item 7", so a test can tell from the shown title which item
// arrived.
std::string item(qint64 id, const std::string& content = "Body", qint64 time = 1796126400) {
  return wire::compact({{"id_news", id}, {"time", time}, {"title", "Item " + std::to_string(id)},
                        {"author", "Team"}, {"content", content}});
}

// The pieces as "P:text", "C1:text", "S5:text", joined by "|".
QString described(const QList<news::NewsPiece>& pieces) {
  QStringList parts;
  for (const news::NewsPiece& piece : pieces) {
    const QString kind = piece.kind == news::NewsPiece::Plain       ? QStringLiteral("P")
                         : piece.kind == news::NewsPiece::Character ? QStringLiteral("C%1").arg(piece.id)
                                                                    : QStringLiteral("S%1").arg(piece.id);
    // The id belongs to the kind, so a plain piece has none: a skill block with id 5 and no text
    // reads "S5:".
    parts << kind + u':' + piece.text;
  }
  return parts.join(u'|');
}

}  // namespace

// Takes the place of the browser: QDesktopServices hands it the addresses it would have opened.
// The handler is found by the name "open", so that slot has to keep its name and its one QUrl
// argument.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

// The news requests share one path and are told apart by their body: "{}" asks for the latest
// item, "latestNews" for the list and "newsID" for one item. Opening the lobby already sends the
// first two, so each test registers its replies before openAndSettle().
class NewsTest : public QObject {
  Q_OBJECT

  static void settle(LobbyFixture& lobby) { QVERIFY(lobby.settle()); }
  static void openAndSettle(LobbyFixture& lobby) {
    lobby.open().show();
    // Waits until the requests sent on opening are answered, so what a test reads next is no
    // longer the loading state.
    settle(lobby);
  }
  // Counts the requests whose body holds the given text. With "newsID" that is any request for a
  // single item; with the number and the closing brace it is one item only, as "newsID":1} does
  // not match a request for 10.
  static int askedFor(LobbyFixture& lobby, const std::string& holds) {
    int count = 0;
    for (const auto& seen : lobby.server().seen()) {
      count += seen.path == "/get/news/" && seen.body.find(holds) != std::string::npos ? 1 : 0;
    }
    return count;
  }
  static void click(QWidget* button) {
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // The view shown: "reader", "Loading", "NotFound", or several joined by "+".
  static QString view(LobbyFixture& lobby) {
    // One view is expected at a time. Two at once give a text such as "reader+Loading", which
    // fails the comparison and names both.
    QStringList shown;
    if (!lobby.find<QWidget>(QStringLiteral("NewBase"))->isHidden()) shown << QStringLiteral("reader");
    for (const QString& name : {QStringLiteral("Loading"), QStringLiteral("NotFound")}) {
      if (!lobby.find<QWidget>(name)->isHidden()) shown << name;
    }
    return shown.join(u'+');
  }
  static QStringList blocks(LobbyFixture& lobby) {
    QStringList names;
    // Only direct children are taken, so the pictures and labels inside a block are left out, and
    // they come in the order they were added to the body.
    for (auto* block : lobby.find<QWidget>(QStringLiteral("Body"))->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      names << block->objectName();
    }
    return names;
  }

 private slots:
  // Each row pairs a content with its pieces in the notation of described(), where an empty text
  // means no pieces at all.
  void theBodyIsSplitAtItsBlocks_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("pieces");
    // Only character and skill blocks split the text; other markup stays inside the plain piece.
    QTest::newRow("no blocks") << "just [b]text[/b]" << "P:just [b]text[/b]";
    // A piece of nothing but spaces is dropped, while the line break in the next row is kept.
    QTest::newRow("only spaces") << "    " << "";
    QTest::newRow("a line break is content") << "\n" << "P:\n";
    QTest::newRow("one empty skill block") << "[skill id=5][/skill]" << "S5:";
    QTest::newRow("two character blocks")
        << "one [character id=1]x[/character] two [character id=2]y[/character] three"
        << "P:one |C1:x|P: two |C2:y|P: three";
    // The outer block wins: the skill block is not split off but stays as text inside the
    // character's piece.
    QTest::newRow("a skill block inside a character block")
        << "[character id=1]a [skill id=2]b[/skill][/character]" << "C1:a [skill id=2]b[/skill]";
    // An opening without its closing tag is no block, so the whole text stays plain.
    QTest::newRow("no closing tag") << "[character id=1] no end" << "P:[character id=1] no end";
    // The first opening is followed by another before any closing tag, so it stays plain text with
    // the "A". The block starts at id 2 and here runs to the last closing tag, which leaves the
    // inner one in its text: "B[/character]C".
    QTest::newRow("nested openings")
        << "[character id=1]A[character id=2]B[/character]C[/character]"
        << "P:[character id=1]A|C2:B[/character]C";
    QTest::newRow("character then skill") << "[character id=3]c[/character] mid [skill id=4]s[/skill] end"
                                          << "C3:c|P: mid |S4:s|P: end";
    // Nothing closes the second opening, so it stays plain together with the space before it.
    QTest::newRow("an opening after the last closing") << "[skill id=1]a[/skill] [skill id=2]b"
                                                       << "S1:a|P: [skill id=2]b";
    // An id needs at least one digit; without it even a properly closed block is plain text.
    QTest::newRow("no digits") << "[skill id=]a[/skill]" << "P:[skill id=]a[/skill]";
  }
  void theBodyIsSplitAtItsBlocks() {
    QFETCH(QString, content);
    QFETCH(QString, pieces);
    QCOMPARE(described(news::bodyPieces(content)), pieces);
  }

  void theLatestItemIsShownWithItsHeaderAndBlocks() {
    // Declared before the lobby, so the folder with the picture sheet is removed only after the
    // lobby is gone.
    QTemporaryDir atlases;
    QImage sheet(900, 75, QImage::Format_ARGB32);
    sheet.fill(Qt::darkCyan);
    QVERIFY(sheet.save(atlases.filePath("skills.png")));
    LobbyFixture lobby;
    // Set before the lobby opens, so the sheet is there when the skill block draws its picture.
    lobby.services().skills().skillpics.setFile(atlases.filePath("skills.png"));
    lobby.server().respondTo("/get/news/", "{}", 200,
                             wire::compact({{"id_news", 4}, {"time", 0}, {"title", "[b]Hello[/b] <i>x</i>"},
                                            {"author", "Mira [b]"}, {"content",
                                             "Intro\n[skill id=2][/skill] [character id=1]Her own words[/character]"
                                             "[character id=99][/character] end"}}));
    openAndSettle(lobby);
    QCOMPARE(lobby.visiblePage(), int(MainPages::kHomePage));
    QCOMPARE(view(lobby), QStringLiteral("reader"));
    const QString title = lobby.text(QStringLiteral("Title"));
    // The title's [b] turns into bold, while raw HTML is escaped and shown as typed.
    QVERIFY2(title.contains(QStringLiteral("<b>Hello</b>")) && title.contains(QStringLiteral("&lt;i&gt;")),
             qPrintable(title));
    const QString header = lobby.text(QStringLiteral("Header"));
    // Markup in the author's name is not converted: "[b]" stays as it is. Time 0 is the start of
    // the Unix epoch, a Thursday.
    QVERIFY2(header.contains(QStringLiteral("Thursday, 01/01/1970 00:00:00, by <b>Mira [b]</b>")), qPrintable(header));
    // The content has one more gap than there are blocks here: the single space between the skill
    // and the first character is dropped, so only "Intro" and "end" give a BodyBase.
    QCOMPARE(blocks(lobby), (QStringList{"BodyBase", "NewsSkillBase", "NewsCharacterBase", "NewsCharacterBase",
                                         "BodyBase"}));
    QWidget* body = lobby.find<QWidget>(QStringLiteral("Body"));
    // The same order as blocks() above, so index 1 is the skill, 2 the known character and 3 the
    // unknown one.
    const QList<QWidget*> shown = body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The skill's picture and its catalog description.
    auto* skillPicture = shown[1]->findChild<QPushButton*>(QStringLiteral("Picture"));
    QVERIFY(!skillPicture->isHidden());
    QVERIFY(!skillPicture->icon().isNull());
    // The skill block is empty and falls back to the catalog's description; the character block
    // below has its own text, which is shown instead. The angle brackets belong to the surrounding
    // tags and pin the whole text between them.
    QVERIFY(shown[1]->findChild<QLabel*>(QStringLiteral("Description"))->text().contains(QStringLiteral(">A sweeping cut.<")));
    QVERIFY(shown[2]->findChild<QLabel*>(QStringLiteral("Description"))->text().contains(QStringLiteral(">Her own words<")));
    // A character the catalog lacks: no picture, no text.
    QVERIFY(shown[3]->findChild<QPushButton*>(QStringLiteral("Picture"))->isHidden());
    QVERIFY(shown[3]->findChild<QLabel*>(QStringLiteral("Description"))->isHidden());
    // The skill's picture shows the skill on the characters page.
    click(skillPicture);
    QCOMPARE(lobby.visiblePage(), int(MainPages::kCharactersPage));
  }

  void pagingThroughTheItems() {
    LobbyFixture lobby;
    lobby.server().respondTo("/get/news/", "{}", 200, item(10));
    // The closing brace is part of the match, so the reply for item 1 does not also answer a
    // request for item 10.
    for (int id : {10, 8, 7, 2, 1}) {
      lobby.server().respondTo("/get/news/", "\"newsID\":" + std::to_string(id) + "}", 200, item(id));
    }
    // This reply is not JSON, so item 9 counts as missing.
    lobby.server().respondTo("/get/news/", "\"newsID\":9}", 200, "no such news");
    openAndSettle(lobby);
    QVERIFY(lobby.text(QStringLiteral("Title")).contains(QStringLiteral("Item 10")));
    // Newer on the latest shows it again from memory.
    click(lobby.find<QWidget>(QStringLiteral("Left")));
    QCOMPARE(view(lobby), QStringLiteral("reader"));
    // Item 10 came as the answer to the request for the latest, so no request by id has been sent
    // yet.
    QCOMPARE(askedFor(lobby, "newsID"), 0);
    // Older from 10: 9 is missing, the next press asks for 8.
    click(lobby.find<QWidget>(QStringLiteral("Right")));
    // The clock has not been stepped since the click, so the reply cannot have been taken in yet.
    QCOMPARE(view(lobby), QStringLiteral("Loading"));
    settle(lobby);
    QCOMPARE(view(lobby), QStringLiteral("NotFound"));
    click(lobby.find<QWidget>(QStringLiteral("Right")));
    settle(lobby);
    QCOMPARE(view(lobby), QStringLiteral("reader"));
    QVERIFY(lobby.text(QStringLiteral("Title")).contains(QStringLiteral("Item 8")));
    QCOMPARE(askedFor(lobby, "\"newsID\":9}"), 1);
    // Newer to 9 asks again (not kept), Newer to 10 shows it from memory.
    click(lobby.find<QWidget>(QStringLiteral("Left")));
    settle(lobby);
    QCOMPARE(askedFor(lobby, "\"newsID\":9}"), 2);
    click(lobby.find<QWidget>(QStringLiteral("Left")));
    // Checked without settling: an item from memory has to be there right after the click.
    QVERIFY(lobby.text(QStringLiteral("Title")).contains(QStringLiteral("Item 10")));
    QCOMPARE(askedFor(lobby, "\"newsID\":10}"), 0);
  }

  void olderOnTheFirstItemDoesNothing() {
    LobbyFixture lobby;
    lobby.server().respondTo("/get/news/", "{}", 200, item(1));
    openAndSettle(lobby);
    // Taken after the opening requests are done, so one more request from the click would show as
    // a difference.
    const int before = lobby.server().seenCount();
    // Ids start at 1, so there is nothing older to ask for: the reader stays up and no request
    // goes out.
    click(lobby.find<QWidget>(QStringLiteral("Right")));
    settle(lobby);
    QCOMPARE(view(lobby), QStringLiteral("reader"));
    QCOMPARE(lobby.server().seenCount(), before);
  }

  void theLatestNewsListFillsSixRowsThatOpenTheirItem() {
    LobbyFixture lobby;
    wire::Json list = wire::Json::array();
    // Nine items, newest first, for six rows, so the last three have no place.
    for (int id = 9; id >= 1; --id) list.push_back({{"id_news", id}, {"title", "[b]News " + std::to_string(id)}});
    lobby.server().respondTo("/get/news/", "latestNews", 200, wire::compact(list));
    lobby.server().respondTo("/get/news/", "{}", 200, item(9));
    lobby.server().respondTo("/get/news/", "\"newsID\":7}", 200, item(7));
    openAndSettle(lobby);
    for (int row = 1; row <= 6; ++row) {
      auto* button = lobby.find<QPushButton>(QStringLiteral("News%1").arg(row));
      QVERIFY(!button->isHidden());
      // Row 1 shows item 9 and row 6 item 4, hence 10 - row. The title's markup is shown as plain
      // text here and not turned into bold.
      QCOMPARE(button->toolTip(), QStringLiteral(">> [b]News %1").arg(10 - row));
      QVERIFY(button->text().startsWith(QStringLiteral(">> [b]")));
    }
    QVERIFY(lobby.find<QPushButton>(QStringLiteral("News7")) == nullptr);
    QCOMPARE(askedFor(lobby, "latestNews"), 1);
    // Leaves the home page first, so that the click on a news row also has to bring it back.
    click(lobby.find<QWidget>(QStringLiteral("Characters")));
    QCOMPARE(lobby.visiblePage(), int(MainPages::kCharactersPage));
    click(lobby.find<QWidget>(QStringLiteral("News3")));
    QCOMPARE(lobby.visiblePage(), int(MainPages::kHomePage));
    // Item 7 is row 3, as 10 - 3 = 7. It was only listed and never loaded, so it has to be asked
    // for.
    QCOMPARE(view(lobby), QStringLiteral("Loading"));
    settle(lobby);
    QVERIFY(lobby.text(QStringLiteral("Title")).contains(QStringLiteral("Item 7")));
  }

  // Apart from the first three, each reply is a full item with one member missing or of the wrong
  // type; an id as text and a time with a fraction are refused as well.
  void hostileItemReplies_data() {
    QTest::addColumn<QString>("reply");
    QTest::newRow("empty") << "";
    QTest::newRow("not JSON") << "no such news";
    QTest::newRow("a list") << "[1]";
    QTest::newRow("no id") << R"({"time":0,"title":"t","author":"a","content":"c"})";
    QTest::newRow("id as text") << R"({"id_news":"3","time":0,"title":"t","author":"a","content":"c"})";
    QTest::newRow("no content") << R"({"id_news":3,"time":0,"title":"t","author":"a"})";
    QTest::newRow("title a number") << R"({"id_news":3,"time":0,"title":5,"author":"a","content":"c"})";
    QTest::newRow("time a fraction") << R"({"id_news":3,"time":0.5,"title":"t","author":"a","content":"c"})";
  }
  void hostileItemReplies() {
    QFETCH(QString, reply);
    LobbyFixture lobby;
    lobby.server().respondTo("/get/news/", "{}", 200, reply.toStdString());
    // The same reply also answers the list, so one row tests both readers: the item view and the
    // list's rows.
    lobby.server().respondTo("/get/news/", "latestNews", 200, reply.toStdString());
    openAndSettle(lobby);
    QCOMPARE(view(lobby), QStringLiteral("NotFound"));
    // No item became the latest: Newer has nothing to show.
    click(lobby.find<QWidget>(QStringLiteral("Left")));
    QCOMPARE(view(lobby), QStringLiteral("NotFound"));
    QVERIFY(lobby.find<QWidget>(QStringLiteral("News1"))->isHidden());
  }

  void theChatButtonOpensTheLobbyInviteLink() {
    UrlCatcher catcher;
    // Set before the click, so the link goes to the catcher and no browser opens.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    LobbyFixture lobby;
    openAndSettle(lobby);
    click(lobby.find<QWidget>(QStringLiteral("Discord")));
    // The catcher is a local object, so the handler is taken back before it goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Comparing the whole list also shows that one click opens the link once.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://community.triad.example/chat/invite/lobby"))});
  }
};

QTEST_MAIN(NewsTest)
#include "NewsTest.moc"
