/*
 * Checks how the frame's single file dialog is lent to one borrower after another. A test borrows
 * it under a name with a handler, then types a path or cancels, and looks at the handler's record,
 * the borrower's current_dialog() and the overlay. A second borrower then makes its own choice,
 * which would expose a handler left connected by the first. Each test runs on a new frame, while
 * the two files to choose from are written again into a shared temporary directory.
 */
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "FrameFixture.h"
#include "platform/NodePath.h"
#include "window/filedialog/FileDialogBorrower.h"
#include "window/filedialog/SharedFileDialog.h"
#include "window/scripts/TopBar.h"

namespace {

QFileDialog* dialogOf(Menubar& frame) {
  return node<QFileDialog>(&frame, QStringLiteral("Mid/Screen/Menus/FileDialog/CenterContainer/FileDialog"));
}

// The overlay is an ancestor of the dialog, so hiding it makes the dialog invisible as well.
QWidget* overlayOf(Menubar& frame) { return node<QWidget>(&frame, QStringLiteral("Mid/Screen/Menus/FileDialog")); }

// Types the path into the dialog's file name field and presses Enter, as a player does.
void choose(Menubar& frame, const QString& path) {
  QLineEdit* name = dialogOf(frame)->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  QVERIFY(name != nullptr);
  name->setFocus();
  QTest::keyClicks(name, path);
  QTest::keyClick(name, Qt::Key_Return);
}

}  // namespace

class FileDialogBorrowerTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    QVERIFY(_files.isValid());
    // One byte is enough despite the .png names: the borrower passes on a path, and these tests
    // never decode the file. Each QFile closes at the end of its pass, which flushes it.
    for (const char* name : {"a.png", "b.png"}) {
      QFile file(_files.filePath(QString::fromLatin1(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("x");
    }
    _fixture = std::make_unique<FrameFixture>();
    _fixture->frame().show();
    QVERIFY(QTest::qWaitForWindowExposed(&_fixture->frame()));
  }
  void cleanup() { _fixture.reset(); }

  void aChoiceReachesOnlyItsBorrowerAndEndsTheBorrow();
  void cancelKeepsNothingConnected_data();
  void cancelKeepsNothingConnected();
  void aFrameWithoutDialogLendsNothing();

 private:
  QTemporaryDir _files;
  std::unique_ptr<FrameFixture> _fixture;
};

void FileDialogBorrowerTest::aChoiceReachesOnlyItsBorrowerAndEndsTheBorrow() {
  Menubar& frame = _fixture->frame();
  // Both borrowers share the same dialog, so only their connections keep their choices apart.
  FileDialogBorrower options(frame.sharedFileDialog());
  FileDialogBorrower lobby(frame.sharedFileDialog());
  QStringList heardByOptions, heardByLobby;

  QVERIFY(options.borrow(QStringLiteral("file_dialog_selected_selection"), {QStringLiteral("Pictures (*.png)")},
                         [&](const QString& path) { heardByOptions << path; }));
  QCOMPARE(options.current_dialog(), QStringLiteral("file_dialog_selected_selection"));
  QVERIFY(!overlayOf(frame)->isHidden());
  QVERIFY(dialogOf(frame)->isVisible());
  choose(frame, _files.filePath(QStringLiteral("a.png")));
  // cleanPath brings the expected path to a normal form, for example "dir//a.png" to "dir/a.png",
  // before the comparison.
  QCOMPARE(heardByOptions, QStringList{QDir::cleanPath(_files.filePath(QStringLiteral("a.png")))});
  // The choice alone ends the borrow; the test makes no call to give the dialog back.
  QVERIFY(options.current_dialog().isEmpty());
  QVERIFY(overlayOf(frame)->isHidden());

  QVERIFY(lobby.borrow(QStringLiteral("file_dialog_selected_userpic"), {}, [&](const QString& path) { heardByLobby << path; }));
  choose(frame, _files.filePath(QStringLiteral("b.png")));
  QCOMPARE(heardByLobby, QStringList{QDir::cleanPath(_files.filePath(QStringLiteral("b.png")))});
  // Still 1 after the lobby's choice of b.png: the first handler wasn't called again.
  QCOMPARE(heardByOptions.size(), 1);
  QVERIFY(lobby.current_dialog().isEmpty());
}

// Each row is one way to leave the dialog without a choice; the name selects the branch in the
// test.
void FileDialogBorrowerTest::cancelKeepsNothingConnected_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Esc") << "Esc";
  QTest::newRow("F4") << "F4";
  QTest::newRow("Close") << "Close";
  QTest::newRow("Cancel") << "Cancel";
}

void FileDialogBorrowerTest::cancelKeepsNothingConnected() {
  QFETCH(QString, how);
  Menubar& frame = _fixture->frame();
  FileDialogBorrower options(frame.sharedFileDialog());
  FileDialogBorrower lobby(frame.sharedFileDialog());
  int heardByOptions = 0;
  QStringList heardByLobby;
  QVERIFY(options.borrow(QStringLiteral("file_dialog_selected_battle"), {}, [&](const QString&) { ++heardByOptions; }));

  // The two keys go to the frame's window, Close is the button in the top bar, and Cancel belongs
  // to the dialog itself.
  if (how == "Esc") {
    QTest::keyClick(frame.windowHandle(), Qt::Key_Escape);
  } else if (how == "F4") {
    QTest::keyClick(frame.windowHandle(), Qt::Key_F4);
  } else if (how == "Close") {
    QTest::mouseClick(node<QAbstractButton>(&frame, QStringLiteral("Mid/Screen/TopBar/HMenu/Close")), Qt::LeftButton);
  } else {
    QAbstractButton* cancel = nullptr;
    for (QAbstractButton* button : dialogOf(frame)->findChildren<QAbstractButton*>()) {
      // Button texts can carry a mnemonic mark, so "&Cancel" is compared as "Cancel". The match
      // depends on the English label.
      if (button->text().remove('&') == QStringLiteral("Cancel")) cancel = button;
    }
    QVERIFY(cancel != nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
  }
  QVERIFY(options.current_dialog().isEmpty());
  QVERIFY(overlayOf(frame)->isHidden());
  QVERIFY(!dialogOf(frame)->isVisible());

  QVERIFY(lobby.borrow(QStringLiteral("file_dialog_selected_clanpic"), {}, [&](const QString& path) { heardByLobby << path; }));
  choose(frame, _files.filePath(QStringLiteral("a.png")));
  // A handler that outlived its cancelled borrow would have made this 1 when the lobby chose
  // a.png.
  QCOMPARE(heardByOptions, 0);
  QCOMPARE(heardByLobby.size(), 1);
}

// With a null dialog, borrow() must report false and leave no current name, so callers can test
// the result instead of the pointer.
void FileDialogBorrowerTest::aFrameWithoutDialogLendsNothing() {
  FileDialogBorrower nobody(nullptr);
  QVERIFY(!nobody.borrow(QStringLiteral("file_dialog_selected_userpic"), {}, [](const QString&) {}));
  QVERIFY(nobody.current_dialog().isEmpty());
}

QTEST_MAIN(FileDialogBorrowerTest)
#include "FileDialogBorrowerTest.moc"
