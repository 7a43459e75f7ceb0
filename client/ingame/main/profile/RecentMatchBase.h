#pragma once
// A quick-list row of the match history: both players' faces and names, the first player's
// block mirrored by the second's, each name green for the winner and red for the loser.
#include <QFrame>

#include <array>

class Character;
class QLabel;
class QToolButton;
struct MatchRow;

class RecentMatchBase : public QFrame {
  Q_OBJECT
 public:
  explicit RecentMatchBase(QWidget* parent = nullptr);

  // shownId and shownName: the player the profile shows.
  void load_match(const MatchRow& row, qint64 shownId, const QString& shownName);

 signals:
  void nameLinkClicked(const QString& name);
  void characterPressed(Character* character);

 private:
  struct Block {
    QLabel* name = nullptr;
    std::array<QToolButton*, 3> faces{};
    std::array<Character*, 3> characters{};
  };
  QWidget* makeBlock(Block& block, const QString& objectName, bool nameFirst);
  void fillBlock(Block& block, const QString& name, bool won, const QList<qint64>& team);

  Block _first;
  Block _second;
};
