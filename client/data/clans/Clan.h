#pragma once
// A clan as the server sent it, with its picture.
#include "data/AccountRecord.h"

class Clans;

class Clan : public AccountRecord {
  Q_OBJECT
 public:
  Clan(Clans& clans, qint64 id);

  QImage clanpic;                        // null until it has arrived
  std::optional<QString> clanpicogv;     // the temporary video file, when there is one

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

  // Asks the server for the clan; finished_loading comes with data null when the reply is
  // no clan object.
  void fetch();
  // Takes an object at hand, or announces finished_loading with data null when it is none.
  void load(const wire::Json& object);

 protected:
  void setPicture(const QImage& picture) override { clanpic = picture; }
  void setVideo(const std::optional<QString>& path) override { clanpicogv = path; }

 private:
  void _request_response(const QString& reply);

  Clans& _clans;
  qint64 _id;
};
