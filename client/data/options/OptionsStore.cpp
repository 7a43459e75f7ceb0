/*
 * Holds the working options record in memory and gives typed access to it. load() replaces the
 * record from storage and announces it, set() changes the memory only, and save() writes it out.
 * Since the record passes through options_record::loaded(), the accessors mostly find their keys;
 * their fallbacks cover what a load leaves out or what set() stored with another type.
 */
#include "data/options/OptionsStore.h"

#include "data/CacheFiles.h"
#include "data/options/ColorText.h"
#include "data/options/OptionsRecord.h"

// Starts from the defaults, so colours and settings can be read before the first load().
OptionsStore::OptionsStore(CacheFiles& files, QObject* parent)
    : QObject(parent), _files(files), _record(options_record::loaded(wire::Json())) {}

void OptionsStore::load() {
  _record = options_record::loaded(_files.readOptions());
  // Emitted after the record is replaced, so listeners already read the new values.
  emit changed();
}

void OptionsStore::save() { _files.saveOptions(_record); }

void OptionsStore::putBack(const wire::Json& previous) {
  // Works on the stored record, not on _record; the accessors keep giving the present values until
  // load().
  _files.saveOptions(options_record::reverted(_files.readOptions(), previous));
}

// Does not emit changed().
void OptionsStore::set(const std::string& key, wire::Json value) { _record[key] = std::move(value); }

bool OptionsStore::flag(const char* key, bool missing) const {
  const auto found = _record.find(key);
  return found != _record.end() && found->is_boolean() ? found->get<bool>() : missing;
}

bool OptionsStore::remember() const { return flag("remember", false); }
bool OptionsStore::autologin() const { return flag("autologin", false); }
bool OptionsStore::animations() const { return flag("animations", true); }
bool OptionsStore::fullscreen() const { return flag("fullscreen", false); }
bool OptionsStore::vsync() const { return flag("vsync", false); }

// A load leaves every colour key present and readable.
QColor OptionsStore::color(const char* key) const {
  const auto found = _record.find(key);
  if (found == _record.end() || !found->is_string()) return {};
  return colorFromText(QString::fromStdString(found->get<std::string>())).value_or(QColor());
}

InterfaceColors OptionsStore::interfaceColors() const {
  // Filled by position, so the order must follow the members of InterfaceColors; all are QColor,
  // and a swap would still compile.
  return {color("titlesColor"), color("subtitlesColor"), color("descriptionsColor"), color("windowsColor"),
          color("progressColor")};
}

QColor OptionsStore::skillBgColor() const { return color("skillBGColor"); }
QColor OptionsStore::battleWindowColor() const { return color("battleWindowColor"); }

double OptionsStore::hpSpeed() const {
  const auto found = _record.find("hpSpeed");
  return found != _record.end() && found->is_number() ? found->get<double>() : options_record::kDefaultHpSpeed;
}

int OptionsStore::screenResolution() const {
  const auto found = _record.find("screenResolution");
  // An absent key gives index 2, a value that is no number gives 0. The index is not limited here;
  // options_record::windowSize() refuses one outside its range.
  return found != _record.end() ? options_record::wholeNumber(*found) : options_record::kDefaultScreenResolution;
}

double OptionsStore::volume(const char* sliderKey) const {
  const auto found = _record.find(sliderKey);
  return found != _record.end() && found->is_number() ? found->get<double>() : 0.0;
}
