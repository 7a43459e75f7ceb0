#pragma once
// What the two profile boxes of the battle's top bar share: a player's record fetched once,
// then the name, title and rank beside the picture (its video looping while the
// "animations" option is on). Pressing the picture asks for the player in the info box.
#include <QFrame>

#include <memory>

class AccountVideo;
class QLabel;
class QPushButton;
class User;

class ProfileBox : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kPictureSize = 56;

  // The record of that user is fetched; finish_loading follows when it has loaded.
  void init(qint64 userId);
  void finish_loading();

  // The record, none before init; it may be no valid user when the server had none.
  const std::shared_ptr<User>& baseUser() const { return _baseUser; }
  bool finished_loading() const { return _finishedLoading; }

 signals:
  void loaded();
  void pressed();

 protected:
  // pictureFirst: the picture at the box's left, the texts after it.
  ProfileBox(bool pictureFirst, QWidget* parent);

  // Fills the three labels from the loaded record.
  virtual void showTexts(const User& user) = 0;
  void setTexts(const QString& name, const QString& title, const QString& rank);

 private:
  std::shared_ptr<User> _baseUser;
  bool _finishedLoading = false;
  QLabel* _username;
  QLabel* _title;
  QLabel* _rank;
  QPushButton* _userpic;
  QLabel* _sprite;
  AccountVideo* _video;
};
