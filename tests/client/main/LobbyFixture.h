#pragma once
// The lobby over a small test server: the global services with a roster of four characters
// (one secret), their skills, one mission and five tags, a logged-in player, the window frame,
// and the lobby built the way the frame builds it. The frame clock is stepped by hand.
#include <QString>

#include <memory>
#include <string>
#include <utility>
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

  // The tag, rank, mission and title records the lobby runs on, each kind in id order from
  // its first id.
  struct Catalog {
    std::vector<wire::Json> tags, ranks, missions, titles;
  };
  static Catalog lobbyCatalog();
  static wire::Json tagRecord(qint64 id, const std::string& name, int type);

  // extraCharacters: more public characters, "Extra 1", "Extra 2" ..., after the four;
  // replies: paths and the bodies they answer from the log-in on (the player's clan ...).
  explicit LobbyFixture(const wire::Json& player = LobbyFixture::player(), int extraCharacters = 0,
                        const Catalog& catalog = lobbyCatalog(),
                        const std::vector<std::pair<std::string, std::string>>& replies = {});
  ~LobbyFixture();

  // Builds the lobby; the fresh record it asks for is answered by fresh (the player by default).
  MainPages& open();
  // Leaves the lobby: the screen goes, the services stay.
  void close() { _lobby.reset(); }
  void serveFresh(const std::string& body);
  void serve(const std::string& path, const std::string& body);
  // Steps the frame clock until the fresh record's request has been answered (bounded).
  bool waitForFreshRecord();
  // Steps the frame clock until no request is left unanswered (bounded).
  bool settle() const;

  MainPages& lobby() { return *_lobby; }
  TestHttpServer& server() { return _server; }
  Menubar& frame() { return *_menubar; }
  GlobalServices& services() { return *_services; }

  // A node of the lobby by name, outside the missions page (whose boxes share names with the
  // characters page's).
  template <class T>
  T* find(const QString& name) const {
    for (T* found : _lobby->findChildren<T*>(name)) {
      if (!inMissionsPage(found)) return found;
    }
    return nullptr;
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
  static bool inMissionsPage(const QObject* node);

  TestHttpServer _server;
  TestServices _services;
  std::unique_ptr<Menubar> _menubar;
  std::unique_ptr<MainPages> _lobby;
};
