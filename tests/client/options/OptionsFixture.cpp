/*
 * Builds the options panel and its confirmation under one frame widget and reaches their stored
 * record through the file manager, or through its path when a test wants the raw bytes.
 */
#include "OptionsFixture.h"

#include <QCryptographicHash>
#include <QDir>

#include "singletons/FileManager.h"
#include "window/options/ConfirmOptions.h"
#include "window/options/Options.h"

OptionsFixture::OptionsFixture() {
  _frame.setObjectName(QStringLiteral("Frame"));
  _menus = new QWidget(&_frame);
  _menus->setObjectName(QStringLiteral("Menus"));
  _options = new Options(_menus);
  _options->hide();
  // Built last because it takes a reference to the panel.
  _confirm = new ConfirmOptions(*_options, _menus);
}

OptionsFixture::~OptionsFixture() = default;

wire::Json OptionsFixture::stored() const { return _services->fileManager().readOptions(); }

void OptionsFixture::store(const wire::Json& record) const { _services->fileManager().saveOptions(record); }

// The file is named by the hex MD5 digest of the configured cache word.
QString OptionsFixture::storedPath() const {
  const QString word = _services->settings().cacheWords.options;
  const QString name = QString::fromLatin1(QCryptographicHash::hash(word.toUtf8(), QCryptographicHash::Md5).toHex());
  return QDir(_services.dataDir()).filePath(name);
}
