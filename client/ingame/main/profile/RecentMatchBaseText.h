#pragma once
// A ladder- or private-list row of the match history: the date, both names and the winner
// on one line, the winner green when the shown player won and red when the opponent did.
#include <QFrame>

class QLabel;
struct MatchRow;

class RecentMatchBaseText : public QFrame {
  Q_OBJECT
 public:
  explicit RecentMatchBaseText(QWidget* parent = nullptr);

  void load_match(const MatchRow& row, qint64 shownId, const QString& shownName);

  // The row's markup as last filled.
  const QString& markup() const { return _markup; }

 signals:
  void nameLinkClicked(const QString& name);

 private:
  QLabel* _text;
  QString _markup;
};
