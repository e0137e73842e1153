// Times the choice of an hour-long recording of the user's own as the ambient sound, as the window
// makes it (AmbientPlayer::setSound), from the choice to the moment its sound is ready to play:
// the first choice, which measures its loudness over the whole file, and the second, after
// another sound was chosen in between, which finds the loudness kept. The recording is made here:
// a 44,100 Hz stereo FLAC, a tone swelling and fading over the minutes asked for.
//
//   bench_ownsound [MINUTES]      MINUTES defaults to 60

#include "sound/ambientchoice.h"
#include "sound/ambientplayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <vector>

#include <sndfile.h>

namespace {

bool writeRecording(const QString &path, int minutes)
{
    SF_INFO info {};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const sf_count_t frames = sf_count_t(minutes) * 60 * info.samplerate;
    std::vector<float> block(2 * 44100);
    bool written = true;
    for (sf_count_t start = 0; start < frames && written; start += 44100) {
        const sf_count_t count = std::min<sf_count_t>(44100, frames - start);
        for (sf_count_t k = 0; k < count; ++k) {
            const double t = double(start + k) / info.samplerate;
            const double swell = 0.2 + 0.15 * std::sin(2 * M_PI * t / 90);
            block[2 * k] = float(swell * std::sin(2 * M_PI * 220 * t));
            block[2 * k + 1] = float(swell * std::sin(2 * M_PI * 330 * t));
        }
        written = sf_writef_float(file, block.data(), count) == count;
    }
    return sf_close(file) == 0 && written;
}

// Milliseconds from the choice to the sound ready to play; -1 if it failed.
double choose(AmbientPlayer &player, const AmbientChoice &sound)
{
    QEventLoop loop;
    bool ready = false;
    const auto readyConnection =
        QObject::connect(&player, &AmbientPlayer::ownSoundReady, &loop, [&] {
            ready = true;
            loop.quit();
        });
    const auto failedConnection =
        QObject::connect(&player, &AmbientPlayer::ownSoundFailed, &loop, [&] { loop.quit(); });
    QElapsedTimer timer;
    timer.start();
    player.setSound(sound);
    loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(readyConnection);
    QObject::disconnect(failedConnection);
    return ready ? ms : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool minutesOk = true;
    const int minutes = arguments.size() > 1 ? arguments.at(1).toInt(&minutesOk) : 60;
    if (arguments.size() > 2 || !minutesOk || minutes <= 0) {
        std::fputs("usage: bench_ownsound [MINUTES]\n", stderr);
        return 2;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("recording.flac"));
    QElapsedTimer making;
    making.start();
    if (!folder.isValid() || !writeRecording(path, minutes)) {
        std::fprintf(stderr, "bench_ownsound: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("made a %d-minute FLAC in %.1f s\n", minutes, making.elapsed() / 1000.0);

    AmbientPlayer player;
    const AmbientChoice own = AmbientChoice::ownSound(path);
    const double first = choose(player, own);
    player.setSound(AmbientSound::PinkNoise);
    const double second = choose(player, own);
    if (first < 0 || second < 0) {
        std::fputs("bench_ownsound: the recording did not play\n", stderr);
        return 1;
    }
    std::printf("first choice:  %10.1f ms\nsecond choice: %10.1f ms\n", first, second);
    return 0;
}
