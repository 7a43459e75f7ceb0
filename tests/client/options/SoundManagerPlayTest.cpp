/*
 * Checks which bus a named sound plays on, whether it loops, and what reaches the mixed output.
 * Each test builds its own TestServices, and those that need a playable sound first write a wav
 * file where the file manager looks for that name. SoundManager::play then loads it onto a player,
 * and the test reads either the player's state or a sample rendered by the mixer. As the waves are
 * steady, one sample is enough to tell which sounds are heard and how loud.
 */
#include "singletons/SoundManager.h"

#include <QFile>
#include <QTest>

#include <vector>

#include "TestServices.h"
#include "TestSounds.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundPlayer.h"
#include "singletons/FileManager.h"

namespace {

// Has to run before play is called for the name. The file is closed, and so fully written, when
// the local QFile goes out of scope.
void cache(const FileManager& files, const QString& name, float value) {
  QFile file(files.getAudioPath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(makeSteadyWav(44100, 44100, value));
}

// The left sample of the next mixed frame.
float nextFrame(AudioMixer& mixer) {
  // Two floats make one stereo frame. Rendering pulls audio straight from the mixer, so the tests
  // need not listen to a device.
  std::vector<float> out(2);
  mixer.render(out);
  return out[0];
}

}  // namespace

class SoundManagerPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void musicLoopsOnTheMusicBusAndEffectsPlayOnceOnSfx_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bus");
    QTest::addColumn<bool>("loops");
    QTest::newRow("login_theme") << "login_theme" << int(AudioBusId::Music) << true;
    QTest::newRow("main_theme") << "main_theme" << int(AudioBusId::Music) << true;
    QTest::newRow("match_theme") << "match_theme" << int(AudioBusId::Music) << true;
    QTest::newRow("sfx_mouse_click") << "sfx_mouse_click" << int(AudioBusId::Sfx) << false;
  }

  void musicLoopsOnTheMusicBusAndEffectsPlayOnceOnSfx() {
    QFETCH(QString, name);
    QFETCH(int, bus);
    QFETCH(bool, loops);
    TestServices services;
    cache(services->fileManager(), name, 0.25f);
    SoundManager& sounds = services->soundManager();
    SoundPlayer* player = sounds.newPlayer(this);
    QVERIFY(sounds.play(*player, name));
    QVERIFY(player->playing());
    QCOMPARE(int(player->bus()), bus);
    QCOMPARE(player->loop(), loops);
    QVERIFY(services->audioMixer().running());
    // Deleted while the services that made the player are still alive; they go at the end of the
    // scope.
    delete player;
  }

  // Each sound is heard at its own bus's volume, both under the master volume.
  void theVolumesOfTheBusesReachTheMix() {
    TestServices services;
    cache(services->fileManager(), QStringLiteral("main_theme"), 0.5f);
    cache(services->fileManager(), QStringLiteral("sfx_mouse_over"), 0.25f);
    SoundManager& sounds = services->soundManager();
    AudioMixer& mixer = services->audioMixer();
    SoundPlayer* music = sounds.newPlayer(this);
    SoundPlayer* effect = sounds.newPlayer(this);
    QVERIFY(sounds.play(*music, QStringLiteral("main_theme")));
    QVERIFY(sounds.play(*effect, QStringLiteral("sfx_mouse_over")));

    AudioBuses& buses = mixer.buses();
    buses.bus(AudioBusId::Master).setLinear(1.0);
    buses.bus(AudioBusId::Music).setLinear(0.0);
    buses.bus(AudioBusId::Sfx).setLinear(1.0);
    // With the music bus at zero only the effect is left: 0.5 * 0 + 0.25 * 1 = 0.25.
    QCOMPARE(nextFrame(mixer), 0.25f);
    buses.bus(AudioBusId::Music).setLinear(1.0);
    buses.bus(AudioBusId::Sfx).setLinear(0.0);
    QCOMPARE(nextFrame(mixer), 0.5f);
    buses.bus(AudioBusId::Sfx).setLinear(1.0);
    buses.bus(AudioBusId::Master).setLinear(0.5);
    // Both sounds add up before the master halves them: (0.5 + 0.25) * 0.5 = 0.375.
    QCOMPARE(nextFrame(mixer), 0.375f);
    buses.bus(AudioBusId::Master).setLinear(0.0);
    QCOMPARE(nextFrame(mixer), 0.0f);
    delete music;
    delete effect;
  }

  // A sound that is not in the cache, or not a sound, leaves the player silent.
  void aMissingOrBrokenSoundPlaysNothing() {
    TestServices services;
    SoundManager& sounds = services->soundManager();
    SoundPlayer* player = sounds.newPlayer(this);
    // Nothing has been cached in these new services, so the name has no file behind it.
    QVERIFY(!sounds.play(*player, QStringLiteral("login_theme")));
    QVERIFY(!player->playing());

    QFile broken(services->fileManager().getAudioPath(QStringLiteral("sfx_win")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a sound");
    // Closing flushes the text to disk, so that play meets the broken content and not an empty
    // file.
    broken.close();
    QVERIFY(!sounds.play(*player, QStringLiteral("sfx_win")));
    QVERIFY(!player->playing());
    delete player;
  }

  // A new sound on a player replaces the one it was playing.
  void aNewSoundReplacesTheOnePlaying() {
    TestServices services;
    cache(services->fileManager(), QStringLiteral("login_theme"), 0.5f);
    cache(services->fileManager(), QStringLiteral("main_theme"), 0.125f);
    SoundManager& sounds = services->soundManager();
    SoundPlayer* player = sounds.newPlayer(this);
    QVERIFY(sounds.play(*player, QStringLiteral("login_theme")));
    QVERIFY(sounds.play(*player, QStringLiteral("main_theme")));
    services->audioMixer().buses().bus(AudioBusId::Master).setLinear(1.0);
    services->audioMixer().buses().bus(AudioBusId::Music).setLinear(1.0);
    // Were the first theme still sounding, the sample would be 0.5 + 0.125 = 0.625.
    QCOMPARE(nextFrame(services->audioMixer()), 0.125f);
    delete player;
  }
};

QTEST_MAIN(SoundManagerPlayTest)
#include "SoundManagerPlayTest.moc"
