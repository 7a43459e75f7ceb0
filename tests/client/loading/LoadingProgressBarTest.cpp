// The loading bar as it is drawn: the fill's colour and length follow the count.
#include <QTemporaryDir>
#include <QtTest>

#include "ingame/loading/LoadingProgressBar.h"
#include "platform/ClientSettings.h"
#include "singletons/FileManager.h"

class LoadingProgressBarTest : public QObject {
  Q_OBJECT

 private slots:
  void theFillIsDrawnInTheColourOfTheShare_data() {
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("colour");  // the blend from "#49a1d6" at 0 to "#00203c" at 100
    QTest::newRow("a quarter") << 4 << "#3781b0";
    QTest::newRow("a half") << 8 << "#256189";
    QTest::newRow("full") << 16 << "#00203c";
  }
  void theFillIsDrawnInTheColourOfTheShare() {
    QFETCH(int, loaded);
    QFETCH(QString, colour);
    QTemporaryDir dir;
    FileManager files(dir.path(), ClientSettings::defaults().cacheWords);
    LoadingProgressBar bar;
    bar.resize(402, 24);
    bar.registerWith(files);
    const QString sheet = bar.styleSheet();
    files.setTotalFiles(16);
    files.set_filesLoaded(loaded);
    QCOMPARE(bar.styleSheet(), sheet);  // one look for the groove, whatever the share

    const QImage shot = bar.grab().toImage();
    const int fillEnd = 1 + 400 * loaded / 16;
    QCOMPARE(shot.pixelColor(fillEnd / 2, 12).name(), colour);
    if (loaded < 16) QVERIFY(shot.pixelColor((fillEnd + 402) / 2, 12).name() != colour);
  }
};

QTEST_MAIN(LoadingProgressBarTest)
#include "LoadingProgressBarTest.moc"
