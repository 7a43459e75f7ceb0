#pragma once
// Follows the nth link (from 0) of a rich-text label as a player does: a click on its text.
// The link's place is found by laying the label's text out at the label's width.
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

inline void followLink(QLabel* label, int nth) {
  QTextDocument document;
  document.setDefaultFont(label->font());
  document.setDocumentMargin(0);
  document.setHtml(label->text());
  document.setTextWidth(label->contentsRect().width());
  document.size();  // lays the text out
  int seen = -1;
  QString previous;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QString href = fragment.fragment().charFormat().anchorHref();
      if (href.isEmpty() || href == previous) {
        previous = href;
        continue;
      }
      previous = href;
      if (++seen != nth) continue;
      const int inBlock = fragment.fragment().position() - block.position() + 1;
      const QTextLine line = block.layout()->lineForTextPosition(inBlock);
      if (!line.isValid()) QFAIL("the link is not laid out");
      const QPointF top = block.layout()->position();
      const QPoint at(qRound(top.x() + line.cursorToX(inBlock)) + label->contentsRect().left(),
                      qRound(top.y() + line.y() + line.height() / 2) + label->contentsRect().top());
      QTest::mouseClick(label, Qt::LeftButton, {}, at);
      return;
    }
  }
  QFAIL("no such link");
}
