/*
 * Runs two background pictures through one shared path, told apart by the asset name and a pointer
 * to the signal that announces the change. A press of an update button borrows the file dialog,
 * the chosen path goes to replace, and a stored picture ends in the signal. The page does not
 * connect its signals to its own on_ slots, so its owner must call those for the previews to
 * follow. setFileDialog has to come before the update buttons can do anything.
 */
#include "window/options/customization/BackgroundsPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "window/ShippedPicture.h"
#include "window/filedialog/FileDialogBorrower.h"
#include "window/options/customization/BackgroundPictureFile.h"

namespace {

const QString kSelection = QStringLiteral("main_background");
const QString kBattle = QStringLiteral("battle_background");
const QSize kPreview(200, 125);
// The stored picture is read back as a PNG, so only PNG files are offered.
const QStringList kFilters = {QStringLiteral("PNG pictures (*.png)")};

}  // namespace

BackgroundsPage::BackgroundsPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(24);
  layout->setVerticalSpacing(8);

  // Builds one column in rows 0 to 2 of the grid and returns the preview, then the update and
  // reset buttons as first and second of the inner pair. Capturing by reference works because the
  // lambda is called only inside this constructor.
  const auto column = [&](int at, const QString& caption, const char* previewName, const char* updateName,
                          const char* resetName) {
    auto* title = new QLabel(caption, this);
    title->setProperty("role", QStringLiteral("subtitle"));
    auto* preview = new QLabel(this);
    preview->setObjectName(QString::fromLatin1(previewName));
    preview->setFixedSize(kPreview);
    // The picture is stretched to the fixed 200 by 125 box without keeping its proportions, so a
    // square one looks wider than it is.
    preview->setScaledContents(true);
    preview->setProperty("panel", QStringLiteral("true"));
    auto* buttons = new QHBoxLayout;
    auto* update = new QPushButton(QStringLiteral("Choose picture…"), this);
    update->setObjectName(QString::fromLatin1(updateName));
    update->setProperty("accent", QStringLiteral("true"));
    auto* reset = new QPushButton(QStringLiteral("Reset"), this);
    reset->setObjectName(QString::fromLatin1(resetName));
    buttons->addWidget(update);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    layout->addWidget(title, 0, at);
    layout->addWidget(preview, 1, at);
    layout->addLayout(buttons, 2, at);
    return std::pair{preview, std::pair{update, reset}};
  };
  const auto [selectionPreview, selectionButtons] =
      column(0, QStringLiteral("Log-in and lobby"), "SelectionBG", "UpdateSelection",
             "OptionsCustomizationBackgroundsSelectionReset");
  const auto [battlePreview, battleButtons] = column(1, QStringLiteral("Battle"), "BattleBG", "UpdateBattle",
                                                     "OptionsCustomizationBackgroundsBattleReset");
  _selectionPreview = selectionPreview;
  _battlePreview = battlePreview;

  _message = new QLabel(this);
  _message->setObjectName(QStringLiteral("BackgroundsInfo"));
  _message->setProperty("role", QStringLiteral("description"));
  _message->setWordWrap(true);
  _message->hide();
  layout->addWidget(_message, 3, 0, 1, 2);
  // Row 4 and column 2 hold nothing; they take the spare space and keep the content at the top
  // left.
  layout->setRowStretch(4, 1);
  layout->setColumnStretch(2, 1);

  connect(selectionButtons.first, &QPushButton::clicked, this, &BackgroundsPage::_on_UpdateSelection_pressed);
  connect(battleButtons.first, &QPushButton::clicked, this, &BackgroundsPage::_on_UpdateBattle_pressed);
  connect(selectionButtons.second, &QPushButton::clicked, this,
          [this] { resetPicture(kSelection, &BackgroundsPage::selection_bg_updated); });
  connect(battleButtons.second, &QPushButton::clicked, this,
          [this] { resetPicture(kBattle, &BackgroundsPage::battle_bg_updated); });
}

void BackgroundsPage::setFileDialog(SharedFileDialog* dialog) {
  // At most one borrower exists at a time. On the first call the pointer is null, and deleting
  // null does nothing.
  delete _borrower;
  _borrower = new FileDialogBorrower(dialog, this);
}

void BackgroundsPage::on_selection_bg_updated() { showPicture(_selectionPreview, kSelection); }
void BackgroundsPage::on_battle_bg_updated() { showPicture(_battlePreview, kBattle); }

void BackgroundsPage::_on_UpdateSelection_pressed() {
  choose(QStringLiteral("file_dialog_selected_selection"), kSelection, &BackgroundsPage::selection_bg_updated);
}

void BackgroundsPage::_on_UpdateBattle_pressed() {
  choose(QStringLiteral("file_dialog_selected_battle"), kBattle, &BackgroundsPage::battle_bg_updated);
}

void BackgroundsPage::choose(const QString& handlerName, const QString& picture, void (BackgroundsPage::*updated)()) {
  if (_borrower == nullptr) return;
  _message->hide();
  // The name and the signal pointer are captured by copy, so the callback does not depend on the
  // arguments of this call still existing.
  _borrower->borrow(handlerName, kFilters,
                    [this, picture, updated](const QString& path) { replace(path, picture, updated); });
}

void BackgroundsPage::replace(const QString& chosenPath, const QString& picture, void (BackgroundsPage::*updated)()) {
  using background_picture::Outcome;
  const Outcome outcome = background_picture::replace(chosenPath, services().fileManager().getAssetPath(picture));
  switch (outcome) {
    // A signal is an ordinary member function, so calling it through the pointer emits it.
    case Outcome::Replaced: emit (this->*updated)(); break;
    // The chosen file is already the stored picture: nothing was written, so nothing is announced.
    case Outcome::SameFile: break;
    case Outcome::NotAPicture:
      _message->setText(QStringLiteral("That file is not a PNG picture, so the background stays as it was."));
      _message->show();
      break;
    case Outcome::NotWritten:
      _message->setText(QStringLiteral("The picture could not be saved, so the background stays as it was."));
      _message->show();
      break;
  }
}

void BackgroundsPage::resetPicture(const QString& picture, void (BackgroundsPage::*updated)()) {
  _message->hide();
  // The file goes before the signal, so that a receiver that reloads the picture no longer finds
  // the old one. The signal follows even when there was no file to remove.
  background_picture::reset(services().fileManager().getAssetPath(picture));
  emit (this->*updated)();
}

void BackgroundsPage::showPicture(QLabel* preview, const QString& picture) {
  preview->setPixmap(cachedOrShippedPicture(picture));
}
