#pragma once
// Turns the bracket markup of catalog, news and manual texts ("[b]", "[i]", "[u]",
// "[center]", "[right]", "[color=X]", "[url=CODE]", "[character]") into Qt rich text for a
// QLabel with Qt::RichText. Everything is escaped first, so no text can bring in HTML of its
// own; tags without a partner show as written. Links never open by themselves: the href is
// only the code the screen reads back in its linkActivated handler.
#include <QString>

namespace RichText {

QString toQtRichText(const QString& markup);

// Makes text a player wrote safe to put inside markup: it shows exactly as typed, "[b]" too.
QString escapeMarkup(const QString& playerText);

// Whether a link may be opened in the system browser: an http or https URL with a host.
bool isOutsideLink(const QString& href);

}  // namespace RichText
