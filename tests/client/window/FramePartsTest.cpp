/*
 * Tests parts of the window frame on their own, without building the frame: the action behind a
 * key event, the cursors, the style sheet text and the link settings. The tests share no state;
 * those that need files make their own temporary directory. Expected values are written out as
 * literals, so changing a shipped hot spot or default colour means changing them here too.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ClientSettings.h"
#include "window/Cursors.h"
#include "window/HotKeys.h"
#include "window/StyleSheet.h"

class FramePartsTest : public QObject {
  Q_OBJECT
 private slots:
  void hotKeys_data();
  void hotKeys();
  void shippedCursorsCarryTheirHotSpots();
  void unreadableCursorFallsBack();
  void buttonsGetTheClickCursor();
  void styleSheetFollowsTheColours();
  void frameLinksAreSettings();
};

// An empty action means that the key does nothing. Esc acts on release although its action is
// called esc_pressed, while the F keys listed with an action act on press. Auto-repeat never acts:
// a held F5 gives "", and so does a repeated Esc release.
void FramePartsTest::hotKeys_data() {
  QTest::addColumn<int>("type");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("repeat");
  QTest::addColumn<QString>("action");
  const int press = QEvent::KeyPress, release = QEvent::KeyRelease;
  // The int() casts are needed because Qt Test checks each value's type against its column, and
  // Qt::Key is an enum.
  QTest::newRow("Esc pressed") << press << int(Qt::Key_Escape) << false << "";
  QTest::newRow("Esc released") << release << int(Qt::Key_Escape) << false << "esc_pressed";
  QTest::newRow("F1 pressed") << press << int(Qt::Key_F1) << false << "f1_pressed";
  QTest::newRow("F1 released") << release << int(Qt::Key_F1) << false << "";
  QTest::newRow("F2 pressed") << press << int(Qt::Key_F2) << false << "f2_pressed";
  QTest::newRow("F3 pressed") << press << int(Qt::Key_F3) << false << "";
  QTest::newRow("F4 pressed") << press << int(Qt::Key_F4) << false << "f4_pressed";
  QTest::newRow("F5 pressed") << press << int(Qt::Key_F5) << false << "f5_pressed";
  QTest::newRow("F5 held") << press << int(Qt::Key_F5) << true << "";
  QTest::newRow("Esc repeat released") << release << int(Qt::Key_Escape) << true << "";
  QTest::newRow("Enter") << press << int(Qt::Key_Return) << false << "";
}

void FramePartsTest::hotKeys() {
  QFETCH(int, type);
  QFETCH(int, key);
  QFETCH(bool, repeat);
  QFETCH(QString, action);
  const QKeyEvent event(QEvent::Type(type), key, Qt::NoModifier, QString(), repeat);
  QCOMPARE(HotKeys::actionFor(event), action);
}

void FramePartsTest::shippedCursorsCarryTheirHotSpots() {
  const Cursors cursors;
  // BitmapCursor shows that the picture was loaded, since a fallback would report a standard
  // shape.
  QCOMPARE(cursors.normal().shape(), Qt::BitmapCursor);
  QCOMPARE(cursors.normal().pixmap().size(), QSize(32, 32));
  QCOMPARE(cursors.normal().hotSpot(), QPoint(2, 2));
  QCOMPARE(cursors.click().shape(), Qt::BitmapCursor);
  QCOMPARE(cursors.click().hotSpot(), QPoint(11, 2));
}

// Covers a file that exists but can't be decoded and one that is missing. The two calls pass
// different fallbacks, so the shape must come from the argument and not from a fixed default.
void FramePartsTest::unreadableCursorFallsBack() {
  QTemporaryDir dir;
  const QString path = dir.filePath("cursor_normal.png");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  // Closing flushes the text, so the cursor loader reads the bytes and not an empty file.
  file.close();
  QCOMPARE(Cursors::fromPicture(path, Qt::ArrowCursor).shape(), Qt::ArrowCursor);
  QCOMPARE(Cursors::fromPicture(dir.filePath("missing.png"), Qt::PointingHandCursor).shape(), Qt::PointingHandCursor);
}

void FramePartsTest::buttonsGetTheClickCursor() {
  // The widgets are never handed to this object; its existence is enough for them to get their
  // cursors when they are polished.
  const Cursors cursors;
  QWidget window;
  auto* button = new QPushButton("Go", &window);
  auto* linkish = new QWidget(&window);
  linkish->setCursor(Qt::PointingHandCursor);
  auto* plain = new QWidget(&window);
  window.ensurePolished();
  // Polishing is forced because the window is never shown. The cast gives the list one element
  // type, as the button is a QPushButton*.
  for (QWidget* widget : {static_cast<QWidget*>(button), linkish, plain}) widget->ensurePolished();
  QCOMPARE(window.cursor().hotSpot(), cursors.normal().hotSpot());
  QCOMPARE(window.cursor().shape(), Qt::BitmapCursor);
  // Both cursors are bitmaps, so the hot spot tells them apart: (11, 2) for click, (2, 2) for
  // normal.
  QCOMPARE(button->cursor().hotSpot(), cursors.click().hotSpot());
  QCOMPARE(linkish->cursor().hotSpot(), cursors.click().hotSpot());
  // A plain child gets no cursor of its own and so inherits the window's.
  QVERIFY(!plain->testAttribute(Qt::WA_SetCursor));
}

void FramePartsTest::styleSheetFollowsTheColours() {
  const QString defaults = StyleSheet::build(StyleSheet::Colors{});
  QVERIFY(defaults.contains("rgba(0, 32, 60, 218)"));  // translucent navy panels
  QVERIFY(defaults.contains("rgba(171, 30, 44, 255)"));  // crimson accents
  QVERIFY(defaults.contains("Inter"));
  StyleSheet::Colors colors;
  // The panels' 218 is scaled by this alpha: 0x80 is 128, and 128 * 218 / 255 is about 109.4,
  // hence the 109 below. The opaque title colour keeps 255.
  colors.windows = QColor(0x10, 0x40, 0x20, 0x80);
  colors.titles = QColor(0xee, 0xdd, 0x00);
  const QString changed = StyleSheet::build(colors);
  QVERIFY(changed.contains("rgba(16, 64, 32, 109)"));  // the colour's own alpha carried over
  QVERIFY(changed.contains("rgba(238, 221, 0, 255)"));
  QVERIFY(!changed.contains("rgba(0, 32, 60, 218)"));
}

void FramePartsTest::frameLinksAreSettings() {
  QTemporaryDir dir;
  const QString file = dir.filePath("triad.conf");
  // The file doesn't exist yet, so loading yields the defaults and also writes them to it, as the
  // block below confirms.
  const ClientSettings first = ClientSettings::load({"triad", "--settings", file});
  QCOMPARE(first.forumUrl, ClientSettings::defaults().forumUrl);
  QCOMPARE(first.discordUrl, ClientSettings::defaults().discordUrl);
  {
    // The block ends the QSettings object, which writes the changed value to disk before the file
    // is loaded again.
    QSettings written(file, QSettings::IniFormat);
    QCOMPARE(written.value("Frame/forumUrl").toString(), first.forumUrl);
    written.setValue("Frame/discordUrl", "https://chat.example.test/x");
  }
  QCOMPARE(ClientSettings::load({"triad", "--settings", file}).discordUrl, QStringLiteral("https://chat.example.test/x"));
}

QTEST_MAIN(FramePartsTest)
#include "FramePartsTest.moc"
