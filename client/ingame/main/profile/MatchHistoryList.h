#pragma once
// One of the profile's three match histories: a "not found" notice, or a scroll view of the
// rows of one match kind, as face rows (the quick list) or as text rows.
#include <QWidget>

#include "wire/Json.h"

class Character;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class MatchHistoryList : public QWidget {
  Q_OBJECT
 public:
  enum class RowKind { Text, Faces };

  MatchHistoryList(const QString& objectName, const QString& title, RowKind kind, QWidget* parent = nullptr);

  // Removes every row and hides both the notice and the scroll view.
  void clear();
  // Builds one row per match of rows (a JSON list), in order, for the shown player.
  void fill(const wire::Json& rows, qint64 shownId, const QString& shownName);

  // The scroll view's height for n rows.
  static int heightFor(int rows, RowKind kind);

 signals:
  void nameLinkClicked(const QString& name);
  void characterPressed(Character* character);

 private:
  RowKind _kind;
  QLabel* _notFound;
  QScrollArea* _scroll;
  QWidget* _rows;
  QVBoxLayout* _rowsLayout;
};
