#include "ingame/main/teamgroups/TeamGroupBaseButton.h"

#include <QFontMetrics>

#include "ingame/main/teamgroups/TeamGroupRecord.h"

namespace {

// The tab list's width leaves this much for a caption.
constexpr int kCaptionWidth = 160;

}  // namespace

TeamGroupBaseButton::TeamGroupBaseButton(wire::Json group, QWidget* parent)
    : QPushButton(parent), _group(std::move(group)) {
  setObjectName(QStringLiteral("TeamGroupBaseButton"));
  setCheckable(true);
  const QString name = TeamGroupRecord::text(_group, "group_name");
  // A "&" in a name is shown, not taken as a shortcut mark.
  setText(fontMetrics().elidedText(name, Qt::ElideRight, kCaptionWidth).replace(u'&', QLatin1String("&&")));
  setToolTip(QStringLiteral("<p>%1</p>").arg(name.toHtmlEscaped()));
}
