#pragma once
// The lobby's matchmaking poller. At lobby entry it asks the server whether a search or a
// match is still running and resumes it; while a search runs it asks every 5 s whether the
// match exists, and hands the first match state to BattleManager and the lobby root.
#include <QObject>
#include <QString>

class BattlePage;
class LobbyControls;
class QTimer;

class BattleSearchTick : public QObject {
  Q_OBJECT
 public:
  // Posts the two requests of the lobby entry at once.
  BattleSearchTick(LobbyControls& controls, BattlePage& page, QObject* parent = nullptr);

 private slots:
  void _request_searching_response(const QString& reply);
  void _on_match_state_updated(const QString& reply);
  void _on_Timer_timeout();
  void _on_search_update_response(const QString& reply);
  void startPolling();

 private:
  void askMatchState();

  LobbyControls& _controls;
  BattlePage& _page;
  QTimer* _timer;
  bool _handedOver = false;
};
