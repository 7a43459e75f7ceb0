#pragma once
// The top-hundred window over the lobby: five lists (ladder, streak, highest level, highest
// streak, clans), one per tab, each a scroll list of rows rebuilt whole from every reply. The
// ladder and clan lists are fetched until one reply has been shown; the other three on every
// opening of their tab.
#include <QList>
#include <QFrame>

#include "ingame/main/rankings/RankingKinds.h"

class QPushButton;
class QScrollArea;
class QVBoxLayout;

class Top100s : public QFrame {
  Q_OBJECT
 public:
  // window: the lobby's overlay that holds this, shown and hidden with it.
  explicit Top100s(QWidget& window);

  // What the lobby's ranking buttons do: shows the window with the kind's list and tab and
  // loads it; any other kind shows the window with no list and no tab.
  void _on_LadderButton_pressed(int kind);
  // Releases the tabs, presses the kind's one and loads its list.
  void _on_Type_pressed(int kind);
  void _on_CLOSE_pressed();
  // Run when the lobby becomes ready: the two once-fetched lists ask at once.
  void ready();

  void load_ladder_top_100() { load(rankings::kLadder); }
  void load_streak_top_100() { load(rankings::kStreak); }
  void load_highladder_top_100() { load(rankings::kHighestLevel); }
  void load_highstreak_top_100() { load(rankings::kHighestStreak); }
  void load_clan_ladder_top_100() { load(rankings::kClanLadder); }

 signals:
  void entryPressed(const QString& name, bool clan);

 private:
  struct List {
    QScrollArea* scroll;
    QVBoxLayout* rows;
    QWidget* template_;  // Top0
    bool loaded = false;
  };
  void load(rankings::Kind kind);
  void showOnly(int kind);
  void releaseTabs();
  void fill(rankings::Kind kind, const QString& reply);

  QWidget& _window;
  QList<QPushButton*> _tabs;
  QList<List> _lists;
};
