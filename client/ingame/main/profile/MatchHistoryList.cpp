/*
 * Lists matches under a heading, as rows with faces or as text rows, depending on the kind set at
 * construction. fill() first clears the old rows, then makes one widget per match, forwards its
 * signals and places it above a closing stretch. The "No matches found." label and the scroll area
 * exclude each other after a fill, and clear() hides both, so an unfilled list shows only its
 * heading.
 */
#include "ingame/main/profile/MatchHistoryList.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "data/characters/Character.h"
#include "ingame/main/profile/MatchRow.h"
#include "ingame/main/profile/RecentMatchBase.h"
#include "ingame/main/profile/RecentMatchBaseText.h"

namespace {

// The scroll view grows with the first five rows and then scrolls.
constexpr std::array<int, 5> kHeights = {33, 66, 99, 132, 155};
// Added once for the whole list, not for each row.
constexpr int kFaceRowsExtra = 32;

}  // namespace

MatchHistoryList::MatchHistoryList(const QString& objectName, const QString& title, RowKind kind, QWidget* parent)
    : QWidget(parent), _kind(kind) {
  setObjectName(objectName);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QLabel(title, this);
  heading->setObjectName(QStringLiteral("Title"));
  heading->setProperty("role", "subtitle");
  layout->addWidget(heading);
  _notFound = new QLabel(QStringLiteral("No matches found."), this);
  _notFound->setObjectName(QStringLiteral("NotFound"));
  layout->addWidget(_notFound);
  _scroll = new QScrollArea(this);
  _scroll->setObjectName(QStringLiteral("ScrollContainer"));
  _scroll->setWidgetResizable(true);
  _scroll->setFrameShape(QFrame::NoFrame);
  // Made without a parent because setWidget below hands it to the scroll area, which then owns it.
  _rows = new QWidget;
  _rows->setObjectName(QStringLiteral("RecentMatches"));
  _rowsLayout = new QVBoxLayout(_rows);
  _rowsLayout->setContentsMargins(0, 0, 0, 0);
  _rowsLayout->setSpacing(0);
  // The stretch holds a short list at the top; fill() counts on it being the last item of the
  // layout.
  _rowsLayout->addStretch();
  _scroll->setWidget(_rows);
  layout->addWidget(_scroll);
  clear();
}

// Two text rows need 66, two face rows 66 + 32 = 98. From five rows on the result stays at 155, or
// 187 with faces, and the rest is reached by scrolling.
int MatchHistoryList::heightFor(int rows, RowKind kind) {
  if (rows <= 0) return 0;
  const int height = kHeights[std::min<std::size_t>(rows, kHeights.size()) - 1];
  return kind == RowKind::Faces ? height + kFaceRowsExtra : height;
}

void MatchHistoryList::clear() {
  // Later: a row may be clearing its own list from one of its signals.
  for (QWidget* row : _rows->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    row->hide();
    // Removing the parent takes the row out of the layout at once, while the deletion waits for
    // the event loop. A fill() that follows directly thus finds only the stretch.
    row->setParent(nullptr);
    row->deleteLater();
  }
  _notFound->hide();
  _scroll->hide();
}

void MatchHistoryList::fill(const wire::Json& rows, qint64 shownId, const QString& shownName) {
  clear();
  // Anything but an array counts as no matches and shows the NotFound label.
  const int count = rows.is_array() ? static_cast<int>(rows.size()) : 0;
  _notFound->setVisible(count == 0);
  _scroll->setVisible(count > 0);
  if (count == 0) return;
  _scroll->setMinimumHeight(heightFor(count, _kind));
  for (const wire::Json& match : rows) {
    const MatchRow row = MatchRow::fromJson(match);
    // With only the stretch present count() is 1 and the first row goes in at 0, the next at 1, so
    // the rows keep the order of the JSON.
    const int at = _rowsLayout->count() - 1;  // before the closing stretch
    if (_kind == RowKind::Faces) {
      auto* made = new RecentMatchBase(_rows);
      connect(made, &RecentMatchBase::nameLinkClicked, this, &MatchHistoryList::nameLinkClicked);
      connect(made, &RecentMatchBase::characterPressed, this, &MatchHistoryList::characterPressed);
      made->load_match(row, shownId, shownName);
      _rowsLayout->insertWidget(at, made);
    } else {
      auto* made = new RecentMatchBaseText(_rows);
      connect(made, &RecentMatchBaseText::nameLinkClicked, this, &MatchHistoryList::nameLinkClicked);
      made->load_match(row, shownId, shownName);
      _rowsLayout->insertWidget(at, made);
    }
  }
}
