#pragma once
// The options panel and its confirmation as the window frame holds them: siblings under a
// "Menus" widget of a frame window, over offline global services and a temporary data
// directory.
#include <QString>
#include <QWidget>

#include "TestServices.h"
#include "wire/Json.h"

class ConfirmOptions;
class Options;

// A widget of a panel by its node name; a missing one stops the test.
template <class T>
T* child(QObject& panel, const char* name) {
  T* found = panel.findChild<T*>(QLatin1String(name));
  if (found == nullptr) qFatal("no node %s", name);
  return found;
}

class OptionsFixture {
 public:
  OptionsFixture();
  ~OptionsFixture();

  GlobalServices& services() const { return *_services; }
  QWidget& frame() { return _frame; }
  QWidget& menus() const { return *_menus; }
  Options& options() const { return *_options; }
  ConfirmOptions& confirm() const { return *_confirm; }

  // The stored options record as storage reads it.
  wire::Json stored() const;
  void store(const wire::Json& record) const;
  QString storedPath() const;

 private:
  TestServices _services;
  QWidget _frame;
  QWidget* _menus;
  Options* _options;
  ConfirmOptions* _confirm;
};
