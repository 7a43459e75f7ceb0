/*
 * Shows a match as one rich-text label. load_match composes the line in bracket markup, keeps it
 * for markup() and converts it to Qt rich text only for display, replacing whatever the label
 * held. Names go in through MatchLinks, and a link activated in the label comes out as
 * nameLinkClicked.
 */
#include "ingame/main/profile/RecentMatchBaseText.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ingame/main/profile/MatchLinks.h"
#include "ingame/main/profile/MatchRow.h"
#include "platform/RichText.h"

RecentMatchBaseText::RecentMatchBaseText(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("RecentMatchBase"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 4, 2);
  _text = new QLabel(this);
  _text->setObjectName(QStringLiteral("Text"));
  _text->setTextFormat(Qt::RichText);
  _text->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  row->addWidget(_text);
  connect(_text, &QLabel::linkActivated, this, &RecentMatchBaseText::nameLinkClicked);
}

void RecentMatchBaseText::load_match(const MatchRow& row, qint64 shownId, const QString& shownName) {
  QString markup = matchDateText(row.time) + QStringLiteral(" ");
  // A firstId of 0 leaves the pairing out, and the date is then followed directly by the winner.
  if (row.firstId) {
    markup += MatchLinks::nameLink(row.firstName) + QStringLiteral(" [b]VS[/b] ") + MatchLinks::nameLink(row.secondName);
  }
  markup += QStringLiteral(" [b]WINNER[/b] ");
  // One flag picks both colour and name, so the two cannot disagree.
  const bool won = row.shownWon(shownId);
  markup += QStringLiteral("[color=") + MatchLinks::colour(won) + QStringLiteral("]") +
            MatchLinks::nameLink(won ? shownName : row.opponentName(shownId)) + QStringLiteral("[/color]");
  _markup = markup;
  _text->setText(RichText::toQtRichText(markup));
  show();
}
