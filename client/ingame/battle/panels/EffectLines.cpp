/*
 * Turns a state's subeffects into markup lines and works out the sizes and labels an icon needs
 * from them. parseLines goes through the array in order and leaves the wording of the turns to
 * turnsLine. The functions keep no state between calls apart from a compiled pattern.
 */
#include "ingame/battle/panels/EffectLines.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace effect_lines {
namespace {

const QString kTitle = QStringLiteral("[b][color=#FBB350]%1[/color][/b]");
const QString kDescription = QStringLiteral("[b]%1[/b]");
const QString kTurnsLeft = QStringLiteral("[b][color=#EE3E34]%1 turn(s) left[/color][/b]");
const QString kEndsThisTurn = QStringLiteral("[b][color=#EE3E34]Ends this turn[/color][/b]");
constexpr double kCapitalWidth = 9.2;
constexpr double kOtherWidth = 7.2;

QString textOf(const wire::Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  // Whole numbers come out without a decimal point, so 3 gives "3".
  if (value.is_number()) return QString::number(value.get<double>(), 'g', 17);
  return {};
}

// A "turns" text that reads as a number: a number, or a text holding one.
std::optional<double> numberOf(const wire::Json& turns) {
  if (turns.is_number()) return turns.get<double>();
  if (!turns.is_string()) return std::nullopt;
  bool ok = false;
  const double value = QString::fromStdString(turns.get<std::string>()).trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString turnsLine(const wire::Json& turns) {
  const std::optional<double> number = numberOf(turns);
  if (!number) return kTurnsLeft.arg(textOf(turns));
  // Tested before rounding down, which would turn 0.5 into 0. A value of 2.5 reads "2 turn(s)
  // left", and a text that is no number is put in as it stands.
  if (*number == 0.5) return kEndsThisTurn;
  return kTurnsLeft.arg(QString::number(std::floor(*number), 'f', 0));
}

}  // namespace

QStringList parseLines(const wire::Json& subeffects) {
  QStringList lines;
  if (!subeffects.is_array()) return lines;
  for (const wire::Json& subeffect : subeffects) {
    if (!subeffect.is_object()) continue;
    // A missing title still adds its line, with nothing between the tags.
    lines.append(kTitle.arg(textOf(subeffect.value("title", wire::Json()))));
    const auto descriptions = subeffect.find("descriptions");
    if (descriptions != subeffect.end() && descriptions->is_array()) {
      for (const wire::Json& description : *descriptions) lines.append(kDescription.arg(textOf(description)));
    }
    const auto turns = subeffect.find("turns");
    // A null or otherwise unsuitable "turns" adds no line.
    if (turns != subeffect.end() && (turns->is_number() || turns->is_string())) lines.append(turnsLine(*turns));
  }
  return lines;
}

QString withoutMarkup(const QString& markup) {
  static const QRegularExpression kTag(QStringLiteral("\\[/?[^\\]]*\\]"));
  return QString(markup).remove(kTag);
}

double getTextSizeNeeded(const QString& text) {
  double width = 0.0;
  // Capitals are characters with a lower-case form that differs; digits and spaces have no case
  // and take the other width. "Hi 2" needs 9.2 + 3 * 7.2 = 30.8.
  for (const QChar c : text) width += c == c.toUpper() && c != c.toLower() ? kCapitalWidth : kOtherWidth;
  return width;
}

QString stacksText(qint64 stacks) { return stacks > 1 ? QString::number(stacks) : QString(); }

bool stacksShiftLeft(qint64 stacks) { return QString::number(stacks).size() > 1; }

}  // namespace effect_lines
