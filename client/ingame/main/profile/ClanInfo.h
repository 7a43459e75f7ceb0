#pragma once
// The profile's clan box: the shown player's clan picture, name, level and abbreviation,
// and the button that opens the clan.
#include <QFrame>

class AccountVideo;
class Clan;
class QLabel;
class QProgressBar;

class ClanInfo : public QFrame {
  Q_OBJECT
 public:
  explicit ClanInfo(QWidget* parent = nullptr);

  void fill(const Clan& clan);
  void stopVideo();

 signals:
  void clanPressed();

 private:
  QLabel* _picture;
  AccountVideo* _video;
  QLabel* _name;
  QLabel* _level;
  QProgressBar* _levelBar;
  QLabel* _abbreviation;
};
