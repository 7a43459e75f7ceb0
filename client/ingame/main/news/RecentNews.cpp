/*
 * Fills a fixed set of row buttons with the latest titles and reports the id of a pressed row. The
 * buttons are made once and start hidden; _rows, _ids and _texts run in parallel, so one index
 * finds a row's button, id and full text. _on_reply fills them, and the event filter shortens a
 * title again whenever its row changes width.
 */
#include "ingame/main/news/RecentNews.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "singletons/GlobalServices.h"
#include "singletons/Requests.h"
#include "singletons/Server.h"
#include "wire/CompactJson.h"

// _ids and _texts get their full length here, so the click handlers and elide can index them
// before a reply has come.
RecentNews::RecentNews(QWidget* parent) : QWidget(parent), _ids(kRows, 0), _texts(kRows) {
  setObjectName(QStringLiteral("RecentNews"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 8, 0, 4);
  box->setSpacing(1);
  auto* heading = new QLabel(tr("Latest News"), this);
  heading->setObjectName(QStringLiteral("RecentNewsTitle"));
  box->addWidget(heading);
  for (int i = 0; i < kRows; ++i) {
    auto* row = new QPushButton(this);
    row->setObjectName(QStringLiteral("News%1").arg(i + 1));
    row->setProperty("newsRow", true);
    row->setStyleSheet(QStringLiteral("text-align: left;"));
    row->installEventFilter(this);
    row->hide();
    box->addWidget(row);
    _rows.append(row);
    // The id is looked up at the moment of the click, so the handler sees what _on_reply stored
    // after it was connected.
    connect(row, &QPushButton::clicked, this, [this, i] { emit newsPressed(_ids[i]); });
  }
}

void RecentNews::ready() {
  services().requests().server_request(services().server().baseUrl + QStringLiteral("get/news/"),
                                       wire::Json{{"latestNews", true}}, this, &RecentNews::_on_reply);
}

void RecentNews::_on_reply(const QString& reply) {
  const wire::Json list = wire::parse(reply.toStdString());
  if (list.is_discarded() || !list.is_array()) return;
  // Extra entries are ignored, and with fewer than kRows the remaining rows stay as they are. An
  // entry that is not an object leaves its row untouched, and the next entry still goes to its own
  // index.
  for (int i = 0; i < kRows && i < static_cast<int>(list.size()); ++i) {
    const wire::Json& entry = list[i];
    if (!entry.is_object()) continue;
    const auto title = entry.find("title");
    const auto id = entry.find("id_news");
    // The title is plain text: a button shows no markup.
    _texts[i] = QStringLiteral(">> ") + (title != entry.end() && title->is_string()
                                             ? QString::fromStdString(title->get<std::string>())
                                             : QString());
    _rows[i]->setToolTip(_texts[i]);
    elide(i);
    _ids[i] = id != entry.end() && id->is_number_integer() ? id->get<qint64>() : 0;
    _rows[i]->show();
  }
}

bool RecentNews::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    // The cast pointer serves only for the comparison in indexOf. A row resized before it is in
    // the list gives -1 and is skipped.
    const auto row = _rows.indexOf(static_cast<QPushButton*>(watched));
    if (row >= 0) elide(static_cast<int>(row));
  }
  // The event is passed on, so the button still handles its own resize.
  return QWidget::eventFilter(watched, event);
}

void RecentNews::elide(int row) {
  QPushButton* button = _rows[row];
  // The padding of the style sheet's buttons on both sides.
  constexpr int kPadding = 30;
  // Works from the full text in _texts, so a widened row gets its letters back. A width of 230
  // leaves 200 pixels for the text; the floor of 40 keeps a row that is not laid out yet from
  // getting a negative width.
  button->setText(button->fontMetrics().elidedText(_texts[row], Qt::ElideRight, std::max(button->width() - kPadding, 40)));
}
