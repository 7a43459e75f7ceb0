#pragma once
// The left panel's latest-news list: up to six rows ">> title", each opening its item in the
// reader. Asked once per lobby visit.
#include <QList>
#include <QWidget>

class QPushButton;

class RecentNews : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kRows = 6;

  explicit RecentNews(QWidget* parent = nullptr);
  void ready();

 signals:
  void newsPressed(qint64 id);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void _on_reply(const QString& reply);
  // A row shows as much of its text as fits, the whole in its tooltip.
  void elide(int row);

  QList<QPushButton*> _rows;
  QList<qint64> _ids;
  QStringList _texts;
};
