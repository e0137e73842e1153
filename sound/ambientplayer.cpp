/*
 * Plays the ambient sound on its own output: a SoundOutput reads a LoopDevice whose mixer is fed
 * with loops opened from the current choice. setSound and setFile record the choice through
 * changeTo, which crossfades only while playing. A user's own recording is first measured on a
 * one-thread pool, and the result comes back to this object's thread by a queued call; a
 * cancellation flag, replaced on every new request, drops stale results. play opens the current
 * loop and fades it in, while stop and fadeOut act on the output.
 */
#include "sound/ambientplayer.h"

#include "sound/ambientloop.h"
#include "sound/logging.h"
#include "sound/noise.h"
#include "sound/ownsound.h"
#include "sound/soundoutput.h"
#include "sound/tone.h"

AmbientPlayer::AmbientPlayer(QObject *parent)
    : QObject(parent)
    , currentFile(AmbientSounds::filePath(AmbientSound::PinkNoise))
    , device(new LoopDevice)
    , output(new SoundOutput(device, tr("Ambient sound"), "org.velmora.Velmora.AmbientSound", this))
{
    // Measurements run one at a time: a new one waits in the pool until the cancelled earlier one
    // returns.
    loader.setMaxThreadCount(1);
    connect(output, &SoundOutput::closed, this, &AmbientPlayer::silenced);
}

// The pool waits for a measurement that runs; cancelled, it stops within a read.
AmbientPlayer::~AmbientPlayer()
{
    cancelLoading();
    loader.waitForDone();
}

bool AmbientPlayer::isPlaying() const
{
    return output->isPlaying();
}

void AmbientPlayer::setSound(const AmbientChoice &sound)
{
    if (sound.isOwnSound()) {
        // A recording that is already current or already being measured is not measured again.
        if (sound != current && loading != sound)
            loadOwnSound(sound);
        return;
    }
    cancelLoading();
    changeTo(sound, AmbientSounds::filePath(sound.sound()), 1);
}

void AmbientPlayer::setFile(const QString &path)
{
    cancelLoading();
    changeTo(AmbientSound::None, path, 1);
}

void AmbientPlayer::cancelLoading()
{
    // Setting the shared flag tells both the running load and its queued reply to give up;
    // dropping the pointer gives the next load a flag of its own.
    if (loadCancelled)
        loadCancelled->store(true);
    loadCancelled.reset();
    loading.reset();
}

void AmbientPlayer::loadOwnSound(const AmbientChoice &sound)
{
    cancelLoading();
    loading = sound;
    loadCancelled = std::make_shared<std::atomic_bool>(false);
    // The task holds its own copy of the flag, so cancelLoading's reset does not free it.
    loader.start([this, sound, cancelled = loadCancelled] {
        OwnSound::Problem problem = OwnSound::Problem::None;
        const std::shared_ptr<OwnSoundLoop> loop =
            OwnSoundLoop::load(sound.ownFile(), &problem, cancelled.get());
        // A cancelled load posts no reply.
        if (problem == OwnSound::Problem::Cancelled)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, sound, cancelled, loop, problem] {
                // Checked again in this thread, because a cancel can arrive after the load
                // finished but before this reply runs.
                if (cancelled->load())
                    return;
                loadCancelled.reset();
                loading.reset();
                if (!loop) {
                    const QString message = OwnSound::problemText(problem, sound.ownFile());
                    qCWarning(lcSound, "%s", qPrintable(message));
                    emit ownSoundFailed(sound, message);
                    return;
                }
                // The opened loop and its measured gain go to changeTo, and the gain is kept in
                // ownGain so a later play can reopen the file at the same level.
                changeTo(sound, QString(), loop->gain(), loop);
                emit ownSoundReady(sound);
            },
            Qt::QueuedConnection);
    });
}

void AmbientPlayer::changeTo(const AmbientChoice &sound, const QString &path, double gain,
                             std::shared_ptr<AmbientSource> ready)
{
    // An unchanged choice and path does nothing, so the sound is not restarted.
    if (sound == current && path == currentFile)
        return;
    current = sound;
    currentFile = path;
    ownGain = gain;
    // While stopped, only the choice is stored; play opens it later.
    if (playing)
        crossfadeTo(ready ? std::move(ready) : openLoop());
}

void AmbientPlayer::crossfadeTo(const std::shared_ptr<AmbientSource> &loop)
{
    // The crossfade rewrites audio already queued in the output, so the change is heard without
    // waiting for that queue to drain.
    output->rewriteQueued([device = device, loop](qint16 *queued, qint64 queuedFrames) {
        device->mixer.crossfadeTo(loop, queued, queuedFrames);
    });
    // A null loop still fades to silence; the output is started once a loop exists, and only if it
    // was not started before.
    if (loop && !outputStarted) {
        outputStarted = true;
        output->start();
    }
}

void AmbientPlayer::play()
{
    if (playing)
        return;
    playing = true;
    QString problem;
    std::shared_ptr<AmbientSource> loop = openLoop(&problem);
    // An own recording gone or spoilt since it was chosen gives way to Pink Noise, as at the
    // program's start, and says why.
    if (!loop && current.isOwnSound()) {
        const AmbientChoice failed = current;
        current = AmbientSound::PinkNoise;
        currentFile = AmbientSounds::filePath(AmbientSound::PinkNoise);
        ownGain = 1;
        loop = openLoop();
        emit ownSoundFailed(failed, problem);
    }
    // Queued in the output's thread, so before the output's own start; no loop leaves the mixer
    // silent, with nothing of an earlier session to fade out.
    QMetaObject::invokeMethod(device, [device = device, loop] { device->mixer.fadeIn(loop); });
    // With no loop the output stays unstarted, so fadeOut does nothing.
    if (!loop)
        return;
    outputStarted = true;
    output->start();
}

void AmbientPlayer::stop()
{
    // When not playing, silenced is emitted at once, since there is no output to close.
    if (!playing) {
        emit silenced();
        return;
    }
    playing = false;
    outputStarted = false;
    output->stop();
}

void AmbientPlayer::fadeOut(int ms)
{
    if (outputStarted)
        output->fadeOut(ms);
}

// Every start plays the sound from its beginning, as a player would. Opening a file reads no more
// than its first frames, so it costs the caller's thread next to nothing.
std::shared_ptr<AmbientSource> AmbientPlayer::openLoop(QString *problemText) const
{
    if (current.isOwnSound()) {
        OwnSound::Problem problem = OwnSound::Problem::None;
        std::shared_ptr<AmbientSource> loop =
            OwnSoundLoop::open(current.ownFile(), ownGain, &problem);
        if (loop)
            return loop;
        const QString text = OwnSound::problemText(problem, current.ownFile());
        if (problemText)
            *problemText = text;
        else
            qCWarning(lcSound, "%s: the ambient sound stays silent", qPrintable(text));
        return loop;
    }
    // Noise colours are built from Noise::loop rather than opened from currentFile.
    if (const std::optional<Noise::Colour> noise = AmbientSounds::noiseColour(current.sound()))
        return std::make_shared<AmbientLoop>(AmbientLoop::of(Noise::loop(*noise)));
    // An empty path opens nothing, leaving the output silent.
    if (currentFile.isEmpty())
        return nullptr;
    QString error;
    auto loop = std::make_shared<AmbientLoop>(AmbientLoop::open(currentFile, &error));
    // A failed open yields an empty loop, which is logged and turned into null.
    if (loop->isEmpty()) {
        qCWarning(lcSound, "%s: the ambient sound stays silent", qPrintable(error));
        return nullptr;
    }
    return loop;
}

AmbientPlayer::LoopDevice::LoopDevice()
{
    // Opened at construction, so the output can read from it at once.
    open(QIODevice::ReadOnly);
}

qint64 AmbientPlayer::LoopDevice::readData(char *data, qint64 maxSize)
{
    // Only whole frames are mixed: a size that is not a multiple of bytesPerFrame is rounded down,
    // and the byte count returned matches.
    const qint64 frames = maxSize / Tone::bytesPerFrame;
    mixer.mix(reinterpret_cast<qint16 *>(data), frames);
    return frames * Tone::bytesPerFrame;
}

qint64 AmbientPlayer::LoopDevice::writeData(const char *, qint64)
{
    // Writes are refused; the device only produces sound.
    return 0;
}
