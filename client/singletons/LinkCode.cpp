/*
 * Turns a link code into a kind and a number by its shape: digits alone, "t" with a list, or one
 * other character followed by digits. A code that fits none of these, or whose number does not
 * fit, comes back as Kind::Other.
 */
#include "singletons/LinkCode.h"

#include <QStringList>

#include <optional>

namespace LinkCode {

namespace {

bool digitsOnly(QStringView text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    // isDigit() also accepts digits of other scripts, hence the ASCII bound.
    if (!c.isDigit() || c.unicode() > 0x7f) return false;
  }
  return true;
}

// The whole number after the letter, or nothing for a code that is not letter + digits.
std::optional<qint64> numberAfterLetter(const QString& code) {
  const QStringView rest = QStringView(code).mid(1);
  if (!digitsOnly(rest)) return std::nullopt;
  bool ok = false;
  const qint64 number = rest.toLongLong(&ok);
  return ok ? std::optional<qint64>(number) : std::nullopt;
}

}  // namespace

Link read(const QString& code) {
  Link link;
  if (code.isEmpty()) return link;
  if (digitsOnly(code)) {
    bool ok = false;
    // Digits alone can still overflow: 9223372036854775808 gives id 0 and stays Kind::Other.
    link.id = code.toLongLong(&ok);
    if (ok) link.kind = Kind::Mission;
    return link;
  }
  const QChar letter = code.front();
  if (letter == QLatin1Char('t')) {
    // "t12||x|7" yields 12 and 7; a bare "t" is still Kind::Tags, with no ids.
    for (const QString& part : code.mid(1).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
      bool ok = false;
      const qint64 id = part.toLongLong(&ok);
      if (ok) link.tags << id;
    }
    link.kind = Kind::Tags;
    return link;
  }
  const std::optional<qint64> number = numberAfterLetter(code);
  if (!number) return link;
  link.id = *number;
  switch (letter.unicode()) {
    case u'c': link.kind = Kind::Character; break;
    case u's': link.kind = Kind::Skill; break;
    case u'k': link.kind = Kind::Concept; break;
    case u'l': link.kind = Kind::Class; break;
    case u'y': link.kind = (link.id == 1 || link.id == 2) ? Kind::Overview : Kind::Other; break;
    default: link.kind = Kind::Other; break;
  }
  return link;
}

}  // namespace LinkCode
