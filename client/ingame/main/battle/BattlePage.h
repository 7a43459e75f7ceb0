#pragma once
// The lobby's battle page: one button per match kind (ladder, quick, private with the
// opponent's name field inside it), a cancel control and a queue clock per kind, the
// left panel's searching box, and a 2 s lock after a cancel. A press checks the team (and
// the private opponent's name), saves the team, enters the server queue; the poller
// (BattleSearchTick) takes the search on from there.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ingame/main/battle/QueueClock.h"

class AnimationPlayer;
class FrameClock;
class LobbyControls;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class SearchingBox;

namespace Ui {
class BattlePage;
}

class BattlePage : public QWidget {
  Q_OBJECT
 public:
  static inline const QString kPrivateNameCaption = QStringLiteral("Private Battle Enemy Username:");

  // The page sets the queue undecided: lobby entry, until the poller hears from the server.
  BattlePage(LobbyControls& controls, SearchingBox& searching, QWidget* parent = nullptr);
  ~BattlePage() override;

  // The banner sheet: three cells side by side, ladder, quick, private.
  void setBanners(const QImage& sheet);

  std::optional<int> current_queue() const;
  std::optional<qint64> private_found_id() const { return _privateFoundId; }

  // Locks the three buttons and queues the kind's search animation.
  void searching_anim(int kind);
  // Unlocks the three buttons and the name field.
  void enable_queues();

  // What the poller learnt: at lobby entry, the kind the server still searches (nothing:
  // idle); later, that the search is over.
  void resume(std::optional<int> kind);
  void end_search();

 signals:
  // The server took the entry: the poller asks again in 5 s.
  void entered();

 private slots:
  void _on_Battle_pressed(int kind);
  void _on_Battle_mouse_entered(int kind);
  void _on_Battle_mouse_exited(int kind);
  void _on_BattleCancel_pressed(int kind);
  void _on_QueueCancel_pressed();
  void _on_PrivateName_entered(const QString& name);
  void _on_private_getuser_answer(const QString& reply);
  void _on_team_updated();
  void _on_enter_response(const QString& reply);
  void _on_exit_response(const QString& reply);
  void _on_Timer_timeout();
  void _on_frame(double elapsedSeconds);

 private:
  struct KindNodes {
    QPushButton* button;
    QWidget* hover;
    QWidget* searching;
    QLabel* counter;
    QPushButton* cancel;
    AnimationPlayer* searchPlayer;
    AnimationPlayer* hoverPlayer;
  };
  using Entry = std::pair<QString, bool>;  // animation name, backward

  void on_battle_pressed_continue(int kind, bool nameVerified);
  bool privateNameRefused(const QString& name) const;
  void lookUp(const QString& name);
  void matchmake();
  void cancel(std::optional<int> kind);
  void failedEntry();
  void becomeIdle();
  void setQueue(std::optional<int> queue);
  void queueAnimation(AnimationPlayer* player, const QString& name, bool backward);
  void update_counters();
  void setPointerTaken(bool taken);
  void followFrames();

  std::unique_ptr<Ui::BattlePage> ui;
  LobbyControls& _controls;
  SearchingBox& _searching;
  FrameClock& _clock;
  std::array<KindNodes, 3> _kinds{};
  QTimer* _lockTimer;
  QueueClock _queueClock;
  // Each of the four search players with the animations waiting for it, first in first out.
  std::vector<std::pair<AnimationPlayer*, std::deque<Entry>>> _animationQueue;
  std::optional<qint64> _privateFoundId;
  bool _cancel = false;
  // The name look-up whose answer counts: a newer look-up replaces it, so an older answer
  // finds no one to take it.
  QPointer<QObject> _lookup;
  QMetaObject::Connection _frames;
};
