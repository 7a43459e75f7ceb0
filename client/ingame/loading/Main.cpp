#include "ingame/loading/Main.h"

#include <QDebug>

#include "data/CatalogService.h"
#include "data/DigestTable.h"
#include "data/clans/Clans.h"
#include "data/users/Users.h"
#include "platform/FrameClock.h"
#include "singletons/Assets.h"
#include "singletons/FileManager.h"
#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "singletons/SoundManager.h"
#include "ui_Main.h"
#include "wire/CompactJson.h"

namespace {

// The game server's address as the player knows it.
QString serverAddress() {
  QString address = services().server().baseUrl;
  while (address.endsWith(QLatin1Char('/'))) address.chop(1);
  return address;
}

}  // namespace

Main::Main(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Main>()) {
  ui->setupUi(this);
  setAttribute(Qt::WA_StyledBackground);
  QFont title = ui->Title->font();
  title.setLetterSpacing(QFont::AbsoluteSpacing, 18);
  ui->Title->setFont(title);
  ui->Problem->hide();
  ui->Retry->hide();

  GlobalServices& globals = services();
  ui->ProgressBar->registerWith(globals.fileManager());
  connect(ui->Retry, &QPushButton::clicked, this, &Main::retry);
  start();
}

Main::~Main() = default;

void Main::start() {
  _stage = Stage::WaitingForTable;
  _done_loading = false;
  _testedAtCount = -1;
  ui->Status->setText(tr("Connecting to the game server…"));
  GlobalServices& globals = services();
  globals.requests().server_request(globals.server().baseUrl + "get/hashtable/", wire::Json{{"getHashtable", true}},
                                    this, &Main::request_response_hashtable);
}

void Main::request_response_hashtable(const QString& reply) {
  if (_stage != Stage::WaitingForTable) return;
  if (reply.isEmpty()) {
    fail(tr("Cannot reach the game server at %1.").arg(serverAddress()),
         {QStringLiteral("Nothing came back from %1get/hashtable/.").arg(services().server().baseUrl)});
    return;
  }
  const wire::Json table = wire::parse(reply.toStdString());
  if (auto problem = DigestTable::problemWith(table)) {
    fail(tr("Cannot reach the game server at %1.").arg(serverAddress()),
         {QStringLiteral("The digest table could not be read: %1.").arg(*problem)});
    return;
  }
  GlobalServices& globals = services();
  FileManager& files = globals.fileManager();
  _files_to_load = DigestTable::countAnnouncedFiles(table);
  files.startRemoveTemp();
  files.setTotalFiles(_files_to_load);
  _stage = Stage::Synchronising;
  ui->Status->setText(tr("Bringing the catalog up to date…"));
  connect(&globals.frameClock(), &FrameClock::tick, this, &Main::onFrame, Qt::UniqueConnection);

  // The cached files' digests are read together once every loader has said what it checks.
  files.holdDigestChecks();
  globals.assets().loadAssets(table["assets"]);
  globals.soundManager().loadAudios(table["audios"]);
  for (CatalogService* catalog : globals.catalogs()) catalog->loadPictures(table);
  globals.users().loadUserpics(DigestTable::pictureDigest(table, "default_userpic"));
  globals.clans().loadClanpics(DigestTable::pictureDigest(table, "default_clanpic"));
  for (CatalogService* catalog : globals.catalogs()) {
    const std::string_view key = wire::info(catalog->kind()).digestKey;
    catalog->loadRecords(table[std::string(key)]);
  }
  files.runDigestChecks();
}

// Client pictures, sounds and the kinds that do not hold the start-up back only count toward
// the share.
bool Main::pendingListsEmpty() const {
  GlobalServices& globals = services();
  for (const CatalogService* catalog : globals.catalogs()) {
    if (catalog->holdsStartup() && !catalog->updating().isEmpty()) return false;
  }
  return globals.users().updating().isEmpty() && globals.clans().updating().isEmpty();
}

bool Main::nothingUnderWay() const { return services().requests().idle(); }

// The done test runs in the first frame that finds the lists empty, and again whenever the
// count has moved since, so a late download still lets the screen go. Once nothing is under way
// and the share is short, the start-up cannot finish. The screen takes frames only while it
// synchronises and while it waits to leave, which it does on frame time.
void Main::onFrame(double elapsedSeconds) {
  if (_stage == Stage::Leaving) {
    _leavingFor += elapsedSeconds;
    if (_leavingFor >= kLeaveSeconds - kWakeUpSeconds) openLoginScreen();
    return;
  }
  if (_stage != Stage::Synchronising) {
    disconnect(&services().frameClock(), &FrameClock::tick, this, &Main::onFrame);
    return;
  }
  if (!pendingListsEmpty()) return;
  _done_loading = true;
  FileManager& files = services().fileManager();
  if (files.filesLoaded() != _testedAtCount) {
    _testedAtCount = files.filesLoaded();
    if (files.doneLoading()) {
      _stage = Stage::Leaving;
      _leavingFor = 0;
      return;
    }
  }
  if (!nothingUnderWay()) return;
  QStringList details = services().loadProblems().all();
  details << QStringLiteral("%1 of %2 files arrived.").arg(files.filesLoaded()).arg(files.totalFiles());
  fail(tr("Some game files could not be loaded from the game server at %1.").arg(serverAddress()), details);
}

// The player reads what happened and what to do; the log gets the details.
void Main::fail(const QString& headline, const QStringList& details) {
  _stage = Stage::Failed;
  for (const QString& detail : details) qWarning().noquote() << "Start-up:" << detail;
  ui->Status->setText(headline);
  ui->Problem->setText(tr("Check your connection, then press Retry."));
  ui->Problem->show();
  ui->Retry->show();
  ui->Retry->setFocus();
}

void Main::retry() {
  if (_stage != Stage::Failed) return;
  ui->Problem->hide();
  ui->Retry->hide();
  services().resetStartup();
  ui->ProgressBar->reset();
  start();
}

void Main::openLoginScreen() {
  _stage = Stage::Ready;
  ui->Status->setText(tr("Ready"));
  emit loginScreenRequested();
}
