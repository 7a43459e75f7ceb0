#pragma once
// A player's account as the server sent it: picture, clan and clan permissions, and, for the
// logged-in player, the unlocked characters, completed missions and goal progress, the team
// save and the refreshes.
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "data/AccountRecord.h"

class Clan;
class Title;
class Users;

class User : public AccountRecord {
  Q_OBJECT
 public:
  User(Users& users, qint64 id);
  ~User() override;

  // The id the record was made for.
  qint64 id() const { return _id; }
  // False until an object with the right forms has been taken; it stays true after.
  bool valid_user() const { return _validUser; }
  // True only while the first load waits for the clan before the pictures.
  bool updating_clan() const { return _updatingClan; }
  // Set by a team save the server stored; only the caller that reads it resets it.
  bool team_updated_success() const { return _teamUpdatedSuccess; }
  void reset_team_updated_success() { _teamUpdatedSuccess = false; }
  // The permissions object, null until it has arrived and while there is no clan.
  const wire::Json& clan_role_permissions() const { return _clanRolePermissions; }

  qint64 getID() const { return whole("id_user"); }
  QString getName() const { return text("name"); }
  QString getTeam() const { return text("team"); }
  // Keeps a team string as the record's "team" (locally: a save sends it to the server).
  void setTeamText(const QString& team);
  // Keep the chosen title and the hidden-team flag locally; the profile page posts them.
  void setUserTitle(qint64 title);
  void setHideTeam(bool hide);
  qint64 getRank() const { return whole("rank"); }
  QImage getUserpic() const;
  std::optional<QString> getUserpicOgv() const;
  QString getRegisterTime() const;  // "Unknown" when absent

  // The account's user level, nothing when the server sent none; the text shows "User" then.
  std::optional<qint64> getUserLevel() const;
  QString getUserLevelText() const;
  // The owned title ids joined by "|", nothing when absent; the text shows "User" then.
  std::optional<QString> getUserTitles() const;
  QString getUserTitlesText() const;
  // The chosen title; title 0 when none is chosen or the id names no title.
  const Title* getUserTitle() const;
  QString getUserTitleName(const QString& language = QStringLiteral("en")) const;
  QString getRankName(const QString& language = QStringLiteral("en")) const;  // "" for an unknown rank

  std::shared_ptr<Clan> getClan() const { return clan; }
  // From the clan permissions: 0, an empty array or false while there are none.
  qint64 getClanRoleBase() const;
  wire::Json getUserClanInvites() const;
  bool getClanPermission(const QString& kind) const;  // "disband", "manage", "xp", "invite"

  bool getHideTeam() const { return truth("hideTeam"); }
  double getWinPercentage() const;  // 0 for a player with no games
  QString getRatio() const;         // wins-losses (streak), the streak signed: 7-2 (+0)
  QString getStreak() const { return text("streak"); }
  QString getHighestStreak() const { return text("highest_streak"); }
  QString getHighestLevel() const { return text("highest_level"); }

  // The bits of a field code over the roster (the characters page searches codes of characters).
  QString parseFieldCode(const QString& code) const;
  bool isCharUnlocked(qint64 id) const;
  bool isMissionComplete(qint64 id) const;
  bool hasMissionGoalProgress(qint64 goal) const;
  qint64 getMissionGoalProgress(qint64 goal) const;  // 0 without progress

  // A fresh copy of the account; data_updated at the end, whatever the reply.
  void _update_data();
  // Fresh unlocked characters, missions and goal progress; cnmupdated when they came.
  void _update_chars_missions();
  // Saves the team string; team_updated goes to caller.method (connected once) after every
  // reply, with _team_updated_success set when the server stored it.
  template <class T>
  void setTeam(const QString& team, T* caller, void (T::*method)()) {
    if (caller != nullptr) connect(this, &User::team_updated, caller, method, Qt::UniqueConnection);
    saveTeam(team);
  }
  // Takes _clan as clan and asks for its permissions; with no clan the permissions go.
  void _request_clan_info();
  // The clan was left or disbanded: the clan, the one loading and the permissions go.
  void forgetClan();
  // Takes the first pending invitation with that id out of the clan permissions.
  void removeClanInvite(qint64 inviteId);

 signals:
  void team_updated();
  void cnmupdated();
  void data_updated();

 protected:
  void setPicture(const QImage& picture) override { _userpic = picture; }
  void setVideo(const std::optional<QString>& path) override { _userpicogv = path; }
  QImage still() const override { return _userpic; }
  std::optional<QString> video() const override { return _userpicogv; }

 private:
  friend class Users;  // makes the record and hands it the replies of its requests

  // Takes an object (valid_user) and loads clan and pictures, or announces finished_loading
  // with valid_user unchanged when it is no user object.
  void load(const wire::Json& object);
  void initialise(const wire::Json& object);
  void loadClan(qint64 clanId);
  void loadPictures();
  void refresh(const wire::Json& fresh);
  void saveTeam(const QString& team);
  void setMember(const char* key, wire::Json value);
  bool isLoggedUser() const;
  std::string fieldCodeBits(std::string_view key, std::size_t catalogSize) const;
  const wire::Json* missionGoal(qint64 goal) const;

  void _update_data_response(const QString& reply);
  void _chars_missions_response(const QString& reply);
  void _team_response(const QString& reply);
  void _permissions_response(const QString& reply);

  Users& _users;
  qint64 _id;
  QImage _userpic;                     // null until it has arrived
  std::optional<QString> _userpicogv;  // the temporary video file, when there is one
  bool _validUser = false;
  std::shared_ptr<Clan> _clan;         // the one being loaded
  std::shared_ptr<Clan> clan;          // once loaded
  wire::Json _clanRolePermissions;
  bool _updatingClan = false;
  bool _teamUpdatedSuccess = false;
};
