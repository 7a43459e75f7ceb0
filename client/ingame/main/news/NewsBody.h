#pragma once
// The news body markup: rich text in which "[character id=N]text[/character]" and
// "[skill id=N]text[/skill]" blocks stand. A text is split at the last opening tag that has a
// closing tag after it; the block's text runs to the last closing tag, so blocks do not nest.
#include <QList>
#include <QString>

namespace news {

struct NewsPiece {
  enum Kind { Plain, Character, Skill };
  Kind kind = Plain;
  qint64 id = 0;  // the block's character or skill id
  QString text;   // a plain piece's markup or the block's text
};

QList<NewsPiece> parse_bbcode_characters(const QString& text);
QList<NewsPiece> parse_bbcode_skills(const QString& text);
// Character blocks first, then skill blocks in the plain pieces, in reading order; plain
// pieces that hold nothing but spaces are left out.
QList<NewsPiece> bodyPieces(const QString& content);

}  // namespace news
