#pragma once
// The lobby over a small test server: the global services with a roster of four characters
// (one secret), their skills, one mission and five tags, a logged-in player, the window frame,
// and the lobby built the way the frame builds it. The frame clock is stepped by hand.
#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "TestHttpServer.h"
#include "TestServices.h"
#include "ingame/main/MainPages.h"
#include "window/Menubar.h"
#include "wire/Json.h"

class CharacterSelectionSlot;
class QAbstractButton;
class QComboBox;
class QLabel;
class TextEntryBox;

class LobbyFixture {
 public:
  static constexpr qint64 kUserId = 12;

  // The player's record as the server serves it; tests change members before open().
  static wire::Json player();

  // extraCharacters: more public characters, "Extra 1", "Extra 2" ..., after the four.
  explicit LobbyFixture(const wire::Json& player = LobbyFixture::player(), int extraCharacters = 0);
  ~LobbyFixture();

  // Builds the lobby; the fresh record it asks for is answered by fresh (the player by default).
  MainPages& open();
  // Leaves the lobby: the screen goes, the services stay.
  void close() { _lobby.reset(); }
  void serveFresh(const std::string& body);
  // Steps the frame clock until the fresh record's request has been answered (bounded).
  bool waitForFreshRecord();

  MainPages& lobby() { return *_lobby; }
  TestHttpServer& server() { return _server; }
  Menubar& frame() { return *_menubar; }
  GlobalServices& services() { return *_services; }

  template <class T>
  T* find(const QString& name) const {
    return _lobby->findChild<T*>(name);
  }
  // As the player does: a click, a focus taken, keys typed into the text-entry box and Send.
  void press(const QString& button) const;
  void searchFor(const QString& text) const;
  void choose(const QString& box, int item) const;
  void step(double seconds = 1.0 / 60) const;

  // The page shown, -1 when none.
  int visiblePage() const;
  QStringList drawnNames() const;
  std::vector<CharacterSelectionSlot*> faces() const;
  QString text(const QString& label) const;
  TextEntryBox* textBox() const;

 private:
  TestHttpServer _server;
  TestServices _services;
  std::unique_ptr<Menubar> _menubar;
  std::unique_ptr<MainPages> _lobby;
};
