/*
 * Brings a stored options record into a form its readers can rely on, and holds the rules for
 * reading and reverting its values. loaded() works in a fixed order: replace a record that is no
 * object, drop values of the wrong kind, turn whole numbers into reals, then fill what is missing.
 * Dropping comes before filling so that a bad value ends up with its default.
 */
#include "data/options/OptionsRecord.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CacheFiles.h"
#include "data/options/ColorText.h"

namespace options_record {
namespace {

enum class Kind { Number, Boolean, Color };

struct KeyKind {
  std::string_view key;
  Kind kind;
};

// The kind loaded() demands for each key; a key not listed here is kept whatever its value. These
// are the keys of kAppliedKeys plus "vsync", "remember" and "autologin".
constexpr std::array<KeyKind, 21> kKinds = {{
    {"MasterSlider", Kind::Number},     {"MusicSlider", Kind::Number},     {"SfxSlider", Kind::Number},
    {"oldFacepics", Kind::Boolean},     {"titlesColor", Kind::Color},      {"subtitlesColor", Kind::Color},
    {"descriptionsColor", Kind::Color}, {"windowsColor", Kind::Color},     {"progressColor", Kind::Color},
    {"skillBGColor", Kind::Color},      {"battleWindowColor", Kind::Color}, {"screenResolution", Kind::Number},
    {"fullscreen", Kind::Boolean},      {"animations", Kind::Boolean},     {"hpSpeed", Kind::Number},
    {"allyBG", Kind::Number},           {"enemyBG", Kind::Number},         {"defaultMuted", Kind::Boolean},
    {"vsync", Kind::Boolean},           {"remember", Kind::Boolean},       {"autologin", Kind::Boolean},
}};

bool isOfKind(const wire::Json& value, Kind kind) {
  switch (kind) {
    case Kind::Number: return value.is_number();
    case Kind::Boolean: return value.is_boolean();
    // A colour must also parse, so "red" counts as the wrong kind although it is a string.
    case Kind::Color: return value.is_string() && colorFromText(QString::fromStdString(value.get<std::string>()));
  }
  return false;
}

void fillMissing(wire::Json& record, const std::string& key, const wire::Json& value) {
  if (!record.contains(key)) record[key] = value;
}

}  // namespace

wire::Json loaded(wire::Json stored) {
  if (!stored.is_object()) stored = CacheFiles::default_options();
  for (const KeyKind& entry : kKinds) {
    const std::string key(entry.key);
    if (stored.contains(key) && !isOfKind(stored[key], entry.kind)) stored.erase(key);
  }
  for (auto& [key, value] : stored.items()) {
    // Covers every top-level number, also under keys kKinds does not list: 40 becomes 40.0.
    if (value.is_number_integer()) value = value.get<double>();
  }
  const wire::Json defaults = CacheFiles::default_options();
  for (const auto& [key, value] : defaults.items()) {
    // Left out on purpose: OptionsStore::animations() reads an absent key as true.
    if (key == "animations") continue;
    if (value.is_string()) {
      // Every string among the defaults is taken as a colour text and must parse as one. The round
      // trip brings it to eight digits: "00203c" is filled in as "ff00203c".
      fillMissing(stored, key, colorToText(*colorFromText(QString::fromStdString(value.get<std::string>()))).toStdString());
    } else {
      fillMissing(stored, key, value.is_number() ? wire::Json(value.get<double>()) : value);
    }
  }
  // These come after the defaults, so they take effect only for keys the defaults did not supply.
  fillMissing(stored, "screenResolution", static_cast<double>(kDefaultScreenResolution));
  fillMissing(stored, "hpSpeed", kDefaultHpSpeed);
  fillMissing(stored, "defaultMuted", false);
  fillMissing(stored, "vsync", false);
  fillMissing(stored, "fullscreen", false);
  return stored;
}

std::optional<QSize> windowSize(double index) {
  static constexpr std::array<QSize, 11> kSizes = {{{912, 570},
                                                    {1040, 650},
                                                    {1168, 730},
                                                    {1296, 810},
                                                    {1424, 890},
                                                    {1552, 970},
                                                    {1680, 1050},
                                                    {1808, 1130},
                                                    {1936, 1210},
                                                    {2448, 1530},
                                                    {3728, 2330}}};
  // Written as a negated range so that NaN is refused too. The upper bound must stay the last
  // index of kSizes; 3.9 passes and is floored to entry 3, while 10.5 is refused.
  if (!(index >= 0 && index <= 10)) return std::nullopt;
  return kSizes[static_cast<std::size_t>(std::floor(index))];
}

int wholeNumber(const wire::Json& value) {
  if (!value.is_number()) return 0;
  constexpr double kBound = 1e9;
  // Clamped before the cast, since converting a double outside the range of int is undefined.
  // Rounding goes down, so -0.5 gives -1.
  return static_cast<int>(std::clamp(std::floor(value.get<double>()), -kBound, kBound));
}

wire::Json reverted(const wire::Json& present, const wire::Json& previous) {
  wire::Json record = present.is_object() ? present : CacheFiles::default_options();
  for (std::string_view key : kAppliedKeys) {
    const std::string name(key);
    if (previous.is_object() && previous.contains(name)) {
      record[name] = previous[name];
    } else {
      // An absent key stays absent, leaving the next loaded() to treat it as missing. If previous
      // is no object, all applied keys are removed this way.
      record.erase(name);
    }
  }
  return record;
}

}  // namespace options_record
