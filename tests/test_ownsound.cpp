#include "sound/ownsound.h"
#include "sound/tone.h"
#include "tests/stereowav.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(OwnSound::Problem)

namespace {

const int seamFrames = OwnSoundLoop::seamMs * Tone::framesPerSecond / 1000;

bool sox(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("sox"), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0;
}

// Overwrites `count` bytes in the middle of the file with bytes no decoder can make sense of.
bool damageMiddle(const QString &path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    file.seek(file.size() / 2);
    QByteArray garbage(count, '\0');
    quint32 state = 12345;
    for (char &byte : garbage) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    return file.write(garbage) == count;
}

QVector<qint16> play(OwnSoundLoop &loop, qint64 frames)
{
    QVector<qint16> out(int(2 * frames));
    // In pieces of the size a sound server asks for.
    for (qint64 done = 0; done < frames; done += 4410)
        loop.copyFrames(out.data() + 2 * done, qMin<qint64>(4410, frames - done));
    return out;
}

// A 16-bit PCM WAV whose header claims any rate and number of channels, holding `frames` frames
// of noise: what a hand-made or damaged header may say, whatever a recorder would write.
bool writeClaimingWav(const QString &path, quint32 rate, quint16 channels, quint32 frames)
{
    QByteArray data(int(frames * channels * 2), Qt::Uninitialized);
    quint32 seed = 12345;
    for (int i = 0; i + 1 < data.size(); i += 2) {
        seed = seed * 1664525u + 1013904223u;
        const qint16 sample = qint16((seed >> 16) % 16000) - 8000;
        data[i] = char(sample & 0xff);
        data[i + 1] = char((sample >> 8) & 0xff);
    }
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + data.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << channels << rate << quint32(rate * channels * 2)
        << quint16(channels * 2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(data.size());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
        file.write(header + data) == header.size() + data.size();
}

} // namespace

// The user's own recording as the ambient layer: its seam, its level, its formats, the memory it
// holds and the files it refuses. The test files are made here with sox.
class TestOwnSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seamHasNoGapAndNoClick_data();
    void seamHasNoGapAndNoClick();
    void playsAtTheLayersLoudness();
    void holdsLittleWhateverTheLength();
    void badFilesAreNamed_data();
    void badFilesAreNamed();
    void measuredAgainOnlyWhenTheFileChanges_data();
    void measuredAgainOnlyWhenTheFileChanges();
    void convertibleRatesPlay_data();
    void convertibleRatesPlay();

private:
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }
    QTemporaryDir folder;
};

void TestOwnSound::initTestCase()
{
    QVERIFY(folder.isValid());
    // Brown noise rises and falls slowly: cut from its end straight to its start it would jump
    // by far more than it ever steps from one sample to the next.
    QVERIFY(sox({"-R", "-n", "-r", "44100", "-c", "2", path("stereo.flac"), "synth", "12",
                 "brownnoise", "vol", "0.4"}));
    QVERIFY(sox({"-R", "-n", "-r", "22050", "-c", "1", path("mono.wav"), "synth", "12",
                 "brownnoise", "vol", "0.4"}));
    QVERIFY(sox({"-R", "-n", "-r", "48000", "-c", "6", path("six.wav"), "synth", "12", "brownnoise",
                 "vol", "0.4"}));
    QVERIFY(sox({"-R", "-n", "-r", "44100", "-c", "2", path("loud.ogg"), "synth", "12", "pinknoise",
                 "vol", "0.9"}));
    QVERIFY(sox({"-R", "-n", "-r", "32000", "-c", "1", path("quiet.mp3"), "synth", "12", "sine",
                 "220", "vol", "0.01"}));
    QVERIFY(sox({"-R", "-n", "-r", "44100", "-c", "2", path("empty.wav"), "trim", "0", "0"}));
    QVERIFY(sox({"-R", "-n", "-r", "44100", "-c", "2", path("silent.wav"), "trim", "0", "3"}));
    QFile text(path("notes.wav"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("these are notes, not sound\n");
    text.close();
    for (const char *name : {"damaged.flac", "damaged.ogg", "damaged.mp3"}) {
        const QString copy = path(name);
        const QString suffix = QFileInfo(copy).suffix();
        QVERIFY(sox({"-R", "-n", "-r", "44100", "-c", "2", copy, "synth", "10", "brownnoise"}));
        QVERIFY(damageMiddle(copy, 20000));
        Q_UNUSED(suffix);
    }
    QVERIFY(QDir(folder.path()).mkdir("folder.wav"));
    QVERIFY(writeClaimingWav(path("1hz.wav"), 1, 1, 100));
    QVERIFY(writeClaimingWav(path("100hz.wav"), 100, 1, 1000));
    QVERIFY(writeClaimingWav(path("172hz.wav"), 172, 1, 1000));
    // 1.7 MB that would take gigabytes to convert from the rate it claims.
    QVERIFY(writeClaimingWav(path("2ghz.wav"), 2000000000, 2, 440000));
    QVERIFY(writeClaimingWav(path("nine.wav"), 44100, 9, 44100));
    QVERIFY(writeClaimingWav(path("173hz.wav"), 173, 1, 3 * 173));
    QVERIFY(writeClaimingWav(path("8khz.wav"), 8000, 2, 3 * 8000));
    QVERIFY(writeClaimingWav(path("384khz.wav"), 384000, 8, 3 * 384000));
}

void TestOwnSound::seamHasNoGapAndNoClick_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("stereo 44.1 kHz FLAC") << path("stereo.flac");
    QTest::newRow("mono 22.05 kHz WAV") << path("mono.wav");
    QTest::newRow("6 channels 48 kHz WAV") << path("six.wav");
}

// Two and a half times round: at each seam the sound steps from one frame to the next no further
// than its own steps added at equal power (√2 times the largest: the crossfade keeps the power of
// two unrelated moments, so their steps add so too); and no stretch of 10 ms anywhere is silent, as
// a gap would be.
void TestOwnSound::seamHasNoGapAndNoClick()
{
    QFETCH(QString, file);
    OwnSound::Problem problem = OwnSound::Problem::None;
    std::unique_ptr<OwnSoundLoop> loop = OwnSoundLoop::load(file, &problem);
    QVERIFY2(loop, qPrintable(OwnSound::problemText(problem, file)));
    const OwnSound::Level level = OwnSound::measure(file);
    const qint64 length = level.frames;
    QVERIFY2(qAbs(length - 12 * Tone::framesPerSecond) < 100, qPrintable(QString::number(length)));
    const qint64 period = length - seamFrames;
    const QVector<qint16> out = play(*loop, length + 2 * period - length / 2);
    const qint64 frames = out.size() / 2;

    const auto inSeam = [&](qint64 frame) {
        return frame >= length - seamFrames &&
            (frame - (length - seamFrames)) % period < seamFrames + 1;
    };
    for (int channel = 0; channel < 2; ++channel) {
        int ownStep = 0;
        int seamStep = 0;
        for (qint64 frame = 1; frame < frames; ++frame) {
            const int step =
                qAbs(out[int(2 * frame + channel)] - out[int(2 * (frame - 1) + channel)]);
            (inSeam(frame) ? seamStep : ownStep) = qMax(inSeam(frame) ? seamStep : ownStep, step);
        }
        qInfo("channel %d: largest step %d at the seams, %d elsewhere", channel, seamStep, ownStep);
        QVERIFY(seamStep <= std::sqrt(2.0) * ownStep);
        QVERIFY(ownStep > 0);
    }

    const int block = Tone::framesPerSecond / 100;
    for (qint64 start = 0; start + block <= frames; start += block) {
        int loudest = 0;
        for (qint64 i = 2 * start; i < 2 * (start + block); ++i)
            loudest = qMax(loudest, qAbs(int(out[int(i)])));
        QVERIFY2(loudest > 16, qPrintable(QStringLiteral("silence at frame %1").arg(start)));
    }
}

// Loud and quiet files, at any rate and in any format, come out at the layer's loudness by
// test_ambient_levels.py's meter (sox's filters, not libebur128) and under its peak.
void TestOwnSound::playsAtTheLayersLoudness()
{
    QTemporaryDir played;
    QVERIFY(played.isValid());
    for (const char *name : {"stereo.flac", "six.wav", "loud.ogg", "quiet.mp3"}) {
        OwnSound::Problem problem = OwnSound::Problem::None;
        std::unique_ptr<OwnSoundLoop> loop = OwnSoundLoop::load(path(name), &problem);
        QVERIFY2(loop, name);
        QVERIFY(writeStereoWav(played.filePath(QLatin1String(name) + ".wav"),
                               play(*loop, 12 * Tone::framesPerSecond)));
    }
    QProcess meter;
    meter.setProcessChannelMode(QProcess::MergedChannels);
    meter.start("python3", {QStringLiteral(VELMORA_LEVELS_SCRIPT), played.path()});
    QVERIFY(meter.waitForFinished(60000));
    const QString report = QString::fromUtf8(meter.readAll());
    qInfo("%s", qPrintable(report));
    QVERIFY2(meter.exitStatus() == QProcess::NormalExit && meter.exitCode() == 0,
             qPrintable(report));
    static const QRegularExpression loudness(QStringLiteral("loudness (-?[0-9.]+) LUFS"));
    int measured = 0;
    for (auto match = loudness.globalMatch(report); match.hasNext(); ++measured) {
        const double value = match.next().captured(1).toDouble();
        QVERIFY2(qAbs(value + 27) <= 1, qPrintable(report));
    }
    QCOMPARE(measured, 4);
}

// However long it plays, the loop holds a seam's length and a read's worth decoded ahead.
void TestOwnSound::holdsLittleWhateverTheLength()
{
    OwnSound::Problem problem = OwnSound::Problem::None;
    std::unique_ptr<OwnSoundLoop> loop = OwnSoundLoop::load(path("mono.wav"), &problem);
    QVERIFY(loop);
    QVector<qint16> piece(2 * 4410);
    qint64 most = 0;
    for (int i = 0; i < 400; ++i) {
        loop->copyFrames(piece.data(), 4410);
        most = qMax(most, loop->framesAhead());
    }
    QVERIFY2(most <= seamFrames + 2 * 4410 + 8192, qPrintable(QString::number(most)));
}

void TestOwnSound::badFilesAreNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<OwnSound::Problem>("problem");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << path("gone.flac") << OwnSound::Problem::Missing
                             << "Your own sound \"gone.flac\" is missing.";
    QTest::newRow("a folder") << path("folder.wav") << OwnSound::Problem::Unreadable
                              << "Your own sound \"folder.wav\" cannot be read.";
    QTest::newRow("not sound") << path("notes.wav") << OwnSound::Problem::NotSound
                               << "Your own sound \"notes.wav\" is not a sound file Velmora can "
                                  "play.";
    QTest::newRow("empty") << path("empty.wav") << OwnSound::Problem::Silent
                           << "Your own sound \"empty.wav\" holds no sound.";
    QTest::newRow("silent") << path("silent.wav") << OwnSound::Problem::Silent
                            << "Your own sound \"silent.wav\" holds no sound.";
    // Rates libsamplerate cannot convert from (by more than 256 times), and one no sound has.
    const std::pair<const char *, const char *> rates[] = {
        {"1hz.wav", "1"}, {"100hz.wav", "100"}, {"172hz.wav", "172"}, {"2ghz.wav", "2000000000"}};
    for (const auto &[name, rate] : rates)
        QTest::newRow(name) << path(name) << OwnSound::Problem::RateNotPlayable
                            << QStringLiteral("Your own sound \"%1\": a sample rate of %2 Hz "
                                              "cannot be played.")
                                   .arg(QLatin1String(name), QLatin1String(rate));
    QTest::newRow("9 channels") << path("nine.wav") << OwnSound::Problem::TooManyChannels
                                << "Your own sound \"nine.wav\" has 9 channels: Velmora plays at "
                                   "most 8.";
    for (const char *name : {"damaged.flac", "damaged.ogg", "damaged.mp3"})
        QTest::newRow(name) << path(name) << OwnSound::Problem::Damaged
                            << QStringLiteral("Your own sound \"%1\" is damaged part way through.")
                                   .arg(QLatin1String(name));
}

void TestOwnSound::badFilesAreNamed()
{
    QFETCH(QString, file);
    QFETCH(OwnSound::Problem, problem);
    QFETCH(QString, message);

    OwnSound::Problem found = OwnSound::Problem::None;
    QVERIFY(!OwnSoundLoop::load(file, &found));
    QCOMPARE(found, problem);
    QCOMPARE(OwnSound::problemText(found, file), message);
}

void TestOwnSound::measuredAgainOnlyWhenTheFileChanges_data()
{
    QTest::addColumn<QString>("rewrite");
    QTest::addColumn<bool>("keepTime");
    QTest::addColumn<bool>("measuredAgain");

    // The quiet and the loud file are of one size: only the time tells them apart.
    QTest::newRow("same size and time") << "loud" << true << false;
    QTest::newRow("written again") << "loud" << false << true;
    QTest::newRow("another size, same time") << "longer" << true << true;
}

// What the level says shows whether the file was read again: the files differ by 20 dB.
void TestOwnSound::measuredAgainOnlyWhenTheFileChanges()
{
    QFETCH(QString, rewrite);
    QFETCH(bool, keepTime);
    QFETCH(bool, measuredAgain);

    const QString file = path(QTest::currentDataTag()) + QLatin1String(".wav");
    const auto make = [&file](const char *seconds, const char *volume) {
        return sox({"-R", "-n", "-r", "44100", "-c", "2", "-b", "16", file, "synth", seconds,
                    "sine", "300", "vol", volume});
    };
    QVERIFY(make("3", "0.05"));
    const OwnSound::Level quiet = OwnSound::measure(file);
    QCOMPARE(quiet.problem, OwnSound::Problem::None);

    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
    const qint64 size = QFileInfo(file).size();
    QVERIFY(rewrite == "loud" ? make("3", "0.5") : make("4", "0.05"));
    QCOMPARE(QFileInfo(file).size() == size, rewrite == "loud");
    if (keepTime) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    } else {
        // However soon after, the time moves on: the file system keeps it to the nanosecond.
        struct stat after;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
        QVERIFY(after.st_mtim.tv_sec != before.st_mtim.tv_sec ||
                after.st_mtim.tv_nsec != before.st_mtim.tv_nsec);
    }

    const OwnSound::Level again = OwnSound::measure(file);
    QCOMPARE(again.problem, OwnSound::Problem::None);
    if (measuredAgain) {
        QVERIFY2(rewrite == "longer" ? again.frames > quiet.frames
                                     : again.loudness > quiet.loudness + 15,
                 qPrintable(QStringLiteral("%1 LUFS, %2 frames, before %3 LUFS, %4 frames")
                                .arg(again.loudness)
                                .arg(again.frames)
                                .arg(quiet.loudness)
                                .arg(quiet.frames)));
    } else {
        QCOMPARE(again.loudness, quiet.loudness);
        QCOMPARE(again.frames, quiet.frames);
    }
}

void TestOwnSound::convertibleRatesPlay_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("173 Hz, the lowest converted") << path("173hz.wav");
    QTest::newRow("8 kHz stereo") << path("8khz.wav");
    QTest::newRow("384 kHz, 8 channels") << path("384khz.wav");
}

// Every rate that can be converted plays, three seconds of it as three seconds at the player's
// rate.
void TestOwnSound::convertibleRatesPlay()
{
    QFETCH(QString, file);
    OwnSound::Problem problem = OwnSound::Problem::None;
    std::unique_ptr<OwnSoundLoop> loop = OwnSoundLoop::load(file, &problem);
    QVERIFY2(loop, qPrintable(OwnSound::problemText(problem, file)));
    const qint64 frames = OwnSound::measure(file).frames;
    QVERIFY2(qAbs(frames - 3 * Tone::framesPerSecond) < Tone::framesPerSecond / 100,
             qPrintable(QString::number(frames)));
}

QTEST_GUILESS_MAIN(TestOwnSound)

#include "test_ownsound.moc"
