/*
 * Checks the conversion of game markup to the HTML subset that Qt labels display. Each result is
 * judged twice: shown loads it into a QTextDocument and describes what a reader would see, and
 * foreignHtml scans the raw HTML for elements or characters the converter should not write. Table
 * rows cover single rules, random mixes cover combinations, and very large texts cover cost and
 * nesting. Some tests send the text through ParseText first, in the order colouring, then
 * conversion.
 */
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>
#include <optional>
#include <random>

#include "platform/RichText.h"
#include "singletons/ParseText.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What a label shows for the HTML: each block as its side (L, C, R) and its fragments, each
// fragment's text followed by its marks: b, i, u, a colour, a=href.
QString shown(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  // The document gives links this palette colour by itself. It has to be told apart from a colour
  // set in the markup, or every link would carry a colour mark.
  const QColor linkColor = QGuiApplication::palette().color(QPalette::Link);
  QStringList blocks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QStringList fragments;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      QStringList marks;
      if (format.fontWeight() >= QFont::Bold) marks << u"b"_s;
      if (format.fontItalic()) marks << u"i"_s;
      // Links are underlined by default, so an underline is reported only outside them.
      if (format.fontUnderline() && !format.isAnchor()) marks << u"u"_s;
      if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor color = format.foreground().color();
        if (!(format.isAnchor() && color == linkColor))
          marks << color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
      }
      if (format.isAnchor()) marks << u"a="_s + format.anchorHref();
      QString text = fragment.text();
      // A <br> arrives in the fragment as Unicode's line separator; the expected texts use a plain
      // newline.
      text.replace(QChar::LineSeparator, u'\n');
      fragments << (marks.isEmpty() ? text : text + u"{"_s + marks.join(u',') + u"}"_s);
    }
    // Blocks without text are skipped, so an empty document shows as an empty string.
    if (fragments.isEmpty()) continue;
    const Qt::Alignment side = block.blockFormat().alignment();
    // Alignment is a set of flags, hence the bit tests; whatever is neither centred nor right
    // counts as left.
    const QString name = side & Qt::AlignHCenter ? u"C"_s : side & Qt::AlignRight ? u"R"_s : u"L"_s;
    blocks << name + u":"_s + fragments.join(u'|');
  }
  return blocks.join(u" / "_s);
}

// Empty when the HTML holds only the converter's own elements, balanced, with every text
// escaped; otherwise what is wrong.
QString foreignHtml(const QString& html) {
  static const QRegularExpression tag(u"<[^>]*>"_s);
  // Attributes must match exactly in order, quoting and form, so one extra attribute makes an
  // element foreign. Each alternative captures its element name in a group of its own.
  static const QRegularExpression opening(
      u"^<(?:(div)(?: align=\"(?:center|right)\")? style=\"white-space:pre-wrap\"|(a) "
      u"href=\"[^\"<>]*\""
      u"|(font) color=\"#[0-9a-f]{6}(?:[0-9a-f]{2})?\"|(b)|(i)|(u))>$"_s);
  static const QRegularExpression closing(u"^</(div|a|font|b|i|u)>$"_s);
  // Only these four entities may follow an ampersand; a numeric one such as &#39; counts as an
  // error too.
  static const QRegularExpression loneAmpersand(u"&(?!(?:amp|lt|gt|quot);)"_s);
  QStringList open;
  qsizetype textStart = 0;
  // Checks the text from textStart up to the given end, which is the stretch between two elements.
  auto checkText = [&](qsizetype end) -> QString {
    const QString text = html.sliced(textStart, end - textStart);
    if (text.contains(u'<') || text.contains(u'>') || text.contains(u'"'))
      return u"unescaped text: "_s + text;
    if (loneAmpersand.match(text).hasMatch()) return u"lone &: "_s + text;
    return {};
  };
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (QString problem = checkText(match.capturedStart()); !problem.isEmpty()) return problem;
    textStart = match.capturedEnd();
    const QString element = match.captured();
    // A line break has no closing tag, so it must not go on the stack.
    if (element == u"<br>"_s) continue;
    if (const QRegularExpressionMatch o = opening.match(element); o.hasMatch()) {
      // Only the group of the alternative that matched holds text: for <b> that is group 4, while
      // groups 1 to 3 are empty.
      for (int group = 1; group <= o.lastCapturedIndex(); ++group)
        if (!o.captured(group).isEmpty()) open << o.captured(group);
      continue;
    }
    const QRegularExpressionMatch c = closing.match(element);
    if (!c.hasMatch()) return u"foreign element: "_s + element;
    // The closing tag must name the innermost open element. The test for emptiness comes first
    // because takeLast needs an entry.
    if (open.isEmpty() || open.takeLast() != c.captured(1)) return u"unbalanced: "_s + element;
  }
  // Covers the text after the last element, including a "<" that no ">" follows, which the tag
  // pattern never matches.
  if (QString problem = checkText(html.size()); !problem.isEmpty()) return problem;
  if (!open.isEmpty()) return u"left open: "_s + open.join(u',');
  return {};
}

}  // namespace

class RichTextTest : public QObject {
  Q_OBJECT

 private slots:
  void rendersMarkup_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("shows");
    auto row = [](const char* name, const QString& markup, const QString& shows) {
      QTest::newRow(name) << markup << shows;
    };
    row("empty", u""_s, u""_s);
    row("plain", u"plain text"_s, u"L:plain text"_s);
    row("spaces kept", u"  two  spaces "_s, u"L:  two  spaces "_s);
    row("bold", u"[b]bold[/b] rest"_s, u"L:bold{b}| rest"_s);
    row("italic", u"[i]x[/i]"_s, u"L:x{i}"_s);
    row("underline", u"[u]x[/u]"_s, u"L:x{u}"_s);
    row("colour #rrggbb", u"[color=#EE3E34]x[/color]"_s, u"L:x{#ee3e34}"_s);
    row("colour #rgb", u"[color=#abc]x[/color]"_s, u"L:x{#aabbcc}"_s);
    row("colour #aarrggbb", u"[color=#80ff0000]x[/color]"_s, u"L:x{#80ff0000}"_s);
    row("colour name", u"[center][color=red]No such user[/color][/center]"_s,
        u"C:No such user{#ff0000}"_s);
    row("center", u"[center]10[/center]"_s, u"C:10"_s);
    row("right", u"[right]QUICK[/right]"_s, u"R:QUICK"_s);
    row("line break", u"one\ntwo"_s, u"L:one\ntwo"_s);
    // A block already starts a new line, so one line break beside it is swallowed. Further breaks
    // stay, as the row "more breaks stay" shows.
    row("break after a block", u"[center][b]Terms[/b][/center]\nBody"_s, u"C:Terms{b} / L:Body"_s);
    row("break before a block", u"Intro\n[right]Cost[/right]"_s, u"L:Intro / R:Cost"_s);
    row("more breaks stay", u"[center]A\n\nB[/center]\n\nC"_s, u"C:A\n\nB / L:\nC"_s);
    row("blocks in a row", u"[center]A[/center][right]B[/right]"_s, u"C:A / R:B"_s);
    row("link", u"[url=s12]Ember Cut[/url]"_s, u"L:Ember Cut{a=s12}"_s);
    row("coloured link", u"[color=#e0b050][url=s12]Ember Cut[/url][/color]"_s,
        u"L:Ember Cut{#e0b050,a=s12}"_s);
    row("link colour inside", u"[url=Mira][color=#00ff54]Mira[/color][/url]"_s,
        u"L:Mira{#00ff54,a=Mira}"_s);
    row("web link", u"[url=https://triad.example/a?b=1&c=2]site[/url]"_s,
        u"L:site{a=https://triad.example/a?b=1&c=2}"_s);
    row("character effect", u"[character]Kael![/character] wins"_s, u"L:aaaaa wins"_s);
    row("character effect keeps breaks and styles", u"[character][b]ab\nc[/b][/character]"_s,
        u"L:aa\na{b}"_s);
    row("colour around a block", u"[color=#ee3e34][center]Name too long[/center][/color]"_s,
        u"C:Name too long{#ee3e34}"_s);
    row("nested styles", u"[b][u]Rank:[/u] [color=#00ff54]Gold[/color][/b]"_s,
        u"L:Rank:{b,u}| {b}|Gold{b,#00ff54}"_s);
    // HTML elements must nest, so crossed tags have to be closed and opened again: "b" carries
    // both styles, and "c" keeps only the italic.
    row("crossed tags", u"[b]a[i]b[/b]c[/i]"_s, u"L:a{b}|b{b,i}|c{i}"_s);
    // The inner link interrupts the outer one, which resumes after it; blocks within blocks behave
    // the same way.
    row("link in a link", u"[url=s1]a[url=s2]b[/url]c[/url]"_s, u"L:a{a=s1}|b{a=s2}|c{a=s1}"_s);
    row("block in a block", u"[center]a[right]b[/right]c[/center]"_s, u"C:a / R:b / C:c"_s);
    row("colour in a colour", u"[color=red]a[color=#00ff00]b[/color]c[/color]"_s,
        u"L:a{#ff0000}|b{#00ff00}|c{#ff0000}"_s);
    row("unclosed tag shows", u"[b]bold"_s, u"L:[b]bold"_s);
    row("stray closing tag shows", u"x[/b]y"_s, u"L:x[/b]y"_s);
    row("unclosed link shows", u"See [url=s12]Ember Cut"_s, u"L:See [url=s12]Ember Cut"_s);
    // A closing tag pairs with the nearest opener, so the first [b] is left over and shows as
    // text.
    row("outer tag left open", u"[b]a[b]b[/b]"_s, u"L:[b]a|b{b}"_s);
    row("unknown tag", u"[size=9]x[/size]"_s, u"L:[size=9]x[/size]"_s);
    row("capital tag", u"[B]x[/B]"_s, u"L:[B]x[/B]"_s);
    row("argument where none belongs", u"[b=1]x[/b]"_s, u"L:[b=1]x[/b]"_s);
    row("colour without argument", u"[color]x[/color]"_s, u"L:[color]x[/color]"_s);
    row("news block tag is not the effect", u"[character id=1]x[/character]"_s,
        u"L:[character id=1]x[/character]"_s);
    // [lb] stands for a literal "[", and what it yields isn't read again as the start of a tag.
    row("literal bracket", u"[lb]b]x"_s, u"L:[b]x"_s);
    row("lone bracket", u"[[b]x[/b]"_s, u"L:[|x{b}"_s);
    // hostile texts
    row("script", u"<script>alert(1)</script>"_s, u"L:<script>alert(1)</script>"_s);
    row("attribute break-out", u"\"><img src=x onerror=alert(1)>"_s,
        u"L:\"><img src=x onerror=alert(1)>"_s);
    row("entity", u"&lt;b&gt; &amp;"_s, u"L:&lt;b&gt; &amp;"_s);
    row("html inside a link", u"[url=s1]<b>not bold</b>[/url]"_s, u"L:<b>not bold</b>{a=s1}"_s);
    row("quote in a link code", u"[url=\"><img src=x>]x[/url]"_s, u"L:x{a=\"><img src=x>}"_s);
    // A refused address drops the link but keeps its text. The next row shows that blanks, a tab
    // and capitals don't hide the scheme.
    row("javascript link", u"[url=javascript:alert(1)]x[/url]"_s, u"L:x"_s);
    row("javascript link with blanks", u"[url= Java\tScript:alert(1)]x[/url]"_s, u"L:x"_s);
    row("data link", u"[url=data:text/html,hi]x[/url]"_s, u"L:x"_s);
    row("file link", u"[url=file:///etc/passwd]x[/url]"_s, u"L:x"_s);
    row("web link without host", u"[url=http:x]x[/url]"_s, u"L:x"_s);
    row("empty link", u"[url=]x[/url]"_s, u"L:x"_s);
    // A refused colour likewise loses only its tags, and an outer colour goes on applying to the
    // text.
    row("colour with style", u"[color=red;background:url(x)]x[/color]"_s, u"L:x"_s);
    row("colour with quote", u"[color=#ff0000\" onmouseover=\"x]y[/color]"_s, u"L:y"_s);
    row("colour not a name", u"[color=javascript]y[/color]"_s, u"L:y"_s);
    row("bad colour keeps the outer one", u"[color=#00ff00][color=nope]y[/color][/color]"_s,
        u"L:y{#00ff00}"_s);
  }

  void rendersMarkup() {
    QFETCH(QString, markup);
    QFETCH(QString, shows);
    const QString html = RichText::toQtRichText(markup);
    QCOMPARE(shown(html), shows);
    // The document would quietly ignore elements it doesn't know, so the raw HTML is checked as
    // well.
    const QString problem = foreignHtml(html);
    QVERIFY2(problem.isEmpty(), qPrintable(problem + u" in "_s + html));
  }

  // Any mix of tags, brackets and HTML signs comes out as the converter's own balanced HTML.
  void writesOnlyItsOwnHtmlForAnyMarkup() {
    const QStringList parts = {
        u"[b]"_s,
        u"[/b]"_s,
        u"[i]"_s,
        u"[/i]"_s,
        u"[u]"_s,
        u"[/u]"_s,
        u"[center]"_s,
        u"[/center]"_s,
        u"[right]"_s,
        u"[/right]"_s,
        u"[character]"_s,
        u"[/character]"_s,
        u"[color=#ee3e34]"_s,
        u"[color=x\"y]"_s,
        u"[/color]"_s,
        u"[url=s1]"_s,
        u"[url=\"'<>&]"_s,
        u"[url=javascript:x]"_s,
        u"[/url]"_s,
        u"[lb]"_s,
        u"["_s,
        u"]"_s,
        u"<"_s,
        u">"_s,
        u"\""_s,
        u"&"_s,
        u"\n"_s,
        u"text"_s,
        u" "_s,
    };
    // The seed is fixed and the C++ standard defines this generator's sequence, so a failing
    // sample comes back on every run. Taking remainders avoids the library distributions, whose
    // results differ between implementations.
    std::mt19937 draw(20240611);
    for (int sample = 0; sample < 500; ++sample) {
      QString markup;
      // Lengths run from 0 to 29 parts, so the empty markup can occur too.
      const int length = static_cast<int>(draw() % 30);
      for (int i = 0; i < length; ++i)
        markup += parts[static_cast<qsizetype>(draw() % parts.size())];
      const QString html = RichText::toQtRichText(markup);
      const QString problem = foreignHtml(html);
      QVERIFY2(problem.isEmpty(), qPrintable(problem + u" for "_s + markup));
    }
  }

  void playerTextStaysLiteral_data() {
    QTest::addColumn<QString>("typed");
    for (const QString& typed :
         {u"Kael"_s, u"[b]x[/b]"_s, u"[lb]"_s, u"[[]]"_s, u"a]b["_s, u"[/center]"_s,
          u"[center]me"_s, u"[url=s1]x[/url]"_s, u"[url=javascript:x]y[/url]"_s,
          u"[character]x[/character]"_s, u"<i>x</i>"_s, u"  spaced  "_s, u"two\nlines"_s,
          QString::fromUtf8("Zo\xC3\xAB \xF0\x9F\x8C\x99")})
      QTest::newRow(qPrintable(QString(typed).replace(u'\n', u"\\n"_s))) << typed;
  }

  void playerTextStaysLiteral() {
    QFETCH(QString, typed);
    // The table is usable on purpose: a typed [url=s1] would be coloured if escaping failed to
    // hide it from ParseText.
    ParseText parse(
        [] { return std::optional<QString>(u"{\"s\":\"#e0b050\",\"t\":\"#7fc8f8\"}"_s); });
    // The surrounding bold shows that typed tags such as [/b] can't end the markup around them:
    // the typed text must come out as one bold fragment.
    const QString markup = u"[b]"_s + RichText::escapeMarkup(typed) + u"[/b]"_s;
    QCOMPARE(shown(RichText::toQtRichText(parse.parseTextColor(markup))),
             u"L:"_s + typed + u"{b}"_s);
  }

  void linksColouredByTheTableKeepTheirOwnColour() {
    ParseText parse([] {
      return std::optional<QString>(u"{\"s\":\"#e0b050\",\"t\":\"#7fc8f8\",\"k3\":\"#c77dff\"}"_s);
    });
    // Kael ends up with an address but no colour mark, because character links are left uncoloured
    // by the table.
    const QString text = u"[url=s12]Ember Cut[/url] of [url=c4]Kael[/url], a [url=k3]stun[/url]."_s;
    QCOMPARE(shown(RichText::toQtRichText(parse.parseTextColor(text))),
             u"L:Ember Cut{#e0b050,a=s12}| of |Kael{a=c4}|, a |stun{#c77dff,a=k3}|."_s);
  }

  void hugeTextsConvert() {
    // No tag here has a partner, so all 100,000 must come out as text.
    const QString unclosed = u"[b]"_s.repeated(50000) + u"[/i]"_s.repeated(50000);
    QTextDocument document;
    document.setHtml(RichText::toQtRichText(unclosed));
    QCOMPARE(document.toPlainText(), unclosed);

    // Nesting 20,000 deep must still end in one bold fragment.
    const QString deep = u"[b]"_s.repeated(20000) + u"x"_s + u"[/b]"_s.repeated(20000);
    QCOMPARE(shown(RichText::toQtRichText(deep)), u"L:x{b}"_s);

    // Each [/right] closes one of the 3,000 outer blocks while all the centred ones stay open. The
    // text is therefore split at every closing tag, and each "x" becomes a centred block of its
    // own: one plus 2,999 more.
    const QString crossed = u"[right]"_s.repeated(3000) + u"[center]"_s.repeated(3000) +
                            u"x[/right]"_s.repeated(3000) + u"[/center]"_s.repeated(3000);
    QCOMPARE(shown(RichText::toQtRichText(crossed)), u"C:x"_s + u" / C:x"_s.repeated(2999));
  }
};

// The palette read in shown needs a GUI application, which this macro creates and the GUI-less
// variant doesn't.
QTEST_MAIN(RichTextTest)
#include "RichTextTest.moc"
