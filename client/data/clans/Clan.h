#pragma once
// A clan as the server sent it, with its picture.
#include "data/AccountRecord.h"

class Clans;

class Clan : public AccountRecord {
  Q_OBJECT
 public:
  Clan(Clans& clans, qint64 id);

  qint64 getID() const { return whole("id_clan"); }
  QString getName() const { return text("name"); }
  QString getAbbreviation() const { return text("abbreviation"); }
  QString getBio() const;          // the name followed by "'s Bio" when there is none
  QString getCreatedTime() const;  // "Unknown" when absent
  QString getRatio() const;        // wins-losses
  double getWinPercentage() const; // 100 for a clan with no games
  QImage getClanpic() const;
  std::optional<QString> getClanpicOgv() const;
  // Downloads the pictures again by the kind data names now (after an upload).
  void init2();

 protected:
  void setPicture(const QImage& picture) override { _clanpic = picture; }
  void setVideo(const std::optional<QString>& path) override { _clanpicogv = path; }
  QImage still() const override { return _clanpic; }
  std::optional<QString> video() const override { return _clanpicogv; }

 private:
  friend class Clans;  // makes the record and hands it the reply of its fetch

  // Takes an object, or announces finished_loading with data null when it is none.
  void load(const wire::Json& object);

  Clans& _clans;
  qint64 _id;
  QImage _clanpic;                     // null until it has arrived
  std::optional<QString> _clanpicogv;  // the temporary video file, when there is one
};
