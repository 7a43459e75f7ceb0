#pragma once
// One panel of the right panel's top-ten ring: a title, the arrows that turn the ring, ten
// rows Top1 to Top10 filled from the server's list (hidden until filled) and the button that
// opens the kind's top-hundred list.
#include <QFrame>
#include <QList>

#include "ingame/main/rankings/RankingKinds.h"

class QLabel;
class QProgressBar;
class QPushButton;

class TopTenPanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kRows = 10;

  TopTenPanel(rankings::Kind kind, const QString& objectName, const QString& title, QWidget* parent = nullptr);

  rankings::Kind kind() const { return _kind; }
  // Posts the panel's list once; the reply fills the rows.
  void ready();
  // Fills row i (0 to 9) from an entry and shows it.
  void fillRow(int i, const rankings::Entry& entry);

 signals:
  void leftPressed();
  void rightPressed();
  void entryPressed(const QString& name, bool clan);
  void topHundredPressed(int kind);

 private:
  struct Row {
    QPushButton* button;
    QLabel* name;
    QLabel* level = nullptr;
    QProgressBar* bar = nullptr;
  };
  void _on_reply(const QString& reply);

  rankings::Kind _kind;
  QList<Row> _rows;
  QList<QString> _names;
};
