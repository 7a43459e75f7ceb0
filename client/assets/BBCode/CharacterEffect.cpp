/*
 * Walks the text from one grapheme boundary to the next and writes one character per cluster.
 */
#include "assets/BBCode/CharacterEffect.h"

#include <QTextBoundaryFinder>

namespace CharacterEffect {

QString apply(const QString& text) {
  QString drawn;
  drawn.reserve(text.size());
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
    // The cluster's first code unit decides: "e" with a combining accent, then a newline, becomes
    // "a" and a newline.
    drawn += text.at(start) == u'\n' ? u'\n' : u'a';
    start = end;
  }
  return drawn;
}

}  // namespace CharacterEffect
