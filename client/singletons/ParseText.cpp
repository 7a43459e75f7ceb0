#include "singletons/ParseText.h"

#include <utility>

#include "wire/CompactJson.h"

namespace {

const QString kOpening = QStringLiteral("[url=");
const QString kClosing = QStringLiteral("[/url]");

// The code of an opening tag, when it is one the colours apply to: a letter k, s or t and
// digits only (so a tag link with several ids is left alone).
QString colouredCode(const QString& resource) {
  if (!resource.startsWith(kOpening) || !resource.endsWith(u']')) return {};
  const QString code = resource.sliced(kOpening.size(), resource.size() - kOpening.size() - 1);
  if (code.size() < 2 || !QStringView(u"kst").contains(code.front())) return {};
  for (QChar digit : QStringView(code).sliced(1))
    if (digit < u'0' || digit > u'9') return {};
  return code;
}

}  // namespace

ParseText::ParseText(ColorTableSource colorTable)
    : _colorTable(std::move(colorTable)),
      // Lazy content: each link ends at its own "[/url]", so one colour never runs over the
      // next link and no closing tag is left behind.
      _regex_text(QStringLiteral(R"((\[url=[kst][0-9]+\])(.*?)\[/url\])"),
                  QRegularExpression::DotMatchesEverythingOption) {}

QString ParseText::parseTextColor(const QString& text) {
  if (!load_color_table()) return text;
  return remakeText(parseBBCode(text));
}

QList<TextPiece> ParseText::parseBBCode(const QString& text) const {
  // Past the last closing tag no link can end; not searching there keeps a text full of
  // unclosed tags from being scanned once per tag.
  const qsizetype lastClosing = text.lastIndexOf(kClosing);
  if (lastClosing < 0) return {TextPiece{{}, text}};
  QList<TextPiece> pieces;
  qsizetype done = 0;
  QRegularExpressionMatchIterator links =
      _regex_text.globalMatch(QStringView(text).first(lastClosing + kClosing.size()));
  while (links.hasNext()) {
    const QRegularExpressionMatch link = links.next();
    if (link.capturedStart(0) > done)
      pieces.append({{}, text.sliced(done, link.capturedStart(0) - done)});
    pieces.append({link.captured(1), link.captured(2)});
    done = link.capturedEnd(0);
  }
  if (done < text.size() || pieces.isEmpty()) pieces.append({{}, text.sliced(done)});
  return pieces;
}

QString ParseText::remakeText(const QList<TextPiece>& pieces) const {
  QString text;
  for (const TextPiece& piece : pieces) {
    if (!piece.isLink()) {
      text += piece.content;
      continue;
    }
    const QString link = piece.resource + piece.content + kClosing;
    const QString code = colouredCode(piece.resource);
    if (code.isEmpty() || _color_table.isEmpty()) {
      text += link;
      continue;
    }
    const QString key = code.front() == u'k' ? code : QString(code.front());
    if (!_color_table.contains(key)) {
      text += piece.content;  // only concepts can lack a member: "s" and "t" are always there
      continue;
    }
    text += "[color=" + _color_table.value(key) + "]" + link + "[/color]";
  }
  return text;
}

bool ParseText::load_color_table() {
  if (!_color_table.isEmpty()) return true;
  if (!_colorTable) return false;
  const std::optional<QString> description = _colorTable();
  if (!description) return false;
  const wire::Json table = wire::parse(description->toStdString());
  if (!table.is_object()) return false;
  QHash<QString, QString> colors;
  for (const auto& [key, value] : table.items())
    if (value.is_string())
      colors.insert(QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
  if (!colors.contains(QStringLiteral("s")) || !colors.contains(QStringLiteral("t"))) return false;
  _color_table = std::move(colors);
  return true;
}
