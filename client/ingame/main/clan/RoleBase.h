#pragma once
// A role block of the clan's profile: the role's name, the base role it is built on, and one
// row per member who holds it.
#include <QFrame>
#include <QList>

#include "wire/Json.h"

class QLabel;
class QVBoxLayout;

class RoleBase : public QFrame {
  Q_OBJECT
 public:
  explicit RoleBase(QWidget* parent = nullptr);
  void initRoleBase(const wire::Json& role, const QList<wire::Json>& members);

 signals:
  void profilePressed(const QString& name);

 private:
  QLabel* _title;
  QLabel* _based;
  QVBoxLayout* _members;
};
