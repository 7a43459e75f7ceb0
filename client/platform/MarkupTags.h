#pragma once
// Reads the bracket markup into texts and tags, and pairs each closing tag with the latest
// opening tag of the same name still open. A tag left without a partner is not markup: it is
// turned back into text, so a stray or unclosed tag shows as it was written.
#include <QList>
#include <QString>

enum class MarkupTag { Bold, Italic, Underline, Center, Right, Character, Color, Url };

struct MarkupToken {
  enum class Kind { Text, Open, Close };
  Kind kind = Kind::Text;
  MarkupTag tag = MarkupTag::Bold;  // Open and Close only
  QString text;                     // the text, or the argument of an opening "color"/"url"
};

// "[lb]" stands for a literal "[", so text can hold brackets that never open a tag. Adjacent
// texts come out joined, and every Open has its Close later in the list.
QList<MarkupToken> readMarkup(const QString& markup);
