#pragma once
// One player's whole client for the battle's end-to-end test: the global services and the
// window frame on a server, taken from the loading screen through the log-in (with a session
// the server gave) to the lobby, which hands the match over to the battle screen. view()
// tells what the battle screen shows.
#include <QString>

#include <memory>

#include "wire/Json.h"

class BattleScene;
class GlobalServices;
class Menubar;

class BattleClient {
 public:
  static constexpr int kWait = 60000;  // ms; a bound on waiting, never a measure

  BattleClient(const QString& baseUrl, const QString& dataDir);
  ~BattleClient();

  // Up to the battle screen's match start; false when a step did not come in time.
  bool openMatch(const QString& sessionReply);
  BattleScene* scene() const;
  QString screenName() const;
  // Presses the frame's Surrender and confirms it.
  bool surrender();
  // Presses the shown result panel's confirm button.
  bool confirmResult();
  // Ends the own turn with nothing chosen: Press When Ready, then the round-over's Confirm.
  bool passTurn();
  // Clicks the chat's line, types text into the text-entry box it opens and presses Send.
  bool chat(const QString& text);
  // {"screen", and on the battle screen "loaded", "own" and "enemy" (the characters' names
  // in panel order), "ownBelow", "clock" (seconds left), "ready" (the turn label), "turn",
  // "result" ("Win", "Lose" or "") with the panel's "headline", "opponent" and "text" (plain text);
  // "chat" (the chat's rows top to bottom, each its kind and plain text: "BaseEnemyMessage:hi");
  // on the lobby "ratio", "level" and "rank" as the player's summary shows them}.
  wire::Json view() const;

 private:
  std::unique_ptr<GlobalServices> _services;
  std::unique_ptr<Menubar> _frame;
};
