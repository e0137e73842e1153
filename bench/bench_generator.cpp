/*
 * Benchmarks Generator by median run time: filling the tone loop by ReferenceTone's direct formula
 * against generateData() with an unchanged beat, with a new whole beat on each run, and, for each
 * tone kind, with a new fractional beat, then reading one period at a time. The byte comparison is
 * taken while the generator still holds the settings used for the direct fill, before any beat
 * changes. The process exits with 1 when the generated loop differs from the direct one.
 */
#include "sound/generator.h"
#include "sound/tone.h"
#include "tests/referencetone.h"

#include <QElapsedTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>

using ReferenceTone::LoopBytes;

namespace {

const int Runs = 15;
const int PeriodBytes = 3528;
const int PeriodReads = 1001;
// ReferenceTone's code for the machine's byte order, in which the generator stores its samples.
const int NativeOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 1 : 0;

// Runs `work` `runs` times, passing the run number so that the work can vary per run, and returns
// the middle value of the sorted times in milliseconds.
double medianMilliseconds(int runs, const std::function<void(int)> &work)
{
    QVector<qint64> nanoseconds;
    QElapsedTimer timer;
    for (int run = 0; run < runs; ++run) {
        timer.start();
        work(run);
        nanoseconds.append(timer.nsecsElapsed());
    }
    std::sort(nanoseconds.begin(), nanoseconds.end());
    // With 15 runs, index 7 is the middle of the sorted times; with 1001 reads it is index 500.
    return nanoseconds.at(runs / 2) / 1e6;
}

} // namespace

int main()
{
    Generator generator;
    generator.setBeatFrequency(10);
    generator.setSecondaryTone(true);
    QByteArray direct(LoopBytes, Qt::Uninitialized);

    const double directMs = medianMilliseconds(
        Runs, [&](int) { ReferenceTone::fillLoop(direct.data(), 396, 10, true, NativeOrder); });
    const double generateMs = medianMilliseconds(Runs, [&](int) { generator.generateData(); });

    // Read before the beat changes below, so it holds the loop for beat 10 with the secondary
    // tone, the same as the direct fill's arguments 10 and true.
    QByteArray generated(LoopBytes, Qt::Uninitialized);
    generator.readData(generated.data(), LoopBytes);
    const bool identical = generated == direct;

    const double newBeatMs = medianMilliseconds(Runs, [&](int run) {
        // The beat differs on every run (1 to 15 Hz), so no run can reuse the previous loop.
        generator.setBeatFrequency(1 + run);
        generator.generateData();
    });

    // A user's program moves its beat in hundredths of a hertz: sines that run on across the loop.
    QVector<double> hundredthsMs;
    for (ToneKind kind : ToneKinds::all()) {
        generator.setToneKind(kind);
        hundredthsMs.append(medianMilliseconds(Runs, [&](int run) {
            // Adding 1.37 keeps every beat fractional (1.37, 2.37, ...), unlike the whole-hertz
            // runs above.
            generator.setBeatFrequency(1.37f + run);
            generator.generateData();
        }));
    }
    // The period reads below are timed on the Binaural tone, whatever kind ToneKinds::all() listed
    // last.
    generator.setToneKind(ToneKind::Binaural);

    char period[PeriodBytes];
    const double readMs =
        medianMilliseconds(PeriodReads, [&](int) { generator.readData(period, PeriodBytes); });

    std::printf("%-44s %12s\n", "tone loop, 661,500 frames", "median ms");
    std::printf("%-44s %12.3f\n", "direct formula, three sines per frame", directMs);
    std::printf("%-44s %12.3f\n", "generateData, same beat", generateMs);
    std::printf("%-44s %12.3f\n", "generateData, new beat on every call", newBeatMs);
    for (int k = 0; k < hundredthsMs.size(); ++k)
        std::printf("%-44s %12.3f\n",
                    qPrintable(QStringLiteral("generateData, new beat of hundredths, %1")
                                   .arg(ToneKinds::name(ToneKinds::all().at(k)))),
                    hundredthsMs.at(k));
    std::printf("%-44s %12.1f\n", "ratio direct / generateData (same beat)", directMs / generateMs);
    std::printf("%-44s %12.1f\n", "ratio direct / generateData (new beat)", directMs / newBeatMs);
    std::printf("%-44s %12.5f\n", "readData of one period, 3,528 bytes", readMs);
    std::printf("%-44s %12s\n", "generateData identical to direct formula",
                identical ? "yes" : "NO");
    std::printf("(%d runs each, %d for readData)\n", Runs, PeriodReads);

    // A non-zero exit code lets a script treat a mismatch as a failure, whatever the timings.
    return identical ? 0 : 1;
}
