#pragma once
// One volume of the mixer, held as a linear gain and shown also in decibels
// (20 × log10 of the linear value; 0 is silence, minus infinity in decibels).
#include <QString>

#include <utility>

double volumeDbFromLinear(double linear);
double linearFromVolumeDb(double volumeDb);

class AudioBus {
 public:
  explicit AudioBus(QString name) : _name(std::move(name)) {}

  const QString& name() const { return _name; }

  // Negative and NaN values are silence.
  void setLinear(double linear);
  double linear() const { return _linear; }

  void setVolumeDb(double volumeDb) { setLinear(linearFromVolumeDb(volumeDb)); }
  double volumeDb() const { return volumeDbFromLinear(_linear); }

 private:
  QString _name;
  double _linear = 1.0;
};
