// The lobby's colours: each element takes its interface colour or variant, the row stripes
// follow the subtitles and windows colours, and a load of the options panel repaints the open
// lobby, rows built afterwards and the menu icons included.
#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include "LobbyFixture.h"
#include "data/options/OptionsStore.h"
#include "singletons/FileManager.h"
#include "wire/CompactJson.h"

namespace {

// Says where a colour is read from. The first three are palette entries of the widget; Chunk is a
// drawn pixel and is valid only for a progress bar.
enum class Slot { Text, DisabledText, Fill, Chunk };

// The five colours as the options store them.
struct Scheme {
  // Colours are hexadecimal without "#": six digits are RRGGBB and opaque, eight are AARRGGBB.
  const char* titles;
  const char* subtitles;
  const char* descriptions;
  const char* windows;
  const char* progress;
};

// The first three colours are all white here, so this scheme cannot show that an element takes the
// wrong one of them. The warm scheme has five different colours and can.
const Scheme kDefault{"ffffff", "ffffff", "ffffff", "00203c", "ab1e2c"};
const Scheme kWarm{"ffcc00", "ff8000", "c0c0c0", "402000", "00a000"};
// A translucent windows colour.
const Scheme kGlass{"00ffff", "8080ff", "ffff80", "80123456", "c04000"};

// Writes the colours and reads them back through the store. A lobby opened afterwards has them
// from the start, while one already open keeps its old colours until the options panel loads.
void storeScheme(OptionsStore& store, const Scheme& scheme) {
  store.set("titlesColor", scheme.titles);
  store.set("subtitlesColor", scheme.subtitles);
  store.set("descriptionsColor", scheme.descriptions);
  store.set("windowsColor", scheme.windows);
  store.set("progressColor", scheme.progress);
  store.save();
  store.load();
}

// "AARRGGBB".
QColor argb(const QString& text) { return QColor::fromRgba(text.toUInt(nullptr, 16)); }

// Channels may differ by one step from rounding.
bool near(const QColor& seen, const QColor& wanted) {
  // For example, 0x20 darkened by 0.3 is 32 x 0.7 = 22.4, which may be stored as 22 or 23. Alpha
  // is compared the same way.
  return std::abs(seen.red() - wanted.red()) <= 1 && std::abs(seen.green() - wanted.green()) <= 1 &&
         std::abs(seen.blue() - wanted.blue()) <= 1 && std::abs(seen.alpha() - wanted.alpha()) <= 1;
}

// A node by a path of names, each looked for below the one before.
QWidget* node(QWidget& root, const QString& path) {
  QWidget* at = &root;
  for (const QString& name : path.split(u'/')) {
    // findChild searches all levels below and returns the first match. Names such as "Username"
    // occur in several blocks, so a path has to start with a block that is unique enough.
    at = at->findChild<QWidget*>(name);
    // Has to be checked at each step, since the next turn of the loop searches below this node.
    if (at == nullptr) return nullptr;
  }
  return at;
}

QColor seen(QWidget& widget, Slot slot) {
  // A widget that has not been shown may not have its style applied yet. Without this the palette
  // could still hold colours from before it.
  widget.ensurePolished();
  const QPalette palette = widget.palette();
  switch (slot) {
    // The colour group is named outright, so the result does not depend on whether the window is
    // active or the widget enabled at the moment.
    case Slot::Text: return palette.color(QPalette::Active, widget.foregroundRole());
    case Slot::DisabledText: return palette.color(QPalette::Disabled, widget.foregroundRole());
    case Slot::Fill: return palette.color(QPalette::Active, widget.backgroundRole());
    case Slot::Chunk: {
      // Inside the filled quarter of a half-full bar.
      auto& bar = static_cast<QProgressBar&>(widget);
      // Changes the bar itself. At value 50 of 100 and a width of 200 it is filled up to about
      // 100, and the pixel read is at 50, 8, well inside the filled part. Fractions of the
      // picture's size keep this true when the screen scales it.
      bar.setRange(0, 100);
      bar.setValue(50);
      bar.resize(200, 16);
      const QImage picture = bar.grab().toImage();
      return picture.pixelColor(picture.width() / 4, picture.height() / 2);
    }
  }
  // Not reached for the four values above. An invalid colour is returned so that every path has a
  // result.
  return {};
}

QString described(const QColor& colour) { return colour.name(QColor::HexArgb); }

}  // namespace

// Needed to pass the two types through test columns and QFETCH. The macro has to stand outside any
// namespace and before the first use of the types.
Q_DECLARE_METATYPE(Scheme)
Q_DECLARE_METATYPE(Slot)

class LobbyColoursTest : public QObject {
  Q_OBJECT


  static void check(QWidget& root, const QString& path, Slot slot, const QString& wanted) {
    // A failed QVERIFY2 returns from check only. The failure is recorded, and the calling test
    // goes on with its next line.
    QWidget* widget = node(root, path);
    QVERIFY2(widget != nullptr, qPrintable(path));
    const QColor colour = seen(*widget, slot);
    QVERIFY2(near(colour, argb(wanted)),
             qPrintable(QStringLiteral("%1: %2, wanted #%3").arg(path, described(colour), wanted)));
  }

 private slots:
  // Makes one row for each pair of scheme and element: 3 schemes times 15 elements are 45 rows.
  void eachElementTakesItsColour_data() {
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Slot>("slot");
    QTest::addColumn<QString>("wanted");
    struct Element {
      const char* name;
      const char* path;
      Slot slot;
      // Under the default, warm and glass schemes.
      const char* wanted[3];
    };
    // Darkening by 0.3 multiplies each channel by 0.7: the warm subtitles ff8000 give 255 x 0.7 =
    // 178 (b2) and 128 x 0.7 = 90 (5a), so b25a00. Lightening by 0.1 adds a tenth of the distance
    // to 255: the default windows colour 00203c gives 26, 54 and 80, so 1a3650. Both leave alpha
    // alone, which is why the glass results keep 80.
    const Element elements[] = {
        {"summary name: titles", "RightPanel/Username", Slot::Text, {"ffffffff", "ffffcc00", "ff00ffff"}},
        {"top-10 header: titles", "TopsInfo/PanelTitle", Slot::Text, {"ffffffff", "ffffcc00", "ff00ffff"}},
        {"missions back, disabled: titles darkened by 0.5", "MissionsPage/Left", Slot::DisabledText,
         {"ff808080", "ff806600", "ff008080"}},
        {"news date line: subtitles darkened by 0.3", "NewBase/Header", Slot::Text, {"ffb2b2b2", "ffb25a00", "ff5a5ab2"}},
        {"top-10 streak place: subtitles", "TopsStreakInfo/Top", Slot::Text, {"ffffffff", "ffff8000", "ff8080ff"}},
        {"profile value: descriptions", "LadderBlock/Rank", Slot::Text, {"ffffffff", "ffc0c0c0", "ffffff80"}},
        {"summary start text: descriptions", "User/CanStart", Slot::Text, {"ffffffff", "ffc0c0c0", "ffffff80"}},
        {"profile rank cell: stripe A", "LadderBlock/Rank", Slot::Fill, {"80404040", "80402000", "80202040"}},
        {"profile wins cell: stripe B", "LadderBlock/Wins", Slot::Fill, {"80334d63", "80664d33", "80415d78"}},
        {"summary band: windows darkened by 0.3", "User/Color", Slot::Fill, {"ff00162a", "ff2d1600", "800d243c"}},
        {"clan leave button: windows darkened by 0.3", "TopRow/Leave", Slot::Fill, {"ff00162a", "ff2d1600", "800d243c"}},
        {"characters location box: windows darkened by 0.3", "CharactersPage/LocationFilter", Slot::Fill,
         {"ff00162a", "ff2d1600", "800d243c"}},
        {"missions status box: descriptions", "MissionList/StatusFilter", Slot::Text, {"ffffffff", "ffc0c0c0", "ffffff80"}},
        {"team groups add button: windows lightened by 0.1", "TeamWindow/AddGroup", Slot::Fill,
         {"ff1a3650", "ff53361a", "802a4867"}},
        {"summary level bar: progress", "User/ProgressBar", Slot::Chunk, {"ffab1e2c", "ff00a000", "ffc04000"}},
    };
    // The order has to be that of the wanted array, because the same index s picks the scheme and
    // its expected colour.
    const std::pair<const char*, Scheme> schemes[] = {{"default", kDefault}, {"warm", kWarm}, {"glass", kGlass}};
    for (int s = 0; s < 3; ++s) {
      for (const Element& element : elements) {
        QTest::addRow("%s, %s", schemes[s].first, element.name)
            << schemes[s].second << QString::fromLatin1(element.path) << element.slot
            << QString::fromLatin1(element.wanted[s]);
      }
    }
  }

  void eachElementTakesItsColour() {
    QFETCH(Scheme, scheme);
    QFETCH(QString, path);
    QFETCH(Slot, slot);
    QFETCH(QString, wanted);
    LobbyFixture lobby;
    // Stored before the lobby opens, so these rows test the colours it is built with. Repainting
    // an open lobby has its own test below.
    storeScheme(lobby.services().optionsStore(), scheme);
    check(lobby.open(), path, slot, wanted);
  }

  // Half-transparent dark grey and half-transparent blue with the default colours; stripe B
  // keeps alpha 0.5 under a translucent windows colour.
  void theStripesOfTheInformationGrids_data() {
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("stripeA");
    QTest::addColumn<QString>("stripeB");
    // Stripe A is the subtitles colour at a quarter of its brightness: 255 x 0.25 = 64, or 40 in
    // hexadecimal. Stripe B is the windows colour lightened by 0.2: 0, 32 and 60 become 51, 77 and
    // 99, so 334d63. Both have alpha 80, about one half.
    QTest::newRow("default") << "00203c" << "80404040" << "80334d63";
    // The windows alpha of 40 must not reach stripe B, so the expected values are the same as in
    // the row above.
    QTest::newRow("windows at alpha 0.25") << "4000203c" << "80404040" << "80334d63";
  }

  void theStripesOfTheInformationGrids() {
    QFETCH(QString, windows);
    QFETCH(QString, stripeA);
    QFETCH(QString, stripeB);
    LobbyFixture lobby;
    OptionsStore& store = lobby.services().optionsStore();
    // Only the windows colour is set. The subtitles stay at their default white, from which stripe
    // A is made.
    store.set("windowsColor", windows.toStdString());
    store.save();
    store.load();
    MainPages& root = lobby.open();
    const std::pair<const char*, QString> cells[] = {
        {"AccountBlock/Username", stripeA}, {"AccountBlock/GameRank", stripeB}, {"AccountBlock/Registered", stripeA},
        {"LadderBlock/LadderRank", stripeB}, {"LadderBlock/Streak", stripeA}, {"LadderBlock/XP", stripeB},
        {"ClanInfo/ClanName", stripeA}, {"ClanInfo/Abbreviation", stripeB}};
    // The loop does not stop at a wrong cell, so one run reports all of them.
    for (const auto& [cell, wanted] : cells) check(root, QString::fromLatin1(cell), Slot::Fill, wanted);
  }

  // The stored colours change and the options panel opens: its load repaints the open lobby,
  // and the news rows built after it carry the new colours too.
  void aLoadOfTheOptionsRepaintsTheOpenLobby() {
    LobbyFixture lobby;
    lobby.server().respondTo("/get/news/", "{}", 200,
                             wire::compact({{"id_news", 3}, {"time", 0}, {"title", "Old"}, {"author", "Team"},
                                            {"content", "Before"}}));
    // A sheet of grey menu icons, 26 x 26 each.
    const QString icons = lobby.services().fileManager().getAssetPath(QStringLiteral("menu_icons"));
    QDir().mkpath(QFileInfo(icons).path());
    // Room for six icons across and two down.
    QImage sheet(6 * 26, 52, QImage::Format_ARGB32);
    // Grey is neither of the colours expected later, so white or yellow in the middle of the icon
    // shows that the sheet was coloured and not drawn as it is.
    sheet.fill(Qt::gray);
    QVERIFY(sheet.save(icons, "PNG"));
    // Fetches the icon from the button at each call, so it sees a replaced icon. The pixel at 13,
    // 13 is the middle of 26 x 26.
    const auto homeIcon = [&lobby] {
      const QIcon icon = lobby.find<QAbstractButton>(QStringLiteral("Homepage"))->icon();
      return icon.pixmap(QSize(26, 26)).toImage().pixelColor(13, 13).name(QColor::HexArgb);
    };
    MainPages& root = lobby.open();
    root.show();
    // The news row is built from the server's answer, so Body/BodyBase can only be looked up after
    // this.
    QVERIFY(lobby.settle());
    check(root, QStringLiteral("RightPanel/Username"), Slot::Text, QStringLiteral("ffffffff"));
    QCOMPARE(homeIcon(), QStringLiteral("#ffffffff"));
    check(root, QStringLiteral("Body/BodyBase"), Slot::Text, QStringLiteral("ffffffff"));

    storeScheme(lobby.services().optionsStore(), kWarm);
    // Nothing changes before the panel loads.
    check(root, QStringLiteral("RightPanel/Username"), Slot::Text, QStringLiteral("ffffffff"));
    lobby.frame().readyOptions();
    // The menu button is looked up in the frame around the lobby, not below root.
    auto* menu = lobby.frame().findChild<QAbstractButton*>(QStringLiteral("MenuButton"));
    QVERIFY(menu != nullptr);
    // Opening the panel loads the options, and the checks that follow expect the repaint to be
    // finished when the click returns.
    QTest::mouseClick(menu, Qt::LeftButton);
    check(root, QStringLiteral("RightPanel/Username"), Slot::Text, QStringLiteral("ffffcc00"));
    check(root, QStringLiteral("LadderBlock/Wins"), Slot::Fill, QStringLiteral("80664d33"));
    // This row was built under the default colours, so it shows that existing news rows are
    // repainted and not only new ones.
    check(root, QStringLiteral("Body/BodyBase"), Slot::Text, QStringLiteral("ffc0c0c0"));
    QCOMPARE(homeIcon(), QStringLiteral("#ffffcc00"));
    // Closing the panel loads the same colours again.
    QTest::mouseClick(menu, Qt::LeftButton);
    // A second load with unchanged colours must leave the lobby as it is.
    check(root, QStringLiteral("RightPanel/Username"), Slot::Text, QStringLiteral("ffffcc00"));

    // A row built now, from the older item.
    lobby.server().respondTo("/get/news/", "\"newsID\":2}", 200,
                             wire::compact({{"id_news", 2}, {"time", 0}, {"title", "Older"}, {"author", "Team"},
                                            {"content", "After"}}));
    QTest::mouseClick(lobby.find<QAbstractButton>(QStringLiteral("Right")), Qt::LeftButton);
    QVERIFY(lobby.settle());
    auto* body = qobject_cast<QLabel*>(node(root, QStringLiteral("Body/BodyBase")));
    QVERIFY(body != nullptr);
    // Makes sure the row on view is the new one. The old row is already repainted and would pass
    // the colour check below as well.
    QVERIFY2(body->text().contains(QStringLiteral("After")), qPrintable(body->text()));
    check(root, QStringLiteral("Body/BodyBase"), Slot::Text, QStringLiteral("ffc0c0c0"));
    // The date line has the subtitles colour darkened by 0.3, so ff8000 becomes b25a00 on the new
    // row too.
    check(root, QStringLiteral("NewBase/Header"), Slot::Text, QStringLiteral("ffb25a00"));
  }

  // The pictures are for looking at, not for comparing; they go to the test's build directory.
  void rendersTheLobbyInTwoSchemes() {
    const QString pictures = QStringLiteral(QT_TESTCASE_BUILDDIR "/pictures/");
    // Saving a picture does not create missing directories, and a failed save would fail the test.
    QDir().mkpath(pictures);
    // Each scheme gets a lobby of its own, with answers and colours set before it opens.
    for (const auto& [name, scheme] : {std::pair{"default", kDefault}, std::pair{"warm", kWarm}}) {
      LobbyFixture lobby;
      lobby.server().respondTo("/get/news/", "{}", 200,
                               wire::compact({{"id_news", 3}, {"time", 0}, {"title", "Three moons"},
                                              {"author", "Team"}, {"content", "The [b]season[/b] opens."}}));
      lobby.server().respond("/get/ladderrank/", 200,
                             R"([{"name":"Ansel","xp":1400},{"name":"Brisa","xp":930},{"name":"Corvin","xp":120}])");
      storeScheme(lobby.services().optionsStore(), scheme);
      MainPages& root = lobby.open();
      root.show();
      QVERIFY(lobby.settle());
      // Homepage comes last, so the ladder button below is pressed from there. Each scheme leaves
      // six pictures, five pages and the top 100.
      for (const char* page : {"Characters", "Social", "Clans", "Missions", "Homepage"}) {
        lobby.press(QString::fromLatin1(page));
        QVERIFY(lobby.settle());
        // Only the success of saving is checked. A wrong colour in a picture does not fail this
        // test.
        QVERIFY(root.grab().save(pictures + QStringLiteral("lobby-%1-%2.png").arg(name, page)));
      }
      lobby.press(QStringLiteral("LadderButton"));
      QVERIFY(root.grab().save(pictures + QStringLiteral("lobby-%1-Top100.png").arg(name)));
    }
  }
};

QTEST_MAIN(LobbyColoursTest)
#include "LobbyColoursTest.moc"
