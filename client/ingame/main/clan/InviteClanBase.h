#pragma once
// An invitation row of the clanless view: the inviting clan's name and level, a button that
// opens the clan, and accept and reject. A rejection takes the row away once the server
// stored it; an accept is handed to the page with the server's reply.
#include <QFrame>

#include "wire/Json.h"

class LevelLine;
class QPushButton;

class InviteClanBase : public QFrame {
  Q_OBJECT
 public:
  explicit InviteClanBase(QWidget* parent = nullptr);
  void initInviteClan(const wire::Json& invitation);

 signals:
  void clanPressed(const QString& name);
  // The reply of an accept: the joined clan's name when the server took it.
  void acceptReplied(const QString& reply);
  void failed(const QString& message);

 private slots:
  void _on_Accept_pressed();
  void _on_Reject_pressed();

 private:
  wire::Json _invitation;
  QPushButton* _name;
  LevelLine* _level;
  QPushButton* _accept;
  QPushButton* _reject;
};
