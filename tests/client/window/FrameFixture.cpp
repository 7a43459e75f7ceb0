/*
 * Builds the services first and the window frame over them, and takes them down in the opposite
 * order. The helpers then feed that frame: screens registered under an id, and manual records
 * saved through the file manager before the catalog loads them.
 */
#include "FrameFixture.h"

#include <QTest>

#include "TestServices.h"
#include "data/manual/ManualItems.h"
#include "ingame/Screens.h"
#include "platform/NodePath.h"
#include "singletons/FileManager.h"

FrameFixture::FrameFixture(const ClientSettings& settings) : _services(settings, QString()) {
  _frame = std::make_unique<Menubar>(gameScreens());
  _frame->show();
  // A failed wait is recorded as a test failure, but the fixture object still exists afterwards.
  QVERIFY(QTest::qWaitForWindowExposed(_frame.get()));
}

FrameFixture::~FrameFixture() {
  // The frame goes first, while the services it was built over are still alive.
  _frame.reset();
}

ClientSettings FrameFixture::testSettings() {
  ClientSettings settings = TestServices::settingsFor(TestServices::kNeverReached);
  settings.forumUrl = QStringLiteral("https://boards.triad.test/");
  settings.discordUrl = QStringLiteral("https://chat.triad.test/join");
  return settings;
}

QWidget* FrameFixture::panel(const QString& name) const {
  return node<QWidget>(_frame.get(), QStringLiteral("Mid/Screen/Menus/") + name);
}

void FrameFixture::openPlainScreen(const QString& name) {
  // The builder runs when the frame needs the screen, so it holds the name by value; the host
  // becomes the widget's parent and owns it.
  _frame->screens().add(name, [this, name](FrameControls&, QWidget* host) -> QWidget* {
    ++_built;
    auto* screen = new QWidget(host);
    screen->setObjectName(name);
    return screen;
  });
  _frame->changeScreen(name);
}

void FrameFixture::loadManual(const QString& discordItem, const QString& forumItem) {
  wire::Json hashes = wire::Json::array();
  for (qint64 id = 1; id <= 22; ++id) {
    QString description = QStringLiteral("Page %1").arg(id);
    if (id == 21) description = discordItem;
    if (id == 22) description = forumItem;
    const wire::Json served = withHash(wire::RecordKind::ManualItem,
                                       {{"id_manual_item", id}, {"description", description.toStdString()}});
    // Saved under its id before loadManual() gets the hashes, which are listed in id order: id 1
    // is at index 0.
    _services->fileManager().saveDataFile(wire::RecordKind::ManualItem, id, textOf(served));
    hashes.push_back(served["hash"]);
  }
  _services->manualItems().loadManual(hashes);
}
