#pragma once
// Typing as a player does: one key event per character into an emptied field, whatever the
// characters (QTest::keyClicks knows only the keys of a Latin keyboard).
#include <QLineEdit>
#include <QString>
#include <QTest>

inline void typeInto(QLineEdit* field, const QString& text) {
  field->clear();
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}
