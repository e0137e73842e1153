/*
 * Renders one session to an audio file from the command line and reports on standard error how it
 * went. render() opens the ambient sound with standard error silenced, has SessionExport write the
 * file while a progress bar is drawn, then prints a summary and a warning for clipped samples. The
 * two run() overloads differ only in where the SessionPlan comes from: a catalogue program with
 * the requested length, or a user program's own stages.
 */
#include "render/renderjob.h"

#include "render/progress.h"
#include "render/sessionexport.h"
#include "render/sessionplan.h"
#include "sound/ambientsource.h"
#include "sound/tone.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// mpg123, under libsndfile, prints its own notes about a damaged MP3 on standard error; the one
// line that says which file failed is enough.
class QuietStandardError
{
public:
    QuietStandardError()
        : saved(dup(STDERR_FILENO))
    {
        // Flushed before the switch, so text already buffered still reaches the real standard
        // error and not /dev/null.
        std::fflush(stderr);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    ~QuietStandardError()
    {
        // Flushed while still pointed at /dev/null, so the library's buffered notes are dropped
        // rather than printed once standard error is restored.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

std::unique_ptr<AmbientSource> openQuietly(const AmbientChoice &choice, QString *error)
{
    // Lives until the return, so standard error is silent for exactly the opening of the ambient
    // sound.
    const QuietStandardError quiet;
    return SessionExport::openAmbient(choice, error);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "velmora-render: %s\n",
                 RenderOptions::printable(message).toLocal8Bit().constData());
    return RenderJob::failed;
}

QString summary(const RenderOptions::Request &request, const QString &programName,
                const SessionExport::Outcome &outcome)
{
    const QString where =
        request.output == QLatin1String("-") ? QStringLiteral("standard output") : request.output;
    // outcome.outputRate 48000 prints "48 kHz" and 44100 prints "44.1 kHz", since the rate is
    // divided as a double.
    return QStringLiteral("velmora-render: wrote %1: %2, %3 of %4, %5 %6 kHz stereo")
        .arg(where, Progress::sizeText(outcome.bytes),
             RenderOptions::clockText(outcome.frames / Tone::framesPerSecond), programName,
             QLatin1String(RenderOptions::formatName(request.format)))
        .arg(outcome.outputRate / 1000.0);
}

int render(const RenderOptions::Request &request, const QString &programName,
           const SessionPlan &plan)
{
    QString error;
    const std::unique_ptr<AmbientSource> ambient = openQuietly(request.ambient, &error);
    // Failure is judged by the error text, not by whether a source came back.
    if (!error.isEmpty())
        return fail(error);

    // Drawn only when not quiet and standard error is a terminal, so piped or logged output gets
    // no bar.
    ProgressBar progress(stderr, !request.quiet && isatty(STDERR_FILENO));
    const auto showProgress = [&progress](qint64 done, qint64 total) {
        progress.update(done, total, Tone::framesPerSecond);
        return true;
    };
    const auto existing =
        request.force ? AudioFileWriter::Existing::Replace : AudioFileWriter::Existing::Keep;
    SessionExport::Outcome outcome;
    const bool written = SessionExport::render(request, plan, ambient.get(), existing, showProgress,
                                               &outcome, &error);
    // Cleared before any message, so an error or the summary does not share a line with the bar.
    progress.clear();
    if (!written)
        return fail(error);

    if (!request.quiet) {
        std::fprintf(stderr, "%s\n",
                     RenderOptions::printable(summary(request, programName, outcome))
                         .toLocal8Bit()
                         .constData());
        if (outcome.saturatedSamples > 0)
            std::fprintf(stderr,
                         "velmora-render: warning: tone and ambient sound went past full scale "
                         "in %lld samples, which were held at full scale\n",
                         static_cast<long long>(outcome.saturatedSamples));
    }
    return RenderJob::succeeded;
}

} // namespace

int RenderJob::run(const RenderOptions::Request &request)
{
    // Catalogue programs take their length from the request's seconds.
    const Program &program = ProgramCatalogue::program(request.programNumber);
    return render(request, QLatin1String(program.name), SessionPlan::of(program, request.seconds));
}

int RenderJob::run(const RenderOptions::Request &request, const QString &programName,
                   const StagePlan &stages)
{
    return render(request, programName, SessionPlan::of(stages));
}
