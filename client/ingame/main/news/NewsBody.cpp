/*
 * Cuts a news body into plain pieces and character and skill blocks, in reading order. bodyPieces
 * runs the character pass over the whole text, then the skill pass over the plain pieces that
 * remain, so the text inside a character block is not searched for skills. Both passes share
 * split, which works from the end of the text towards its start.
 */
#include "ingame/main/news/NewsBody.h"

#include <QRegularExpression>

namespace news {
namespace {

// Takes off the last block and recurses on the text before it, which is shorter each time.
// "a[character id=5]b[/character]c" gives plain "a", character 5 with "b", plain "c". A text
// without a complete block comes back as one plain piece.
QList<NewsPiece> split(const QString& text, NewsPiece::Kind kind, const QString& tag) {
  const QString closing = QStringLiteral("[/%1]").arg(tag);
  const qsizetype lastClose = text.lastIndexOf(closing);
  if (lastClose >= 0) {
    static const QRegularExpression characterTag(QStringLiteral("\\[character id=([0-9]+)\\]"));
    static const QRegularExpression skillTag(QStringLiteral("\\[skill id=([0-9]+)\\]"));
    const QRegularExpression& opening = kind == NewsPiece::Character ? characterTag : skillTag;
    // The last opening tag that ends before the last closing tag.
    QRegularExpressionMatch last;
    for (auto matches = opening.globalMatch(text.left(lastClose)); matches.hasNext();) last = matches.next();
    if (last.hasMatch()) {
      QList<NewsPiece> pieces = split(text.left(last.capturedStart()), kind, tag);
      bool ok = false;
      const qint64 id = last.captured(1).toLongLong(&ok);
      // An id too large for qint64 becomes 0, and the block is still kept.
      pieces.append({kind, ok ? id : 0, text.mid(last.capturedEnd(), lastClose - last.capturedEnd())});
      pieces.append({NewsPiece::Plain, 0, text.mid(lastClose + closing.size())});
      return pieces;
    }
  }
  return {{NewsPiece::Plain, 0, text}};
}

// True for an empty text too, so the empty pieces split leaves around neighbouring blocks are
// dropped. A line break is not a space and keeps its piece.
bool onlySpaces(const QString& text) {
  for (const QChar c : text) {
    if (c != u' ') return false;
  }
  return true;
}

}  // namespace

QList<NewsPiece> parse_bbcode_characters(const QString& text) {
  return split(text, NewsPiece::Character, QStringLiteral("character"));
}

QList<NewsPiece> parse_bbcode_skills(const QString& text) {
  return split(text, NewsPiece::Skill, QStringLiteral("skill"));
}

QList<NewsPiece> bodyPieces(const QString& content) {
  QList<NewsPiece> pieces;
  for (const NewsPiece& piece : parse_bbcode_characters(content)) {
    const QList<NewsPiece> inner = piece.kind == NewsPiece::Plain ? parse_bbcode_skills(piece.text) : QList{piece};
    for (const NewsPiece& part : inner) {
      if (part.kind == NewsPiece::Plain && onlySpaces(part.text)) continue;
      pieces.append(part);
    }
  }
  return pieces;
}

}  // namespace news
