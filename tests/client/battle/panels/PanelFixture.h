#pragma once
// Battle panels over the client's own content pack: its characters, skills and render
// backgrounds with their atlases and client pictures, a logged-in player and a held match
// whose turn a test sets.
#include <QString>

#include "AccountServer.h"
#include "TestServices.h"
#include "wire/Json.h"

class PanelFixture {
 public:
  static constexpr qint64 kPlayer = 21;
  static constexpr qint64 kOpponent = 34;
  // A character of the pack whose four skills are 1-4, and one with another render background.
  static constexpr qint64 kCharacter = 1;
  static constexpr qint64 kOther = 2;

  PanelFixture();

  GlobalServices& services() const { return *_services; }
  // Holds a match in which it is the player's turn, or the opponent's.
  void setMyTurn(bool mine);
  // Runs the frame clock on: enough frames of dt seconds for the bars to reach their targets
  // and draw them.
  void frames(int count = 3, double dt = 10.0);

  // A team member of the character with the four skills 1-4 ready (cost 0, target type 8).
  static wire::Json member(double health);
  static wire::Json skillEntry(qint64 id);
  // An effect with one subeffect titled title.
  static wire::Json effect(qint64 picture, const std::string& title, qint64 ownerSlot = 3);

 private:
  TestServices _services;
  Listener _listener;
};
