/*
 * Plays sounds through a mixer without any audio hardware and checks what is heard and when a
 * player reports its end. Most tests pull frames by hand or step the mixer by time; the last ones
 * start it on a null device and let its timer do the work. Ramp sounds show which frame is
 * playing, steady ones show the gain, and signal spies count the ends.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundPlayer.h"

#include <QAudioDevice>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

#include "TestSounds.h"

namespace {

// A mono sound whose frame n holds (n + 1) / 1024, so a mixed frame tells where a player is.
SoundStream rampSound(int frames) {
  std::vector<float> samples;
  // Counting from 1 keeps the first frame apart from silence, and multiples of 1/1024 are exact in
  // a float, so frames can be compared for equality.
  for (int n = 0; n < frames; ++n) samples.push_back(static_cast<float>(n + 1) / 1024.0f);
  return SoundStream::fromBytes(makeWav(1, 44100, samples));
}

// Must stay the same formula as in rampSound().
float rampValue(int frame) { return static_cast<float>(frame + 1) / 1024.0f; }

// The left samples of the next `frames` frames of the mix.
std::vector<float> mixLeft(AudioMixer& mixer, int frames) {
  // The buffer's size decides how far render() moves the players: two floats for each frame.
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  mixer.render(out);
  std::vector<float> left;
  for (int f = 0; f < frames; ++f) left.push_back(out[static_cast<std::size_t>(2 * f)]);
  return left;
}

}  // namespace

// Each test makes its own mixer before its players, so the players are destroyed first;
// playersMayBeTheMixersChildrenOrOutliveIt turns that round on purpose.
class SoundPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void aPlayerFinishesOnceAtItsLastFrame() {
    AudioMixer mixer;
    SoundPlayer player(mixer);
    player.setStream(rampSound(100));
    QSignalSpy finished(&player, &SoundPlayer::finished);
    player.play();
    QVERIFY(player.playing());

    // 99 of the 100 frames: the last one heard is frame 98, and one is still to come.
    QCOMPARE(mixLeft(mixer, 99).back(), rampValue(98));
    QVERIFY(player.playing());
    QCOMPARE(finished.count(), 0);

    // The player ends in the same render that plays its last frame, and the signal arrives before
    // render returns, as no event loop runs here.
    QCOMPARE(mixLeft(mixer, 1).front(), rampValue(99));
    QVERIFY(!player.playing());
    QCOMPARE(finished.count(), 1);

    // Past the end there is silence and no second signal.
    QCOMPARE(mixLeft(mixer, 10), std::vector<float>(10, 0.0f));
    QCOMPARE(finished.count(), 1);
  }

  // The time the mixer is stepped, without any device, moves players on as playing would.
  void steppingTheMixerPlaysTheSoundOut() {
    AudioMixer mixer;
    SoundPlayer player(mixer);
    player.setStream(SoundStream::fromBytes(makeSteadyWav(44100, 4410, 0.5f)));
    QSignalSpy finished(&player, &SoundPlayer::finished);
    player.play();
    // The sound has 4410 frames, a tenth of a second. Nine steps of 441 frames reach 3969, and the
    // tenth uses up the rest.
    for (int i = 0; i < 9; ++i) mixer.step(0.01);
    QVERIFY(player.playing());
    mixer.step(0.01);
    QVERIFY(!player.playing());
    QCOMPARE(finished.count(), 1);
  }

  // The steady sound is 0.5, so what is heard is 0.5 * master * bus: music at half under a half
  // master gives 0.125.
  void aPlayerIsHeardAtItsBusGainThroughTheMaster_data() {
    QTest::addColumn<int>("bus");
    QTest::addColumn<double>("masterDb");
    QTest::addColumn<double>("busLinear");
    QTest::addColumn<float>("heard");
    const double halfDb = volumeDbFromLinear(0.5);
    QTest::newRow("master at 0 dB") << int(AudioBusId::Master) << 0.0 << 0.25 << 0.5f;
    QTest::newRow("master at half") << int(AudioBusId::Master) << halfDb << 1.0 << 0.25f;
    QTest::newRow("music at half under a half master") << int(AudioBusId::Music) << halfDb << 0.5 << 0.125f;
    QTest::newRow("sfx at a quarter") << int(AudioBusId::Sfx) << 0.0 << 0.25 << 0.125f;
    QTest::newRow("sfx bus at zero") << int(AudioBusId::Sfx) << 0.0 << 0.0 << 0.0f;
    QTest::newRow("master at zero") << int(AudioBusId::Music) << volumeDbFromLinear(0.0) << 1.0 << 0.0f;
  }
  void aPlayerIsHeardAtItsBusGainThroughTheMaster() {
    QFETCH(int, bus);
    QFETCH(double, masterDb);
    QFETCH(double, busLinear);
    QFETCH(float, heard);
    AudioMixer mixer;
    mixer.buses().bus(AudioBusId::Master).setVolumeDb(masterDb);
    // In the master rows busLinear is left out, as setting it would overwrite the volume just
    // given in dB.
    if (AudioBusId(bus) != AudioBusId::Master) mixer.buses().bus(AudioBusId(bus)).setLinear(busLinear);
    SoundPlayer player(mixer);
    player.setBus(AudioBusId(bus));
    player.setStream(SoundStream::fromBytes(makeSteadyWav(44100, 8, 0.5f)));
    player.play();
    const std::vector<float> left = mixLeft(mixer, 4);
    // Compared with a tolerance because the trip through decibels and back is not exact.
    for (const float sample : left) QVERIFY(qAbs(sample - heard) < 1e-6f);
  }

  void playersAreMixedTogether() {
    AudioMixer mixer;
    SoundPlayer music(mixer), click(mixer);
    music.setBus(AudioBusId::Music);
    mixer.buses().bus(AudioBusId::Music).setLinear(0.5);
    music.setStream(SoundStream::fromBytes(makeSteadyWav(44100, 8, 0.5f)));
    click.setStream(SoundStream::fromBytes(makeSteadyWav(44100, 2, 0.75f)));
    music.play();
    click.play();
    // The click stays on its default bus at full gain: 0.75 + 0.5 * 0.5 is 1.0 for its two frames,
    // then the music goes on alone at 0.25.
    QCOMPARE(mixLeft(mixer, 4), (std::vector<float>{1.0f, 1.0f, 0.25f, 0.25f}));
  }

  void aLoopingPlayerStartsAgainAndNeverFinishes() {
    AudioMixer mixer;
    SoundPlayer player(mixer);
    player.setStream(rampSound(10));
    player.setLoop(true);
    QSignalSpy finished(&player, &SoundPlayer::finished);
    player.play();
    const std::vector<float> left = mixLeft(mixer, 25);
    // 25 frames are two passes and a half, so frame 10 sounds like frame 0 again, with no gap at
    // the seam.
    for (int f = 0; f < 25; ++f) QCOMPARE(left[static_cast<std::size_t>(f)], rampValue(f % 10));
    QVERIFY(player.playing());
    QCOMPARE(finished.count(), 0);

    // Stopping silences the player at once but is not an end, so no signal follows.
    player.stop();
    QCOMPARE(mixLeft(mixer, 5), std::vector<float>(5, 0.0f));
    QCOMPARE(finished.count(), 0);
  }

  // One sound at a time: playing again, or playing a new sound, starts from the beginning.
  void playingAgainRestartsFromTheBeginning_data() {
    QTest::addColumn<bool>("newSound");
    QTest::newRow("the same sound") << false;
    QTest::newRow("a new sound replaces it") << true;
  }
  void playingAgainRestartsFromTheBeginning() {
    QFETCH(bool, newSound);
    AudioMixer mixer;
    SoundPlayer player(mixer);
    player.setStream(rampSound(100));
    QSignalSpy finished(&player, &SoundPlayer::finished);
    player.play();
    QCOMPARE(mixLeft(mixer, 60).back(), rampValue(59));
    if (newSound) player.setStream(SoundStream::fromBytes(makeSteadyWav(44100, 100, 0.25f)));
    player.play();
    QCOMPARE(mixLeft(mixer, 1).front(), newSound ? 0.25f : rampValue(0));
    // 1 + 98 frames leave one of the 100, so the player is still at it; the next frame ends it.
    // The run cut off at frame 60 adds no signal of its own.
    QCOMPARE(mixLeft(mixer, 98).size(), std::size_t(98));
    QVERIFY(player.playing());
    QCOMPARE(mixLeft(mixer, 1).size(), std::size_t(1));
    QVERIFY(!player.playing());
    QCOMPARE(finished.count(), 1);
  }

  void aPlayerWithoutASoundDoesNotPlay_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no stream") << QByteArray();
    // The length is given because the literal holds zero bytes, at the first of which the array
    // would otherwise stop.
    QTest::newRow("corrupt bytes") << QByteArray("RIFF\x10\0\0\0WAVEjunk", 16);
  }
  void aPlayerWithoutASoundDoesNotPlay() {
    QFETCH(QByteArray, bytes);
    AudioMixer mixer;
    SoundPlayer player(mixer);
    // The empty row never sets a stream at all.
    if (!bytes.isEmpty()) player.setStream(SoundStream::fromBytes(bytes));
    QSignalSpy finished(&player, &SoundPlayer::finished);
    player.play();
    // play() without a usable sound does nothing: no voice starts, so there is no end to report
    // either.
    QVERIFY(!player.playing());
    QCOMPARE(mixLeft(mixer, 4), std::vector<float>(4, 0.0f));
    QCOMPARE(finished.count(), 0);
  }

  // A listener may start the next sound, or delete a player, as soon as it hears of an end.
  void listenersMayChangePlayersWhenTheyFinish() {
    AudioMixer mixer;
    SoundPlayer first(mixer);
    auto second = std::make_unique<SoundPlayer>(mixer);
    first.setStream(rampSound(2));
    second->setStream(rampSound(2));
    // Both sounds end in the same render, so the mixer is still dealing with ends when one player
    // is deleted and the other starts anew. It must not go on using what it gathered before the
    // signal.
    connect(&first, &SoundPlayer::finished, this, [&] {
      second.reset();
      first.setStream(SoundStream::fromBytes(makeSteadyWav(44100, 4, 0.25f)));
      first.play();
    });
    first.play();
    second->play();
    // The two ramps add up, and the new sound must not leak into this buffer; it starts with the
    // next one.
    QCOMPARE(mixLeft(mixer, 2), (std::vector<float>{2 * rampValue(0), 2 * rampValue(1)}));
    QVERIFY(second == nullptr);
    QVERIFY(first.playing());
    QCOMPARE(mixLeft(mixer, 2), (std::vector<float>{0.25f, 0.25f}));
  }

  void playersMayBeTheMixersChildrenOrOutliveIt() {
    auto mixer = std::make_unique<AudioMixer>();
    // Owned by the mixer as its QObject parent. Children are deleted in the QObject destructor,
    // after the mixer's own members are gone, so a player must not reach back into the mixer as it
    // dies.
    auto* child = new SoundPlayer(*mixer, mixer.get());
    SoundPlayer survivor(*mixer);
    child->setStream(rampSound(4));
    child->play();
    survivor.setStream(rampSound(4));
    survivor.play();
    mixer.reset();
    // With its mixer gone the player still accepts play() and keeps its own state.
    survivor.play();
    QVERIFY(survivor.playing());
  }

  void withoutAnOutputDeviceTheMixerRunsSilentlyOnItsTimer() {
    AudioMixer mixer;
    SoundPlayer player(mixer);
    player.setStream(SoundStream::fromBytes(makeSteadyWav(44100, 441, 0.5f)));
    QSignalSpy finished(&player, &SoundPlayer::finished);
    // A default QAudioDevice is null, so the mixer runs on its timer: running, but not audible.
    mixer.start(QAudioDevice());
    QVERIFY(mixer.running());
    QVERIFY(!mixer.audible());
    player.play();
    // The wait also runs the event loop the timer depends on. The sound lasts 10 ms; ten seconds
    // is only the limit.
    QVERIFY(finished.wait(10000));
    QVERIFY(!player.playing());
    mixer.stop();
    QVERIFY(!mixer.running());
  }

  // Without an output the mixer is at work only while a voice plays toward its end: not
  // before the first, not after the last has ended or been stopped, not for a loop alone.
  void theSilentMixerSleepsUnlessAVoiceIsToEnd() {
    AudioMixer mixer;
    mixer.start(QAudioDevice());
    QVERIFY(mixer.running());
    QVERIFY(!mixer.awake());
    SoundPlayer click(mixer), theme(mixer);
    click.setStream(SoundStream::fromBytes(makeSteadyWav(44100, 2205, 0.5f)));
    theme.setStream(SoundStream::fromBytes(makeSteadyWav(44100, 441, 0.25f)));
    theme.setLoop(true);
    QSignalSpy finished(&click, &SoundPlayer::finished);
    click.play();
    QVERIFY(mixer.awake());
    QVERIFY(finished.wait(10000));
    QVERIFY(!mixer.awake());

    // A loop has no end to report, so it does not wake the mixer, yet it still counts as playing.
    theme.play();
    QVERIFY(!mixer.awake());
    click.play();
    QVERIFY(mixer.awake());
    QVERIFY(finished.wait(10000));
    QVERIFY(!mixer.awake());
    QVERIFY(theme.playing());

    click.play();
    click.stop();
    // Polled because the mixer may fall asleep a little after stop() rather than within it.
    QTRY_VERIFY(!mixer.awake());
    // Two from the clicks that played out; the stopped one adds none.
    QCOMPARE(finished.count(), 2);
    QVERIFY(mixer.running());
  }
};

// Makes a QCoreApplication: the event loop that timers need, without a display.
QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
