#pragma once
// The create-clan form of the clanless view: a name of 1 to 30 characters and an
// abbreviation of 1 to 5, as typed; the server's answer is either the new clan or why not.
#include <QWidget>

class LobbyControls;
class QLabel;
class QLineEdit;
class QPushButton;

class CreateClan : public QWidget {
  Q_OBJECT
 public:
  static inline const QString kNameCaption = QStringLiteral("New Clan Clanname:");
  static inline const QString kAbbreviationCaption = QStringLiteral("New Clan Abbreviation:");

  CreateClan(LobbyControls& lobby, QWidget* parent = nullptr);

 signals:
  // The server made the clan of that name.
  void created(const QString& name);

 private slots:
  void _on_Create_pressed();

 private:
  void alert(const QString& message);

  QLineEdit* _clanName;
  QLineEdit* _abbreviation;
  QPushButton* _create;
  QLabel* _alert;
};
