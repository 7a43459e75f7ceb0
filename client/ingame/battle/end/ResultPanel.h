#pragma once
// The win or the lose panel: the banner, the headline, the opponent's name, the text with its
// experience lines and the confirm button. Each experience line makes the panel taller.
#include <QFrame>
#include <QString>

#include "ingame/battle/end/ResultTexts.h"

class QLabel;
class QPixmap;

class ResultPanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int kBaseHeight = 300;
  static constexpr int kLineHeight = 24;

  // Named "Win" or "Lose".
  ResultPanel(bool won, QWidget* parent = nullptr);

  void fill(const result_texts::Result& result);
  // The opponent's name in markup, as the opponent's profile box writes it.
  void setOpponentName(const QString& markup);
  void setBanner(const QPixmap& banner);

 signals:
  void confirmed();

 private:
  QFrame* _panel;
  QLabel* _banner;
  QLabel* _headline;
  QLabel* _opponent;
  QLabel* _text;
};
