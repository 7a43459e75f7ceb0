#pragma once
// The clan page over a loopback server whose replies a test sets path by path, with a
// logged-in player in the clan "Wolves" (or in none) and a fake lobby root. The clan has
// members in four roles: the player, a Scout (custom role 7 on base 2), a Captain and a Trial.
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AccountServer.h"
#include "FakeLobby.h"
#include "ingame/main/clan/ClanProfilePage.h"
#include "wire/Json.h"

class QAbstractButton;

// The player's role base and permission flags in the clan.
struct ClanRights {
  qint64 roleBase = 5;
  bool disband = true;
  bool manage = true;
  bool invite = true;
};

class ClanFixture {
 public:
  using Rights = ClanRights;

  static constexpr qint64 kPlayer = 21;
  static constexpr qint64 kClan = 5;
  static constexpr qint64 kOtherClan = 9;
  static inline const QString kPlayerName = QStringLiteral("Mara Quill");

  // inClan: the player is a member of Wolves with rights; otherwise clanless.
  explicit ClanFixture(bool inClan = true, Rights rights = Rights{});
  ~ClanFixture();

  static wire::Json roles();
  static wire::Json members();
  static wire::Json clan(qint64 id, const std::string& name);
  static wire::Json permissions(const Rights& rights, const wire::Json& invites = wire::Json::array());

  // Replies of the server, by path, or by a text the body holds.
  void respond(const QString& path, const std::string& body) { _server.respond(path, body); }
  void respond(const QString& path, const wire::Json& body) { _server.respond(path, body); }
  void respondTo(const QString& path, const std::string& holds, const std::string& body);
  // The look-up of a clan by name answers with that clan object.
  void serveClan(const wire::Json& clan);

  // The page as the lobby builds it, shown in a window of the default size.
  void open();
  ClanProfilePage& page() const { return *_page; }
  FakeLobby& lobby() { return _lobby; }
  GlobalServices& services() const { return *_server; }
  QWidget& host() const { return *_host; }

  // A look-up typed into the search field, as the lobby's text-entry box sends it, until the
  // page has shown the clan (or given up).
  bool lookUp(const QString& name);
  std::vector<wire::Json> bodiesOf(const QString& path) const { return _server.bodiesOf(path); }
  int requestsOn(const QString& path) const { return _server.requestsOn(path); }
  bool waitForRequests(const QString& path, int count) const;
  static bool waitFor(const std::function<bool()>& done);

  template <class T>
  T* find(const QString& name) const {
    return _page->findChild<T*>(name);
  }
  // A widget named inside a named parent of the page (rows share their children's names).
  template <class T>
  T* inside(const QString& parent, const QString& name) const {
    QWidget* holder = find<QWidget>(parent);
    return holder != nullptr ? holder->findChild<T*>(name) : nullptr;
  }
  bool shown(const QString& name) const;
  // The views and top-row buttons that are not hidden, by name.
  QStringList visibleViews() const;
  QStringList visibleButtons() const;
  void press(const QString& button) const;
  void press(QAbstractButton* button) const;

 private:
  AccountServer _server;
  Listener _listener;
  FakeLobby _lobby;
  std::unique_ptr<QWidget> _host;
  ClanProfilePage* _page = nullptr;
};
