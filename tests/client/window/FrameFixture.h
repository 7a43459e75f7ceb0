#pragma once
// The global services over a temporary data directory (a base URL never reached) and the
// window frame over them, shown on the offscreen platform so key events reach its window.
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include "TestServices.h"
#include "platform/ClientSettings.h"
#include "window/Menubar.h"

class FrameFixture {
 public:
  explicit FrameFixture(const ClientSettings& settings = testSettings());
  ~FrameFixture();

  static ClientSettings testSettings();

  GlobalServices& globals() const { return *_services; }
  Menubar& frame() const { return *_frame; }
  QWidget* panel(const QString& name) const;

  // Registers and shows a plain screen with that objectName as its id; counts how often it
  // was built.
  void openPlainScreen(const QString& name);
  int screensBuilt() const { return _built; }

  // Gives the catalog manual items 1 to 22, 21 and 22 with these descriptions.
  void loadManual(const QString& discordItem, const QString& forumItem);

 private:
  TestServices _services;
  std::unique_ptr<Menubar> _frame;
  int _built = 0;
};
