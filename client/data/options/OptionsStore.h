#pragma once
// The stored options record, owned here for the whole run: the options panel loads, changes
// and stores it, the log-in screen and the log-out keep their choices in it, and every screen
// reads its colours and settings through the typed accessors. changed() follows every load.
#include <QColor>
#include <QObject>

#include <string>

#include "wire/Json.h"

class CacheFiles;

// The interface colours of the record.
struct InterfaceColors {
  QColor titles{0xff, 0xff, 0xff};
  QColor subtitles{0xff, 0xff, 0xff};
  QColor descriptions{0xff, 0xff, 0xff};
  QColor windows{0x00, 0x20, 0x3c};
  QColor progress{0xab, 0x1e, 0x2c};

  bool operator==(const InterfaceColors&) const = default;
};

class OptionsStore : public QObject {
  Q_OBJECT
 public:
  explicit OptionsStore(CacheFiles& files, QObject* parent = nullptr);

  // Reads the stored record again: a missing, unreadable or hand-edited one loads the
  // defaults (the form options_record::loaded gives). Emits changed().
  void load();
  // Stores the record as it is now.
  void save();
  // Stores the values the keys an Apply writes had in previous over the record as it is
  // stored now (the next load() reads the result).
  void putBack(const wire::Json& previous);

  const wire::Json& record() const { return _record; }
  // Sets one key of the record (not stored until save()).
  void set(const std::string& key, wire::Json value);

  // The log-in choices; false when the record lacks them.
  bool remember() const;
  bool autologin() const;
  void setRemember(bool value) { set("remember", value); }
  void setAutologin(bool value) { set("autologin", value); }

  InterfaceColors interfaceColors() const;
  QColor skillBgColor() const;
  QColor battleWindowColor() const;
  double hpSpeed() const;
  bool animations() const;
  bool fullscreen() const;
  bool vsync() const;
  // The "screenResolution" index as a whole number.
  int screenResolution() const;
  double volume(const char* sliderKey) const;

 signals:
  void changed();

 private:
  QColor color(const char* key) const;
  bool flag(const char* key, bool missing) const;

  CacheFiles& _files;
  wire::Json _record;
};
