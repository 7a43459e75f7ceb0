/*
 * Lays out a clan's picture, name, level and abbreviation beside a button, and fills them from a
 * clan record. fill() can be called again for another clan, since it sets each view anew. The
 * picture goes through AccountVideo, which may play a video until stopVideo() or the next fill()
 * ends it.
 */
#include "ingame/main/profile/ClanInfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "data/clans/Clan.h"
#include "ingame/main/profile/AccountVideo.h"
#include "platform/RichText.h"
#include "wire/Level.h"

namespace {

const QSize kPictureSize(64, 64);

QLabel* richLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  return label;
}

}  // namespace

ClanInfo::ClanInfo(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("ClanInfo"));
  auto* layout = new QGridLayout(this);
  _picture = new QLabel(this);
  _picture->setObjectName(QStringLiteral("Clanpic"));
  _picture->setFixedSize(kPictureSize);
  // Needs no delete: AccountVideo makes itself a child of the picture label.
  _video = new AccountVideo(*_picture, kPictureSize);
  layout->addWidget(_picture, 0, 0, 3, 1);
  _name = richLabel(QStringLiteral("ClanName"), this);
  layout->addWidget(_name, 0, 1, 1, 2);
  _level = richLabel(QStringLiteral("ClanLevel"), this);
  layout->addWidget(_level, 1, 1);
  _levelBar = new QProgressBar(this);
  _levelBar->setObjectName(QStringLiteral("ClanLevelBar"));
  _levelBar->setTextVisible(false);
  layout->addWidget(_levelBar, 1, 2);
  _abbreviation = richLabel(QStringLiteral("Abbreviation"), this);
  layout->addWidget(_abbreviation, 2, 1, 1, 2);
  auto* open = new QPushButton(QStringLiteral("VIEW CLAN"), this);
  open->setObjectName(QStringLiteral("ClanClick"));
  connect(open, &QPushButton::clicked, this, &ClanInfo::clanPressed);
  layout->addWidget(open, 0, 3, 3, 1);
}

void ClanInfo::fill(const Clan& clan) {
  // The clan's name is escaped before it joins the bold caption, because the whole string is then
  // read as markup. The abbreviation is handled the same way.
  _name->setText(RichText::toQtRichText(QStringLiteral("[b]CLAN NAME:[/b] ") + RichText::escapeMarkup(clan.getName())));
  _abbreviation->setText(
      RichText::toQtRichText(QStringLiteral("[b]ABBREVIATION:[/b] ") + RichText::escapeMarkup(clan.getAbbreviation())));
  _level->setText(QString::number(wire::level(clan.getXP())));
  // The bar keeps Qt's default range of 0 to 100, and QProgressBar ignores values outside it.
  _levelBar->setValue(static_cast<int>(wire::levelProgress(clan.getXP())));
  // The video is passed on only for image type 2; other types give nullopt, which makes show()
  // close any video still playing.
  _video->show(clan.getClanpic(), clan.getHasImageType() == 2 ? clan.getClanpicOgv() : std::nullopt);
}

void ClanInfo::stopVideo() { _video->stop(); }
