#pragma once
// Reading the catalog records as the pictures need them, tolerant of anything missing:
// a record without "art" (or with a bad value) still gets a colour and a symbol, which
// callers derive from its id so that they stay the same from build to build.
#include <QColor>
#include <QString>

#include "pictures/Symbols.h"
#include "wire/Json.h"

namespace forge {

// The member idKey when it is a whole number of 1 or more, else position + 1.
int recordId(const wire::Json& record, const char* idKey, int position);
// A whole-number member, or fallback when it is missing or not a number.
int wholeMember(const wire::Json& record, const char* key, int fallback);
// A text member, or empty.
QString textMember(const wire::Json& record, const char* key);
// The English text of a {"en", "pt"} member, or empty.
QString englishMember(const wire::Json& record, const char* key);
// "art"[key] as "#rrggbb", or fallback.
QColor artColor(const wire::Json& record, const char* key, const QColor& fallback);
// A character's backdrop "color" and its "accent".
struct CharacterColours {
  QColor color, accent;
};
CharacterColours characterColours(const wire::Json& character, int id);

// "art"[key] as a symbol kind name, or a kind derived from id.
SymbolKind artKind(const wire::Json& record, const char* key, int id);

}  // namespace forge
