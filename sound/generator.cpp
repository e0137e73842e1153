#include "sound/generator.h"

#include "sound/tone.h"

#include <cmath>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

const double TwoPi = 6.283185307179586;
const double Pi = TwoPi / 2;
const int FramesPerSecond = Tone::framesPerSecond;
const int LoopFrames = Tone::loopFrames;
const int BytesPerFrame = Tone::bytesPerFrame;
const int LoopBytes = Tone::loopBytes;
const int FadeFrames = Tone::fadeFrames;
const int FadeOutStart = LoopFrames - FadeFrames;
const float SecondaryFrequency = Tone::secondaryFrequency;

const int LoopSeconds = Tone::loopSeconds;

// A sine of a whole number of hertz makes whole periods in every second, so its terms are those of
// one second, t = 0 .. 44,099, and every second of the loop repeats them. Any other sine runs on
// across the whole loop, i = 0 .. 661,499: restarted each second it would step in phase there, a
// click a second and a spectrum of two lines at the whole hertz on either side of it.
bool isWholeHertz(double hertz)
{
    return hertz == std::floor(hertz);
}

// A term is the sample formula without its envelope, with the same operations in the same order,
// so that term × envelope gives bit for bit the sample that the formula gives frame by frame.
void fillMainTerms(QVector<double> &terms, float frequency)
{
    terms.resize(FramesPerSecond);
    for (int t = 0; t < FramesPerSecond; ++t)
        terms[t] = std::sin(TwoPi * frequency * t / FramesPerSecond) * 32767 * 0.7;
}

// sin(2π f i / 44,100) for every frame i of the loop, but for the last bit or two of a double.
// Each second's sines are those of the first second turned by the phase the sine has reached at
// the second's start, by sin(a + b) = sin a cos b + cos a sin b: 88,200 sines and cosines rather
// than 661,500 sines.
void fillRunningSines(QVector<double> &sines, float frequency)
{
    sines.resize(LoopFrames);
    QVector<double> firstSines(FramesPerSecond);
    QVector<double> firstCosines(FramesPerSecond);
    for (int t = 0; t < FramesPerSecond; ++t) {
        const double angle = TwoPi * frequency * t / FramesPerSecond;
        firstSines[t] = std::sin(angle);
        firstCosines[t] = std::cos(angle);
    }
    for (int second = 0; second < LoopSeconds; ++second) {
        // A float times a small whole number is exact in a double, and so is its fraction.
        const double periods = double(frequency) * second;
        const double turn = TwoPi * (periods - std::floor(periods));
        const double sinTurn = std::sin(turn);
        const double cosTurn = std::cos(turn);
        double *out = sines.data() + second * FramesPerSecond;
        for (int t = 0; t < FramesPerSecond; ++t)
            out[t] = firstSines[t] * cosTurn + firstCosines[t] * sinTurn;
    }
}

void fillRunningMainTerms(QVector<double> &terms, float frequency)
{
    fillRunningSines(terms, frequency);
    for (double &term : terms)
        term = term * 32767 * 0.7;
}

// A pulse's share of each period of the beat, edges included; each edge takes this share of it,
// as half a cosine, which keeps even a 40 Hz pulse's edges 3 ms long: no click at any pulse.
const double PulseOnShare = 0.5;
const double PulseEdgeShare = 0.125;

// The isochronic pulse's gain, 0 to 1, at `phase` (0 to 1) of the beat's period: it rises at 0,
// holds, falls at PulseOnShare and stays off to the period's end.
double pulseGain(double phase)
{
    if (phase < PulseEdgeShare)
        return 0.5 - 0.5 * std::cos(Pi * phase / PulseEdgeShare);
    if (phase < PulseOnShare)
        return 1;
    if (phase < PulseOnShare + PulseEdgeShare)
        return 0.5 + 0.5 * std::cos(Pi * (phase - PulseOnShare) / PulseEdgeShare);
    return 0;
}

// The carrier, pulsed at the beat; with no beat, unpulsed. With a whole number of beats in each
// second, as there is a whole number of carrier periods, the terms of one second repeat; any other
// beat's pulses run on across the loop over the carrier's repeating seconds.
void fillIsochronicTerms(QVector<double> &terms, float beat)
{
    if (isWholeHertz(beat)) {
        terms.resize(FramesPerSecond);
        for (int t = 0; t < FramesPerSecond; ++t) {
            const double beatPeriods = double(beat) * t / FramesPerSecond;
            const double gain = beat > 0 ? pulseGain(beatPeriods - std::floor(beatPeriods)) : 1;
            terms[t] =
                std::sin(TwoPi * Tone::carrierFrequency * t / FramesPerSecond) * 32767 * 0.7 * gain;
        }
        return;
    }
    QVector<double> carrier(FramesPerSecond);
    for (int t = 0; t < FramesPerSecond; ++t)
        carrier[t] = std::sin(TwoPi * Tone::carrierFrequency * t / FramesPerSecond);
    terms.resize(LoopFrames);
    for (int i = 0; i < LoopFrames; ++i) {
        const double beatPeriods = double(beat) * i / FramesPerSecond;
        const double gain = pulseGain(beatPeriods - std::floor(beatPeriods));
        terms[i] = carrier[i % FramesPerSecond] * 32767 * 0.7 * gain;
    }
}

// The two frequencies at half the level each, so that their sum peaks where one binaural ear does.
void fillMonauralTerms(QVector<double> &terms, float beat)
{
    const float upper = Tone::carrierFrequency + beat;
    if (isWholeHertz(upper)) {
        terms.resize(FramesPerSecond);
        for (int t = 0; t < FramesPerSecond; ++t)
            terms[t] = (std::sin(TwoPi * Tone::carrierFrequency * t / FramesPerSecond) +
                        std::sin(TwoPi * upper * t / FramesPerSecond)) *
                32767 * 0.35;
        return;
    }
    QVector<double> carrier(FramesPerSecond);
    for (int t = 0; t < FramesPerSecond; ++t)
        carrier[t] = std::sin(TwoPi * Tone::carrierFrequency * t / FramesPerSecond);
    fillRunningSines(terms, upper);
    for (int i = 0; i < LoopFrames; ++i)
        terms[i] = (carrier[i % FramesPerSecond] + terms[i]) * 32767 * 0.35;
}

void fillSecondaryTerms(QVector<double> &terms)
{
    terms.resize(FramesPerSecond);
    for (int t = 0; t < FramesPerSecond; ++t)
        terms[t] = 32767 * std::sin(TwoPi * SecondaryFrequency * t / FramesPerSecond) * 0.1;
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void clearUpperVectorHalves()
{
    _mm256_zeroupper();
}
#endif

// In the machine's byte order, as the sound server and the renderer's mix take it.
void storeSample(char *dest, qint16 value)
{
    std::memcpy(dest, &value, sizeof value);
}

// Qt's AVX2 painting leaves the upper halves of the vector registers in use, and the SSE code of
// the synthesis then pays a transition penalty on every instruction: on the GUI thread, after a
// paint, it took six times as long as alone. Clearing them changes no result.
void releaseWideVectorState()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperVectorHalves();
#endif
}

} // namespace

Generator::Generator(QObject *parent)
    : QIODevice(parent)
    , rightTermsFrequency(Tone::carrierFrequency)
    , plateauSecond(FramesPerSecond * BytesPerFrame, 0)
{
    fillMainTerms(leftTerms, Tone::carrierFrequency);
    fillMainTerms(rightTerms, rightTermsFrequency);
    fillSecondaryTerms(secondaryTerms);
    generateData();
    // Unbuffered: a rewind must not leave frames read ahead of it in QIODevice's own buffer.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

Generator::~Generator() = default;

void Generator::setBeatFrequency(float hertz)
{
    changed = changed || hertz != beat;
    beat = hertz;
}

void Generator::setSecondaryTone(bool on)
{
    changed = changed || on != secondaryToneOn;
    secondaryToneOn = on;
}

void Generator::setToneKind(ToneKind toneKind)
{
    changed = changed || toneKind != kind;
    kind = toneKind;
}

void Generator::rewind()
{
    readPosition = 0;
    if (changed)
        generateData();
}

void Generator::generateData()
{
    releaseWideVectorState();
    buffer.resize(LoopBytes);
    updateTerms();
    synthesiseFade(0, FadeFrames, true);
    synthesisePlateau();
    synthesiseFade(FadeOutStart + 1, LoopFrames, false);
    changed = false;
}

qint64 Generator::readData(char *data, qint64 maxSize)
{
    qint64 total = 0;
    while (total < maxSize) {
        const qint64 piece = qMin(buffer.size() - readPosition, maxSize - total);
        std::memcpy(data + total, buffer.constData() + readPosition, size_t(piece));
        readPosition += piece;
        total += piece;
        if (readPosition == buffer.size()) {
            readPosition = 0;
            // Both ends of the loop are silent, so a new loop takes over here without a click.
            if (changed)
                generateData();
        }
    }
    return total;
}

qint64 Generator::writeData(const char *data, qint64 len)
{
    Q_UNUSED(data);
    Q_UNUSED(len);
    return 0;
}

// The terms are keyed by the kind and the right ear's frequency, carrier plus beat.
void Generator::updateTerms()
{
    const float rightFrequency = Tone::carrierFrequency + beat;
    if (kind == termsKind && rightFrequency == rightTermsFrequency)
        return;
    switch (kind) {
    case ToneKind::Binaural:
        if (termsKind != ToneKind::Binaural)
            fillMainTerms(leftTerms, Tone::carrierFrequency);
        if (isWholeHertz(rightFrequency))
            fillMainTerms(rightTerms, rightFrequency);
        else
            fillRunningMainTerms(rightTerms, rightFrequency);
        break;
    case ToneKind::Isochronic:
        fillIsochronicTerms(leftTerms, beat);
        rightTerms = leftTerms;
        break;
    case ToneKind::Monaural:
        fillMonauralTerms(leftTerms, beat);
        rightTerms = leftTerms;
        break;
    }
    termsKind = kind;
    rightTermsFrequency = rightFrequency;
}

// Frames firstFrame .. endFrame - 1 of the loop, frame i under the envelope envelope(i), from out
// on. Terms of one second serve every second alike, and the loop's own are taken at i: the frames
// go a second, or what is left of one, at a time.
template<typename Envelope>
void Generator::synthesiseFrames(char *out, int firstFrame, int endFrame, Envelope envelope) const
{
    int i = firstFrame;
    while (i < endFrame) {
        const int t = i % FramesPerSecond;
        const int count = qMin(FramesPerSecond - t, endFrame - i);
        const double *left = leftTerms.constData() + (leftTerms.size() == FramesPerSecond ? t : i);
        const double *right =
            rightTerms.constData() + (rightTerms.size() == FramesPerSecond ? t : i);
        const double *secondary = secondaryTerms.constData() + t;
        for (int k = 0; k < count; ++k) {
            const float e = envelope(i + k);
            const qint16 secondarySample = secondaryToneOn ? qint16(secondary[k] * e) : 0;
            storeSample(out, qint16(qint16(left[k] * e) + secondarySample));
            storeSample(out + 2, qint16(qint16(right[k] * e) + secondarySample));
            out += BytesPerFrame;
        }
        i += count;
    }
}

// The envelope changes every frame here, so these frames are computed one by one.
void Generator::synthesiseFade(int firstFrame, int endFrame, bool fadingIn)
{
    char *out = buffer.data() + firstFrame * BytesPerFrame;
    if (fadingIn)
        synthesiseFrames(out, firstFrame, endFrame,
                         [](int i) { return float(i / double(FadeFrames)); });
    else
        synthesiseFrames(out, firstFrame, endFrame,
                         [](int i) { return float(1 - (i - FadeOutStart) / double(FadeFrames)); });
}

// Between the fades the envelope holds still. Where every term repeats each second, so does every
// plateau frame with the same t: one second is synthesised and copied into place. Terms that run
// on across the loop make each second new, and the plateau is synthesised whole.
void Generator::synthesisePlateau()
{
    const float e = float((FadeFrames - 1) / double(FadeFrames));
    const auto steady = [e](int) { return e; };
    if (leftTerms.size() != FramesPerSecond || rightTerms.size() != FramesPerSecond) {
        synthesiseFrames(buffer.data() + FadeFrames * BytesPerFrame, FadeFrames, FadeOutStart + 1,
                         steady);
        return;
    }

    synthesiseFrames(plateauSecond.data(), 0, FramesPerSecond, steady);
    int frame = FadeFrames;
    while (frame <= FadeOutStart) {
        const int t = frame % FramesPerSecond;
        const int count = qMin(FramesPerSecond - t, FadeOutStart + 1 - frame);
        std::memcpy(buffer.data() + frame * BytesPerFrame,
                    plateauSecond.constData() + t * BytesPerFrame, size_t(count) * BytesPerFrame);
        frame += count;
    }
}
