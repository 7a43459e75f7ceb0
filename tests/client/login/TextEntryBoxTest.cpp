// The text-entry box: what it copies into its field, when its entry line is masked, and what
// Send and Cancel leave behind. Timer2 is stepped by hand.
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "window/TextEntryBox.h"

namespace {

// A screen with two fields and a box whose Send on "First:" moves on to the second field.
struct Screen {
  // The lambda captures this, so a Screen has to stay where it was built; every test keeps it as a
  // local. Opening the second field from inside the sent signal makes the box move on during Send
  // itself, before _on_SendButton_pressed returns.
  Screen() {
    first.setParent(&root);
    second.setParent(&root);
    box.setParent(&root);
    second.setEchoMode(QLineEdit::Password);
    QObject::connect(&box, &TextEntryBox::sent, &root, [this](QLineEdit*, const QString& caption) {
      if (caption == QStringLiteral("First:")) {
        box.open(&second, QStringLiteral("Second:"));
      } else {
        box.forget();
      }
    });
  }
  // As a keyboard types it, letters outside Latin-1 too.
  void type(const QString& text) {
    // The line edit inserts the text carried by the event, so the whole string arrives as one
    // change, whatever its length. The key code plays no part.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box.entry(), &press);
  }
  void erase(int count) {
    // One key click for each letter, so every shorter text is a change of its own.
    for (int k = 0; k < count; ++k) QTest::keyClick(box.entry(), Qt::Key_Backspace);
  }
  void timeout() {
    // The timer is stopped first so that it cannot fire a second time later; the slot is then
    // called directly and no test waits a real second.
    box.timer2()->stop();
    box._on_Timer2_timeout();
  }
  bool entryMasked() const { return box.entry()->echoMode() == QLineEdit::Password; }

  // The order of members matters. They are destroyed from last to first, so the box and the fields
  // leave root before root goes. Were root destroyed first, it would delete children that are not
  // on the heap.
  QWidget root;
  QLineEdit first;
  QLineEdit second;
  TextEntryBox box;
};

}  // namespace

// Qt Test runs the private slots as tests. A slot with a twin ending in _data runs once for each
// row of that table. Each test builds its own Screen, so no text or timer state carries over.
class TextEntryBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void openingTakesTheFieldsTextAndMasking_data();
  void openingTakesTheFieldsTextAndMasking();
  void typingCopiesIntoTheField();
  void erasingEverythingKeepsTheLastTextUntilSend();
  void maskedEntryShowsPlainFromTheFirstChangeForOneSecond();
  void timeoutTakesTheFieldsMasking_data();
  void timeoutTakesTheFieldsMasking();
  void cancelKeepsTheTypedText();
  void sendWithoutFieldOnlyHides();
  void sendMovesOnWithTheNextFieldsOwnText();
  void untouchedSendLeavesTheNextFieldAsItWas();
};

void TextEntryBoxTest::openingTakesTheFieldsTextAndMasking_data() {
  QTest::addColumn<bool>("masked");
  QTest::addColumn<QString>("text");
  QTest::newRow("plain") << false << QStringLiteral("ichor");
  QTest::newRow("masked") << true << QStringLiteral("s3cr\"et\\");
  QTest::newRow("empty") << true << QString();
}

void TextEntryBoxTest::openingTakesTheFieldsTextAndMasking() {
  QFETCH(bool, masked);
  QFETCH(QString, text);
  Screen screen;
  // The echo mode is set before open, which gives the entry line the same masking as the field.
  screen.first.setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
  screen.first.setText(text);
  QVERIFY(screen.box.isHidden());
  screen.box.open(&screen.first, QStringLiteral("First:"));
  QVERIFY(!screen.box.isHidden());
  QCOMPARE(screen.box.caption(), QStringLiteral("First:"));
  QCOMPARE(screen.box.current_txt(), &screen.first);
  QCOMPARE(screen.box.entry()->text(), text);
  QCOMPARE(screen.entryMasked(), masked);
  // Filling the entry line on opening does not count as a change by the user: a masked line stays
  // masked and the timer rests.
  QVERIFY(!screen.box.timer2()->isActive());
}

void TextEntryBoxTest::typingCopiesIntoTheField() {
  Screen screen;
  screen.box.open(&screen.first, QStringLiteral("First:"));
  screen.type(QStringLiteral("Ka \"Ren\" \\ 月"));
  QCOMPARE(screen.first.text(), QStringLiteral("Ka \"Ren\" \\ 月"));
}

void TextEntryBoxTest::erasingEverythingKeepsTheLastTextUntilSend() {
  Screen screen;
  screen.first.setText(QStringLiteral("ab"));
  screen.box.open(&screen.first, QStringLiteral("First:"));
  // Two changes: "ab" becomes "a", which is copied, then becomes empty, which is not. The field is
  // left with "a" until Send writes the empty text.
  screen.erase(2);
  QCOMPARE(screen.box.entry()->text(), QString());
  QCOMPARE(screen.first.text(), QStringLiteral("a"));
  // The spy comes after the connection made in Screen, so by the time Send returns the signal is
  // counted and the box has already moved to the second field.
  QSignalSpy sent(&screen.box, &TextEntryBox::sent);
  screen.box._on_SendButton_pressed();
  QCOMPARE(sent.count(), 1);
  QCOMPARE(screen.first.text(), QString());
}

void TextEntryBoxTest::maskedEntryShowsPlainFromTheFirstChangeForOneSecond() {
  Screen screen;
  // Any caption other than "First:" will do here, as this test does not press Send.
  screen.box.open(&screen.second, QStringLiteral("Last:"));
  QVERIFY(screen.entryMasked());
  screen.type(QStringLiteral("p"));
  QVERIFY(!screen.entryMasked());
  QVERIFY(screen.box.timer2()->isActive());
  QVERIFY(screen.box.timer2()->isSingleShot());
  QCOMPARE(screen.box.timer2()->interval(), 1000);
  // While plain, a change does not start the timer again.
  screen.box.timer2()->stop();
  // The timer was stopped by hand, so if this change started it again, it would be active on the
  // next line.
  screen.type(QStringLiteral("w"));
  QVERIFY(!screen.box.timer2()->isActive());
  QVERIFY(!screen.entryMasked());
  screen.timeout();
  QVERIFY(screen.entryMasked());
  // The next change shows it plain again.
  screen.type(QStringLiteral("d"));
  QVERIFY(!screen.entryMasked());
  QVERIFY(screen.box.timer2()->isActive());
  // All three letters reached the field, whether the entry line was masked or plain when each was
  // typed.
  QCOMPARE(screen.second.text(), QStringLiteral("pwd"));
}

void TextEntryBoxTest::timeoutTakesTheFieldsMasking_data() {
  QTest::addColumn<int>("fieldMode");  // -1: no current field
  QTest::addColumn<bool>("maskedAfter");
  QTest::newRow("masked field") << int(QLineEdit::Password) << true;
  QTest::newRow("field shown plain") << int(QLineEdit::Normal) << false;
  QTest::newRow("no current field") << -1 << false;
}

void TextEntryBoxTest::timeoutTakesTheFieldsMasking() {
  QFETCH(int, fieldMode);
  QFETCH(bool, maskedAfter);
  Screen screen;
  screen.box.open(&screen.second, QStringLiteral("Last:"));
  screen.type(QStringLiteral("a"));
  QVERIFY(!screen.entryMasked());
  if (fieldMode < 0) {
    // With the field forgotten there is no echo mode to take over, and the entry line stays plain.
    screen.box.forget();
  } else {
    // The mode is changed after opening, so the row passes only if the timeout reads the field's
    // present mode and not the one seen by open.
    screen.second.setEchoMode(QLineEdit::EchoMode(fieldMode));
  }
  screen.timeout();
  QCOMPARE(screen.entryMasked(), maskedAfter);
}

void TextEntryBoxTest::cancelKeepsTheTypedText() {
  Screen screen;
  screen.box.open(&screen.first, QStringLiteral("First:"));
  screen.type(QStringLiteral("kept"));
  // Watches that Cancel does not emit sent, which would open the second field through the
  // connection in Screen.
  QSignalSpy sent(&screen.box, &TextEntryBox::sent);
  screen.box._on_CancelButton_pressed();
  QVERIFY(screen.box.isHidden());
  QCOMPARE(screen.box.current_txt(), nullptr);
  QCOMPARE(screen.box.entry()->text(), QString());
  // Typing has already copied the text into the field, and Cancel clears only the entry line, not
  // the field.
  QCOMPARE(screen.first.text(), QStringLiteral("kept"));
  QCOMPARE(sent.count(), 0);
}

void TextEntryBoxTest::sendWithoutFieldOnlyHides() {
  Screen screen;
  screen.box.open(&screen.first, QStringLiteral("First:"));
  screen.box.forget();
  // Text is put in after forget, so Send has something to write but no field to write it to. The
  // first field has to stay empty.
  screen.box.entry()->setText(QStringLiteral("left"));
  QSignalSpy sent(&screen.box, &TextEntryBox::sent);
  screen.box._on_SendButton_pressed();
  QVERIFY(screen.box.isHidden());
  QCOMPARE(sent.count(), 0);
  QCOMPARE(screen.first.text(), QString());
}

void TextEntryBoxTest::sendMovesOnWithTheNextFieldsOwnText() {
  Screen screen;
  screen.second.setText(QStringLiteral("already"));
  screen.box.open(&screen.first, QStringLiteral("First:"));
  screen.type(QStringLiteral("name"));
  // Send writes the first field, then the sent signal opens the second. The entry line therefore
  // ends with "already" and not with "name", and takes the masking of the password field.
  screen.box._on_SendButton_pressed();
  QCOMPARE(screen.first.text(), QStringLiteral("name"));
  QVERIFY(!screen.box.isHidden());
  QCOMPARE(screen.box.current_txt(), &screen.second);
  QCOMPARE(screen.box.caption(), QStringLiteral("Second:"));
  QCOMPARE(screen.box.entry()->text(), QStringLiteral("already"));
  QVERIFY(screen.entryMasked());
}

void TextEntryBoxTest::untouchedSendLeavesTheNextFieldAsItWas() {
  Screen screen;
  screen.first.setText(QStringLiteral("name"));
  screen.second.setText(QStringLiteral("already"));
  screen.box.open(&screen.first, QStringLiteral("First:"));
  // The first press moves on to the second field. The second press has the caption "Second:", so
  // it takes the other branch in Screen and forgets the field.
  screen.box._on_SendButton_pressed();
  screen.box._on_SendButton_pressed();
  QCOMPARE(screen.first.text(), QStringLiteral("name"));
  // The second field is sent with the text it was opened with, so pressing Send without typing
  // neither empties it nor gives it the first field's text.
  QCOMPARE(screen.second.text(), QStringLiteral("already"));
  QVERIFY(screen.box.isHidden());
  QCOMPARE(screen.box.current_txt(), nullptr);
  QCOMPARE(screen.box.entry()->text(), QString());
}

// The test class is declared in a source file, so its moc output has to be included in this same
// file, after the class.
QTEST_MAIN(TextEntryBoxTest)
#include "TextEntryBoxTest.moc"
