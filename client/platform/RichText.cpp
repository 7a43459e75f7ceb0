#include "platform/RichText.h"

#include <QColor>
#include <QList>
#include <QRegularExpression>
#include <QUrl>

#include "assets/BBCode/CharacterEffect.h"
#include "platform/MarkupTags.h"

namespace RichText {
namespace {

enum class Alignment { Left, Center, Right };

struct RunStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool character = false;
  QString color;  // "#rrggbb" or "#aarrggbb", empty for the label's own
  QString href;   // empty for no link
  bool operator==(const RunStyle&) const = default;
};

struct Run {
  RunStyle style;
  QString text;
};

struct Block {
  Alignment alignment = Alignment::Left;
  QList<Run> runs;
};

// Only plain colour forms pass, written back by QColor, so nothing of the argument itself
// reaches the HTML.
QString colorOf(const QString& argument) {
  static const QRegularExpression hex(
      QStringLiteral("^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
  static const QRegularExpression name(QStringLiteral("^[a-zA-Z]+$"));
  const bool valid = hex.match(argument).hasMatch() ||
                     (name.match(argument).hasMatch() && QColor::isValidColorName(argument));
  if (!valid) return {};
  const QColor color(argument);
  return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// Link codes are tokens ("s12", "k3", a mission id, a user name) or web addresses. Anything
// that names another scheme is no link here; blanks are ignored when looking for one, as
// browsers ignore them.
bool linkAllowed(const QString& code) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]*:"));
  if (code.isEmpty()) return false;
  QString compact;
  for (QChar c : code)
    if (c.unicode() > u' ') compact += c;
  return !scheme.match(compact).hasMatch() || isOutsideLink(code);
}

QString runHtml(const Run& run) {
  QString html = run.text.toHtmlEscaped();
  html.replace(u'\n', QStringLiteral("<br>"));
  const RunStyle& style = run.style;
  if (style.underline) html = "<u>" + html + "</u>";
  if (style.italic) html = "<i>" + html + "</i>";
  if (style.bold) html = "<b>" + html + "</b>";
  // Inside the anchor, or the link colour of the label would win.
  if (!style.color.isEmpty()) html = "<font color=\"" + style.color + "\">" + html + "</font>";
  if (!style.href.isEmpty())
    html = "<a href=\"" + style.href.toHtmlEscaped() + "\">" + html + "</a>";
  return html;
}

QString blockHtml(const Block& block) {
  QString html = QStringLiteral("<div");
  if (block.alignment == Alignment::Center) html += QStringLiteral(" align=\"center\"");
  if (block.alignment == Alignment::Right) html += QStringLiteral(" align=\"right\"");
  // Markup keeps its spaces as written; HTML would fold them.
  html += QStringLiteral(" style=\"white-space:pre-wrap\">");
  for (const Run& run : block.runs) html += runHtml(run);
  return html + "</div>";
}

// Walks the tokens keeping what is open; each text becomes a run with the style in force, and
// each aligned part a block of its own. Tags of one name always close in the reverse order
// they opened, so a stack per name holds what is in force.
class Layout {
 public:
  void apply(const MarkupToken& token, qsizetype order) {
    const bool opening = token.kind == MarkupToken::Kind::Open;
    const int step = opening ? 1 : -1;
    switch (token.tag) {
      case MarkupTag::Bold:
        _bold += step;
        break;
      case MarkupTag::Italic:
        _italic += step;
        break;
      case MarkupTag::Underline:
        _underline += step;
        break;
      case MarkupTag::Character:
        _character += step;
        break;
      case MarkupTag::Color:
        // A colour that is not one leaves the one around it in force.
        if (opening) {
          const QString color = colorOf(token.text);
          _colors.append(color.isEmpty() ? top(_colors) : color);
        } else {
          _colors.removeLast();
        }
        break;
      case MarkupTag::Url:
        if (opening)
          _links.append(linkAllowed(token.text) ? token.text : top(_links));
        else
          _links.removeLast();
        break;
      case MarkupTag::Center:
      case MarkupTag::Right:
        align(token.tag == MarkupTag::Center ? _centers : _rights, opening, order);
        break;
    }
  }

  void text(QString text) {
    if (_dropLeadingBreak && text.startsWith(u'\n')) text.remove(0, 1);
    _dropLeadingBreak = false;
    if (text.isEmpty()) return;
    const RunStyle style{_bold > 0,      _italic > 0,  _underline > 0,
                         _character > 0, top(_colors), top(_links)};
    if (style.character) text = CharacterEffect::apply(text);
    QList<Run>& runs = _blocks.last().runs;
    if (!runs.isEmpty() && runs.last().style == style)
      runs.last().text += text;
    else
      runs.append(Run{style, text});
  }

  QString html() const {
    QString html;
    for (const Block& block : _blocks)
      if (!block.runs.isEmpty()) html += blockHtml(block);
    return html;
  }

 private:
  static QString top(const QList<QString>& stack) {
    return stack.isEmpty() ? QString() : stack.last();
  }

  // An aligned block is a line of its own: a line break right beside its tags would only add
  // an empty line.
  void align(QList<qsizetype>& stack, bool opening, qsizetype order) {
    if (opening) {
      QList<Run>& runs = _blocks.last().runs;
      if (!runs.isEmpty() && runs.last().text.endsWith(u'\n')) {
        runs.last().text.chop(1);
        if (runs.last().text.isEmpty()) runs.removeLast();
      }
      stack.append(order);
    } else {
      stack.removeLast();
    }
    _dropLeadingBreak = !opening;
    if (_blocks.last().runs.isEmpty())
      _blocks.last().alignment = alignment();
    else
      _blocks.append(Block{alignment(), {}});
  }

  // The alignment opened last among those still open.
  Alignment alignment() const {
    const qsizetype center = _centers.isEmpty() ? -1 : _centers.last();
    const qsizetype right = _rights.isEmpty() ? -1 : _rights.last();
    if (center < 0 && right < 0) return Alignment::Left;
    return center > right ? Alignment::Center : Alignment::Right;
  }

  int _bold = 0;
  int _italic = 0;
  int _underline = 0;
  int _character = 0;
  QList<QString> _colors;  // each entry the colour in force inside that tag, empty for none
  QList<QString> _links;
  QList<qsizetype> _centers;  // token order of each open tag
  QList<qsizetype> _rights;
  bool _dropLeadingBreak = false;
  QList<Block> _blocks{Block{}};
};

}  // namespace

QString toQtRichText(const QString& markup) {
  const QList<MarkupToken> tokens = readMarkup(markup);
  Layout layout;
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == MarkupToken::Kind::Text)
      layout.text(tokens[i].text);
    else
      layout.apply(tokens[i], i);
  }
  return layout.html();
}

QString escapeMarkup(const QString& playerText) {
  return QString(playerText).replace(u'[', QStringLiteral("[lb]"));
}

bool isOutsideLink(const QString& href) {
  const QUrl url(href, QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

}  // namespace RichText
