/*
 * Turns markup into a list of texts and paired tags in three passes. The first scans for brackets
 * and records each tag with its source text, the second pairs closings with openings by index, and
 * the third turns unpaired tags back into their source and joins neighbouring texts. Malformed
 * markup is not an error; it comes out as text.
 */
#include "platform/MarkupTags.h"

#include <array>
#include <optional>

#include "assets/BBCode/CharacterEffect.h"

namespace {

struct TagName {
  QStringView name;
  MarkupTag tag;
  bool takesArgument;  // "[color=X]", "[url=X]"
};

// Names match exactly, so "[B]" is text. readMarkup() sizes its array of stacks by this table and
// indexes it by MarkupTag, so each MarkupTag needs an entry here.
constexpr std::array<TagName, 8> kTagNames{{
    {u"b", MarkupTag::Bold, false},
    {u"i", MarkupTag::Italic, false},
    {u"u", MarkupTag::Underline, false},
    {u"center", MarkupTag::Center, false},
    {u"right", MarkupTag::Right, false},
    {CharacterEffect::kTagName, MarkupTag::Character, false},
    {u"color", MarkupTag::Color, true},
    {u"url", MarkupTag::Url, true},
}};

// The tag written between a "[" and the "]" closing it, if it is one this markup knows in a
// form it accepts: "name", "/name" or "name=argument".
std::optional<MarkupToken> tagOf(QStringView inside) {
  const bool closing = inside.startsWith(u'/');
  if (closing) inside = inside.sliced(1);
  // Cuts at the first "=", so "url=a=b" has the argument "a=b"; an argument may also be empty, as
  // in "color=".
  const qsizetype equals = inside.indexOf(u'=');
  const QStringView name = equals < 0 ? inside : inside.first(equals);
  for (const TagName& known : kTagNames) {
    if (known.name != name) continue;
    if (closing) {
      if (equals >= 0) return std::nullopt;
      return MarkupToken{MarkupToken::Kind::Close, known.tag, {}};
    }
    // Refuses "color" without an argument and "b=1" with one.
    if ((equals >= 0) != known.takesArgument) return std::nullopt;
    return MarkupToken{MarkupToken::Kind::Open, known.tag,
                       equals < 0 ? QString() : inside.sliced(equals + 1).toString()};
  }
  return std::nullopt;
}

struct ReadToken {
  MarkupToken token;
  QString source;  // the tag as written, shown when it stays without a partner
  bool paired = false;
};

void appendText(QList<ReadToken>& tokens, QStringView text) {
  if (text.isEmpty()) return;
  if (!tokens.isEmpty() && tokens.last().token.kind == MarkupToken::Kind::Text) {
    tokens.last().token.text += text;
    return;
  }
  tokens.append(ReadToken{{MarkupToken::Kind::Text, MarkupTag::Bold, text.toString()}, {}, false});
}

}  // namespace

QList<MarkupToken> readMarkup(const QString& markup) {
  QList<ReadToken> read;
  qsizetype position = 0;
  while (position < markup.size()) {
    const qsizetype bracket = markup.indexOf(u'[', position);
    if (bracket < 0) {
      appendText(read, QStringView(markup).sliced(position));
      break;
    }
    appendText(read, QStringView(markup).sliced(position, bracket - position));
    // A tag never holds a bracket or a line break, so it cannot swallow the next one.
    qsizetype end = bracket + 1;
    while (end < markup.size() && markup[end] != u']' && markup[end] != u'[' &&
           markup[end] != u'\n')
      ++end;
    const bool closed = end < markup.size() && markup[end] == u']';
    const QStringView inside = QStringView(markup).sliced(bracket + 1, end - bracket - 1);
    // Moves past the whole "[lb]", so "[lb]b]" reads as the text "[b]" and is not scanned again as
    // a tag.
    if (closed && inside == u"lb") {
      appendText(read, u"[");
      position = end + 1;
      continue;
    }
    const std::optional<MarkupToken> tag = closed ? tagOf(inside) : std::nullopt;
    // Only the bracket itself becomes text and scanning resumes right behind it, so in "[x[b]" the
    // "[b]" is still found.
    if (!tag) {
      appendText(read, u"[");
      position = bracket + 1;
      continue;
    }
    read.append(
        ReadToken{*tag, QStringView(markup).sliced(bracket, end + 1 - bracket).toString(), false});
    position = end + 1;
  }

  // One stack of indexes into read per tag, so tags may overlap: in "[b][i]x[/b][/i]" both pairs
  // match. In "[b][b]x[/b]" the inner opening gets the partner and the outer one becomes text.
  std::array<QList<qsizetype>, kTagNames.size()> open;
  for (qsizetype i = 0; i < read.size(); ++i) {
    const MarkupToken& token = read[i].token;
    if (token.kind == MarkupToken::Kind::Text) continue;
    QList<qsizetype>& stack = open[static_cast<size_t>(token.tag)];
    if (token.kind == MarkupToken::Kind::Open) {
      stack.append(i);
    } else if (!stack.isEmpty()) {
      read[stack.takeLast()].paired = true;
      read[i].paired = true;
    }
  }

  // Joining has to wait for the pairing: "a[b]c" is three entries in read and a single text here.
  QList<ReadToken> joined;
  for (ReadToken& token : read) {
    if (token.token.kind != MarkupToken::Kind::Text && !token.paired)
      appendText(joined, token.source);
    else if (token.token.kind == MarkupToken::Kind::Text)
      appendText(joined, token.token.text);
    else
      joined.append(std::move(token));
  }
  QList<MarkupToken> tokens;
  tokens.reserve(joined.size());
  for (ReadToken& token : joined) tokens.append(std::move(token.token));
  return tokens;
}
