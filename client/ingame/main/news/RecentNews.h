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

 private:
  void _on_reply(const QString& reply);

  QList<QPushButton*> _rows;
  QList<qint64> _ids;
};
