#pragma once
// The options record as the panel loads it: every key a reader relies on is present and of
// its kind, and numbers are reals (as they come back from a store and reload).
#include <QSize>

#include <array>
#include <optional>
#include <string_view>

#include "wire/Json.h"

namespace options_record {

// The keys Apply writes, in the order it writes them.
inline constexpr std::array<std::string_view, 18> kAppliedKeys = {
    "MasterSlider",     "MusicSlider",    "SfxSlider",         "oldFacepics",  "titlesColor",
    "subtitlesColor",   "descriptionsColor", "windowsColor",   "progressColor", "skillBGColor",
    "battleWindowColor", "screenResolution", "fullscreen",     "animations",   "hpSpeed",
    "allyBG",           "enemyBG",        "defaultMuted"};

inline constexpr int kDefaultScreenResolution = 2;
inline constexpr double kDefaultHpSpeed = 30.0;

// The record a load works on, from what storage gave: a value of the wrong kind (a record
// edited by hand) counts as missing; missing keys are filled as a load fills them ("animations"
// and the two background ids stay missing).
wire::Json loaded(wire::Json stored);

// The window size of a "screenResolution" index; nothing outside 0-10.
std::optional<QSize> windowSize(double index);

// A number of the record as a whole number (rounded down), held within ±10⁹ so that no stored
// value overflows; 0 for a value that is not a number.
int wholeNumber(const wire::Json& value);

// What a revert stores: the record as it is stored now, with the keys Apply wrote put back to
// their values in previous (removed where previous lacked them). Keys written elsewhere
// meanwhile ("remember", "autologin") keep their present values.
wire::Json reverted(const wire::Json& present, const wire::Json& previous);

}  // namespace options_record
