#pragma once
// Colours the links of catalog texts with the colours the server publishes in the manual's
// colour table, so they can change without a new client: skill links ("s" + id) and tag links
// with one tag id ("t" + id) by the members "s" and "t", concept links ("k" + number) by the
// member named after their whole code. Character links and tag links with several ids keep
// their plain markup.
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <functional>
#include <optional>

// A plain text (resource empty) or a link: its opening tag and the text up to its "[/url]".
struct TextPiece {
  QString resource;
  QString content;
  bool isLink() const { return !resource.isEmpty(); }
  bool operator==(const TextPiece&) const = default;
};

class ParseText {
 public:
  // Yields the colour table's JSON text, or nothing while the manual does not have it yet.
  using ColorTableSource = std::function<std::optional<QString>()>;

  explicit ParseText(ColorTableSource colorTable);

  // The text with its links coloured; unchanged while no colour table could be read.
  QString parseTextColor(const QString& text);
  QList<TextPiece> parseBBCode(const QString& text) const;
  QString remakeText(const QList<TextPiece>& pieces) const;

  // Reads the table; true once it has been read. A table counts only as a JSON object with
  // the colours "s" and "t", and is asked for again at each later use until one came.
  bool load_color_table();

  const QHash<QString, QString>& color_table() const { return _color_table; }
  const QRegularExpression& regex_text() const { return _regex_text; }

 private:
  ColorTableSource _colorTable;
  QHash<QString, QString> _color_table;  // empty until a table has been read
  const QRegularExpression _regex_text;
};
