// The two background pictures of the options: chosen through the frame's shared file dialog
// as a player does, refused when the file is no picture, reset to the shipped pictures.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "FrameFixture.h"
#include "platform/NodePath.h"
#include "singletons/FileManager.h"
#include "TestFiles.h"
#include "window/filedialog/FileDialogBorrower.h"
#include "window/options/Options.h"

namespace {



// Paints one flat 32 x 20 picture and returns its file bytes in the given format. The tests call
// this again to compare stored files byte by byte, so the same colour and format must give the
// same bytes each time.
QByteArray encoded(const QColor& colour, const char* format) {
  QImage picture(32, 20, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, format);
  return bytes;
}

QByteArray pngOf(const QColor& colour) { return encoded(colour, "PNG"); }

// Reads the middle pixel, e.g. (16, 10) of an unscaled 32 x 20 picture, so scaling a flat picture
// doesn't matter. A label without a pixmap gives an invalid QColor, which equals no real colour: a
// test with == fails on it, but one with != passes.
QColor centreOf(const QLabel* preview) {
  const QImage shown = preview->pixmap().toImage();
  return shown.isNull() ? QColor() : QColor(shown.pixel(shown.width() / 2, shown.height() / 2));
}

}  // namespace

// Each test, and each data row, gets a new frame from init(), while _files lives as long as the
// test object. Files such as mine.png can therefore be left from an earlier test, and each test
// writes the ones it chooses from.
class BackgroundPicturesTest : public QObject {
  Q_OBJECT
 private slots:
  // Opens the options at the backgrounds page before each test. The page has to be on screen,
  // because isVisible() on its message label holds only while every ancestor is shown too.
  void init() {
    QVERIFY(_files.isValid());
    _fixture = std::make_unique<FrameFixture>();
    Menubar& frame = _fixture->frame();
    frame.readyOptions();
    _options = frame.get_options();
    _options->_on_MenuButton_pressed();
    QVERIFY(_options->isVisible());
    node<QTabWidget>(_options, QStringLiteral("TabContainer"))->setCurrentIndex(1);
    press("OptionsCustomizationBackgrounds");
  }
  void cleanup() { _fixture.reset(); }

  void aChosenPictureReplacesTheFile_data();
  void aChosenPictureReplacesTheFile();
  void aCancelledChoiceLeavesTheFileAndNoHandler();
  void aFileThatIsNoPictureIsRefused_data();
  void aFileThatIsNoPictureIsRefused();
  void thePictureItselfIsNotCopiedOntoItself();
  void aResetRemovesOnlyOurCopy();
  void aLinkInThePicturesPlaceIsNotWrittenThrough();

 private:
  // Finds the one dialog node of the frame, the same that a FileDialogBorrower over
  // sharedFileDialog() lends out.
  QFileDialog* dialog() const {
    return node<QFileDialog>(&_fixture->frame(), QStringLiteral("Mid/Screen/Menus/FileDialog/CenterContainer/FileDialog"));
  }
  // A QVERIFY that fails here records the failure and leaves only this helper; the calling test
  // still runs its next line.
  void press(const char* name) {
    QPushButton* button = _options->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY(button != nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Types the path into the dialog's file name field and presses Enter.
  void choose(const QString& path) {
    // The button pressed before must already have opened the dialog.
    QVERIFY(dialog()->isVisible());
    // fileNameEdit is the object name inside Qt's own widget dialog, so this works only while the
    // dialog isn't the platform's native one.
    QLineEdit* name = dialog()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->setFocus();
    QTest::keyClicks(name, path);
    QTest::keyClick(name, Qt::Key_Return);
  }
  QString picturePath(const char* name) const {
    return _fixture->globals().fileManager().getAssetPath(QString::fromLatin1(name));
  }

  QTemporaryDir _files;
  std::unique_ptr<FrameFixture> _fixture;
  // Not deleted here; init() fetches it anew from each new frame.
  Options* _options = nullptr;
};

// The last column says which signal must fire. For "battle" it is false, so the test expects 0
// selection signals and 1 battle signal.
void BackgroundPicturesTest::aChosenPictureReplacesTheFile_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QString>("preview");
  QTest::addColumn<bool>("selection");
  QTest::newRow("selection") << "UpdateSelection" << "main_background" << "SelectionBG" << true;
  QTest::newRow("battle") << "UpdateBattle" << "battle_background" << "BattleBG" << false;
}

void BackgroundPicturesTest::aChosenPictureReplacesTheFile() {
  QFETCH(QString, button);
  QFETCH(QString, picture);
  QFETCH(QString, preview);
  QFETCH(bool, selection);
  const QString stored = picturePath(picture.toLatin1().constData());
  // A black picture is put in place first, so that the green one can only come from the choice.
  QVERIFY(writeBytes(stored, pngOf(Qt::black)));
  const QByteArray chosen = pngOf(QColor(0x20, 0xc0, 0x60));
  QVERIFY(writeBytes(_files.filePath(QStringLiteral("mine.png")), chosen));
  // Both spies are connected before the click, and the one for the other picture proves that its
  // signal stays silent.
  QSignalSpy selectionUpdated(_options, &Options::selection_bg_updated);
  QSignalSpy battleUpdated(_options, &Options::battle_bg_updated);

  press(button.toLatin1().constData());
  choose(_files.filePath(QStringLiteral("mine.png")));
  // The stored file must equal the chosen one byte for byte; a picture decoded and saved again
  // might not.
  QCOMPARE(fileBytes(stored), chosen);
  QCOMPARE(selectionUpdated.count(), selection ? 1 : 0);
  QCOMPARE(battleUpdated.count(), selection ? 0 : 1);
  QCOMPARE(centreOf(_options->findChild<QLabel*>(preview)), QColor(0x20, 0xc0, 0x60));
  QVERIFY(!dialog()->isVisible());
  QVERIFY(node<QWidget>(&_fixture->frame(), QStringLiteral("Mid/Screen/Menus/FileDialog"))->isHidden());
}

void BackgroundPicturesTest::aCancelledChoiceLeavesTheFileAndNoHandler() {
  const QString stored = picturePath("main_background");
  QVERIFY(writeBytes(stored, pngOf(Qt::black)));
  QVERIFY(writeBytes(_files.filePath(QStringLiteral("mine.png")), pngOf(Qt::white)));
  QSignalSpy updated(_options, &Options::selection_bg_updated);
  press("UpdateSelection");
  // The key goes to the frame's window, not to the dialog itself.
  QTest::keyClick(_fixture->frame().windowHandle(), Qt::Key_Escape);
  QVERIFY(!dialog()->isVisible());

  // The next borrower hears only its own choice.
  FileDialogBorrower lobby(_fixture->frame().sharedFileDialog());
  QStringList heard;
  QVERIFY(lobby.borrow(QStringLiteral("file_dialog_selected_userpic"), {},
                       [&](const QString& path) { heard << path; }));
  // A white picture is chosen for the second borrower. If the cancelled handler were still
  // connected, it would store this file over the black one and emit the signal, which the checks
  // below would catch.
  choose(_files.filePath(QStringLiteral("mine.png")));
  QCOMPARE(heard.size(), 1);
  QCOMPARE(fileBytes(stored), pngOf(Qt::black));
  QCOMPARE(updated.count(), 0);
}

void BackgroundPicturesTest::aFileThatIsNoPictureIsRefused_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("text") << QByteArray("not a picture at all");
  QTest::newRow("empty") << QByteArray();
  // A PNG signature takes 8 bytes and its header chunk 25, so 40 bytes keep a whole header and cut
  // off the pixels. Looking at the header alone would accept this file.
  QTest::newRow("truncated PNG") << pngOf(Qt::white).left(40);
  // A picture that Qt can decode, but not a PNG: neither the file's name nor a successful decode
  // is enough.
  QTest::newRow("BMP named .png") << encoded(Qt::white, "BMP");
}

void BackgroundPicturesTest::aFileThatIsNoPictureIsRefused() {
  QFETCH(QByteArray, bytes);
  const QString stored = picturePath("battle_background");
  QVERIFY(writeBytes(stored, pngOf(Qt::black)));
  QVERIFY(writeBytes(_files.filePath(QStringLiteral("fake.png")), bytes));
  QSignalSpy updated(_options, &Options::battle_bg_updated);
  press("UpdateBattle");
  choose(_files.filePath(QStringLiteral("fake.png")));
  QCOMPARE(fileBytes(stored), pngOf(Qt::black));
  QCOMPARE(updated.count(), 0);
  // The refusal must also be told to the player. Only the presence of a text is checked, not its
  // wording.
  QLabel* message = _options->findChild<QLabel*>(QStringLiteral("BackgroundsInfo"));
  QVERIFY(message->isVisible());
  QVERIFY(!message->text().isEmpty());
}

void BackgroundPicturesTest::thePictureItselfIsNotCopiedOntoItself() {
  const QString stored = picturePath("main_background");
  QVERIFY(writeBytes(stored, pngOf(Qt::red)));
  QSignalSpy updated(_options, &Options::selection_bg_updated);
  press("UpdateSelection");
  // Source and target are the same path here. Clearing the target before copying would destroy the
  // picture, so the file must keep its bytes and no update may be announced.
  choose(stored);
  QCOMPARE(fileBytes(stored), pngOf(Qt::red));
  QCOMPARE(updated.count(), 0);
}

// A reset deletes the cache's own file, and the preview falls back to the shipped picture. A
// link in its place goes, never the file it names.
void BackgroundPicturesTest::aResetRemovesOnlyOurCopy() {
  const QString stored = picturePath("main_background");
  QVERIFY(writeBytes(stored, pngOf(Qt::red)));
  QSignalSpy updated(_options, &Options::selection_bg_updated);
  press("OptionsCustomizationBackgroundsSelectionReset");
  QVERIFY(!QFile::exists(stored));
  QCOMPARE(updated.count(), 1);
  QLabel* preview = _options->findChild<QLabel*>(QStringLiteral("SelectionBG"));
  // Checked before the colour, since an empty preview would also differ from red.
  QVERIFY(!preview->pixmap().isNull());
  QVERIFY(centreOf(preview) != QColor(Qt::red));

  const QString players = _files.filePath(QStringLiteral("players.png"));
  QVERIFY(writeBytes(players, pngOf(Qt::blue)));
  // QFile::link doesn't replace an existing file, so this needs the first reset to have removed
  // the stored picture.
  QVERIFY(QFile::link(players, stored));
  press("OptionsCustomizationBackgroundsSelectionReset");
  // exists() follows links and is also false for a dangling one, so isSymLink() is needed to show
  // that the link itself is gone.
  QVERIFY(!QFileInfo::exists(stored) && !QFileInfo(stored).isSymLink());
  QCOMPARE(fileBytes(players), pngOf(Qt::blue));
  // The spy counts on from the first reset: 1 then, 2 now.
  QCOMPARE(updated.count(), 2);
}

// Opening the stored path for writing would follow the link and overwrite players.png. The link
// must instead give way to a regular file with the green picture, while the blue one stays as it
// was.
void BackgroundPicturesTest::aLinkInThePicturesPlaceIsNotWrittenThrough() {
  const QString stored = picturePath("battle_background");
  const QString players = _files.filePath(QStringLiteral("players.png"));
  QVERIFY(writeBytes(players, pngOf(Qt::blue)));
  // Nothing is written to the stored path beforehand, because the link can only be made where no
  // file exists.
  QVERIFY(QFile::link(players, stored));
  QVERIFY(writeBytes(_files.filePath(QStringLiteral("mine.png")), pngOf(Qt::green)));
  press("UpdateBattle");
  choose(_files.filePath(QStringLiteral("mine.png")));
  QVERIFY(!QFileInfo(stored).isSymLink());
  QCOMPARE(fileBytes(stored), pngOf(Qt::green));
  QCOMPARE(fileBytes(players), pngOf(Qt::blue));
}

QTEST_MAIN(BackgroundPicturesTest)
#include "BackgroundPicturesTest.moc"
