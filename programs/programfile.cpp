/*
 * Reads and writes program files: key files with one program group giving the name, description
 * and tone, and numbered stage groups each giving a length, a beat and a colour. read opens the
 * file with guards against pipes and devices and bounds its size, then parse checks the encoding,
 * the key-file syntax and each value in turn, stopping at the first problem with a message naming
 * the file, line and stage. write works on the KeyFile read from the same file and changes only
 * values whose parsed meaning differs, so a spelling such as "5m" survives when the stage still
 * lasts 300 s. StagePlanner fits a definition to a session length as whole-second stages.
 */
#include "programs/programfile.h"

#include "session/timeline.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString programGroup = QStringLiteral("Velmora Program");
const QString nameKey = QStringLiteral("Name");
const QString descriptionKey = QStringLiteral("Description");
const QString toneKey = QStringLiteral("Tone");
const QString lengthKey = QStringLiteral("Length");
const QString beatKey = QStringLiteral("Beat");
const QString colourKey = QStringLiteral("Colour");

struct NamedColour
{
    const char *name;
    Colour colour;
};

// The colours of the built-in programs, by the names they go by there.
const NamedColour namedColours[] = {
    {"yellow", {1, 1, 0}},  {"red", {1, 0, 0}},  {"blue", {0, 0, 1}},
    {"magenta", {1, 0, 1}}, {"cyan", {0, 1, 1}},
};

QString tr(const char *text)
{
    return QCoreApplication::translate("ProgramFile", text);
}

QString stageGroup(int number)
{
    return QStringLiteral("Stage %1").arg(number);
}

// "Stage 12" gives 12; any other group 0.
int stageNumber(const QString &group)
{
    // A leading zero is refused, so "Stage 012" and "Stage 0" give 0.
    static const QRegularExpression stage(QStringLiteral("^Stage ([1-9][0-9]*)$"));
    const QRegularExpressionMatch match = stage.match(group);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// "Stage 12", and "Stage 0" or "Stage1" that are meant as stages; not "Stagecraft", a group of
// another program's.
bool isStageGroup(const QString &group)
{
    // A group this accepts that stageNumber gives 0 for is reported by parse as a badly numbered
    // stage rather than passed over.
    static const QRegularExpression stage(QStringLiteral("^Stage(\\s|[0-9]|$)"));
    return stage.match(group).hasMatch();
}

// Either one value or "first to second".
std::optional<std::pair<QString, QString>> splitRamp(const QString &text)
{
    // The separator is "to" with whitespace on both sides, in any case: "18 to 8" gives ("18",
    // "8"), "8" gives ("8", "8"), and three parts give none.
    static const QRegularExpression to(QStringLiteral("\\s+to\\s+"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QStringList parts = text.trimmed().split(to);
    if (parts.size() == 1)
        return std::make_pair(parts[0], parts[0]);
    if (parts.size() == 2)
        return std::make_pair(parts[0], parts[1]);
    return std::nullopt;
}

std::optional<float> parseOneBeat(const QString &text)
{
    // A plain decimal with an optional "Hz": no sign, no exponent and no leading point, so ".5"
    // fails; the value must lie within the file's beat limits.
    static const QRegularExpression number(QStringLiteral("^([0-9]+(?:\\.[0-9]+)?)(?:\\s*Hz)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = number.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const float beat = match.captured(1).toFloat();
    if (beat < ProgramFile::lowestBeat || beat > ProgramFile::highestBeat)
        return std::nullopt;
    return beat;
}

QString numberText(double value)
{
    // Six significant digits print 7.83f as "7.83" rather than its float digits, and parse reads
    // it back to the same float.
    return QString::number(value, 'g', 6);
}

ProgramFile::Reading failed(ProgramFile::Reading reading, const QString &message)
{
    // A failed reading keeps its data and document but carries no program.
    reading.program.reset();
    reading.error = message;
    return reading;
}

// The line on which text stops being UTF-8, or 0 when it is all UTF-8. A byte-order mark is
// UTF-8's own.
int firstLineNotUtf8(const QByteArray &data)
{
    // The mark is skipped so its bytes are not judged; fromUtf8 replaces invalid sequences, so a
    // line that does not survive the round trip is not UTF-8.
    static const QByteArray mark = QByteArrayLiteral("\xEF\xBB\xBF");
    const QList<QByteArray> lines =
        (data.startsWith(mark) ? data.mid(mark.size()) : data).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (QString::fromUtf8(lines[i]).toUtf8() != lines[i])
            return i + 1;
    }
    return 0;
}

} // namespace

bool operator==(const StageLength &a, const StageLength &b)
{
    // Every field is compared, whatever the kind.
    return a.kind == b.kind && a.seconds == b.seconds && a.percent == b.percent;
}

bool operator==(const StageDefinition &a, const StageDefinition &b)
{
    return a.length == b.length && a.beatFrom == b.beatFrom && a.beatTo == b.beatTo &&
        a.colourFrom == b.colourFrom && a.colourTo == b.colourTo;
}

static QString localized(const QMap<QString, QString> &texts, const QString &plain,
                         const QString &language)
{
    // The exact locale first, then its language before '_' ("pt_BR", then "pt"), then the plain
    // text.
    if (texts.contains(language))
        return texts.value(language);
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    return texts.value(base, plain);
}

QString ProgramDefinition::nameFor(const QString &language) const
{
    return localized(localizedNames, name, language);
}

QString ProgramDefinition::descriptionFor(const QString &language) const
{
    return localized(localizedDescriptions, description, language);
}

std::optional<StageLength> ProgramFile::parseLength(const QString &text)
{
    // Tried in order: "rest" in any case, a share such as "20%" in (0, 100], then a time.
    const QString trimmed = text.trimmed();
    StageLength length;
    if (trimmed.compare(QLatin1String("rest"), Qt::CaseInsensitive) == 0) {
        length.kind = StageLength::Kind::Rest;
        return length;
    }
    static const QRegularExpression share(QStringLiteral("^([0-9]+(?:\\.[0-9]+)?)\\s*%$"));
    QRegularExpressionMatch match = share.match(trimmed);
    if (match.hasMatch()) {
        length.kind = StageLength::Kind::Share;
        length.percent = match.captured(1).toDouble();
        if (length.percent <= 0 || length.percent > 100)
            return std::nullopt;
        return length;
    }
    // Hours of up to two digits, minutes up to four and seconds up to six, in that order with
    // optional spaces: "1h30m" gives 5400 and "90s" 90; a bare number fails.
    static const QRegularExpression time(
        QStringLiteral(
            "^(?:([0-9]{1,2})\\s*h)?\\s*(?:([0-9]{1,4})\\s*m)?\\s*(?:([0-9]{1,6})\\s*s)?$"),
        QRegularExpression::CaseInsensitiveOption);
    match = time.match(trimmed);
    // Every part of the time pattern is optional, so an empty string would match; it is refused
    // here.
    if (!match.hasMatch() || trimmed.isEmpty())
        return std::nullopt;
    length.seconds = match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 +
        match.captured(3).toInt();
    if (length.seconds <= 0 || length.seconds > longestTimeSeconds)
        return std::nullopt;
    return length;
}

std::optional<std::pair<float, float>> ProgramFile::parseBeat(const QString &text)
{
    const auto ramp = splitRamp(text);
    if (!ramp)
        return std::nullopt;
    const auto from = parseOneBeat(ramp->first);
    const auto to = parseOneBeat(ramp->second);
    if (!from || !to)
        return std::nullopt;
    return std::make_pair(*from, *to);
}

std::optional<Colour> ProgramFile::parseOneColour(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Names match in any case before the hex form is tried.
    for (const NamedColour &named : namedColours) {
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.colour;
    }
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6})$"));
    const QRegularExpressionMatch match = hex.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    // Each byte is divided by 255: "#ff8000" gives red 1, green 128/255 (about 0.502) and blue 0.
    const uint rgb = match.captured(1).toUInt(nullptr, 16);
    return Colour {float((rgb >> 16) & 0xff) / 255, float((rgb >> 8) & 0xff) / 255,
                   float(rgb & 0xff) / 255};
}

std::optional<std::pair<Colour, Colour>> ProgramFile::parseColour(const QString &text)
{
    const auto ramp = splitRamp(text);
    if (!ramp)
        return std::nullopt;
    const auto from = parseOneColour(ramp->first);
    const auto to = parseOneColour(ramp->second);
    if (!from || !to)
        return std::nullopt;
    return std::make_pair(*from, *to);
}

QString ProgramFile::lengthText(const StageLength &length)
{
    switch (length.kind) {
    case StageLength::Kind::Rest:
        return QStringLiteral("rest");
    case StageLength::Kind::Share:
        return numberText(length.percent) + QLatin1Char('%');
    case StageLength::Kind::Time:
        break;
    }
    // 5400 s writes "1h30m", 3605 s "1h5s", and 0 s "0s", since a length is never written empty.
    const int hours = length.seconds / 3600;
    const int minutes = length.seconds / 60 % 60;
    const int seconds = length.seconds % 60;
    QString text;
    if (hours)
        text += QString::number(hours) + QLatin1Char('h');
    if (minutes)
        text += QString::number(minutes) + QLatin1Char('m');
    if (seconds || text.isEmpty())
        text += QString::number(seconds) + QLatin1Char('s');
    return text;
}

QString ProgramFile::beatText(float from, float to)
{
    // A beat with no ramp is written as one value, as parseBeat reads it back.
    if (from == to)
        return numberText(from);
    return numberText(from) + QLatin1String(" to ") + numberText(to);
}

QString ProgramFile::oneColourText(const Colour &colour)
{
    // A colour equal to a named one is written by name.
    for (const NamedColour &named : namedColours) {
        if (named.colour == colour)
            return QLatin1String(named.name);
    }
    // Each component is scaled to a byte, rounded, clamped to 0..255 and written as two hex
    // digits.
    const auto byte = [](float component) {
        return QStringLiteral("%1").arg(qBound(0, int(std::lround(component * 255)), 255), 2, 16,
                                        QLatin1Char('0'));
    };
    return QLatin1Char('#') + byte(colour.red) + byte(colour.green) + byte(colour.blue);
}

QString ProgramFile::colourText(const Colour &from, const Colour &to)
{
    if (from == to)
        return oneColourText(from);
    return oneColourText(from) + QLatin1String(" to ") + oneColourText(to);
}

QString ProgramFile::elided(const QString &text, int longest)
{
    // Text longer than `longest` keeps its first `longest` characters and gains an ellipsis.
    if (text.size() <= longest)
        return text;
    return text.left(longest) + QChar(0x2026);
}

QStringList ProgramFile::colourNames()
{
    QStringList names;
    for (const NamedColour &named : namedColours)
        names.append(QLatin1String(named.name));
    return names;
}

ProgramFile::Reading ProgramFile::read(const QString &path)
{
    Reading reading;
    // A missing file gets a sentence of its own; other failures name the system's reason.
    const auto cannotRead = [&](int error) {
        return failed(
            reading,
            error == ENOENT
                ? tr("%1: there is no such file").arg(path)
                : tr("%1: the file cannot be read: %2").arg(path, qt_error_string(error)));
    };
    const auto tooLarge = [&] {
        return failed(reading,
                      tr("%1: the file is larger than 1 MiB; a program file is a few "
                         "lines of text")
                          .arg(path));
    };
    // A pipe with no writer would hold the open, and a device the read, for good.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return cannotRead(errno);
    QFile file;
    // The QFile owns the descriptor and closes it on every return below.
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status = {};
    // fstat on the descriptor checks the very file opened, not whatever the path names by now.
    if (::fstat(descriptor, &status) != 0)
        return cannotRead(errno);
    if (!S_ISREG(status.st_mode))
        return failed(reading,
                      tr("%1: the file cannot be read: %2")
                          .arg(path,
                               tr("it is a folder, a pipe or a device, not a "
                                  "regular file")));
    if (status.st_size > largestFileBytes)
        return tooLarge();
    // A file can grow between the size and the read.
    reading.data = file.read(largestFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failed(reading, tr("%1: the file cannot be read: %2").arg(path, file.errorString()));
    if (reading.data.size() > largestFileBytes)
        return tooLarge();
    // parse builds a fresh Reading, so the bytes are put back in it for the caller, even when
    // parsing failed.
    const QByteArray data = reading.data;
    reading = parse(data, path);
    reading.data = data;
    return reading;
}

ProgramFile::Reading ProgramFile::parse(const QByteArray &data, const QString &fileName)
{
    Reading reading;
    const auto atLine = [&](int line, const QString &reason) {
        return tr("%1: line %2: %3").arg(fileName).arg(line).arg(reason);
    };
    const auto atKey = [&](int stage, const QString &key, int line, const QString &reason) {
        return tr("%1: Stage %2, %3 (line %4): %5")
            .arg(fileName)
            .arg(stage)
            .arg(key)
            .arg(line)
            .arg(reason);
    };

    // The checks run from the coarsest to the finest: size, zero byte, UTF-8, key-file syntax,
    // then the program and each stage.
    if (data.size() > largestFileBytes)
        return failed(reading,
                      tr("%1: the file is larger than 1 MiB; a program file is a few "
                         "lines of text")
                          .arg(fileName));
    const int zeroByte = data.indexOf('\0');
    if (zeroByte >= 0)
        return failed(reading,
                      atLine(int(data.left(zeroByte).count('\n')) + 1,
                             tr("this is not a text file (it holds a zero byte)")));
    if (const int line = firstLineNotUtf8(data))
        return failed(reading, atLine(line, tr("the text is not UTF-8")));

    int errorLine = 0;
    QString error;
    // The document stays in the reading, so write can later keep its comments and spellings.
    if (!reading.document.parse(data, &errorLine, &error))
        return failed(reading, atLine(errorLine, error));
    const KeyFile &document = reading.document;

    if (!document.hasGroup(programGroup))
        return failed(reading, tr("%1: there is no [Velmora Program] group").arg(fileName));
    ProgramDefinition program;
    program.name = document.value(programGroup, nameKey);
    // A name of only whitespace counts as none, and is reported at the group's header.
    if (program.name.trimmed().isEmpty())
        return failed(
            reading, atLine(document.groupLine(programGroup), tr("[Velmora Program] has no Name")));
    program.description = document.value(programGroup, descriptionKey);
    for (const QString &locale : document.locales(programGroup, nameKey))
        program.localizedNames.insert(locale, document.value(programGroup, nameKey, locale));
    for (const QString &locale : document.locales(programGroup, descriptionKey))
        program.localizedDescriptions.insert(locale,
                                             document.value(programGroup, descriptionKey, locale));
    // Tone is optional; without it program.tone stays empty, and its value is matched trimmed and
    // in lower case.
    if (document.hasKey(programGroup, toneKey)) {
        const QString toneValue = document.value(programGroup, toneKey);
        program.tone = ToneKinds::fromName(toneValue.trimmed().toLower());
        if (!program.tone) {
            QStringList names;
            for (ToneKind kind : ToneKinds::all())
                names << ToneKinds::name(kind);
            return failed(reading,
                          atLine(document.keyLine(programGroup, toneKey),
                                 tr("\"%1\" is not a kind of tone; write one of %2")
                                     .arg(elided(toneValue), names.join(QLatin1String(", ")))));
        }
    }

    // The map orders stages by number, so a [Stage 2] written before [Stage 1] still plays second,
    // and gaps such as 1 and 3 give two stages.
    QMap<int, QString> stageGroups;
    for (const QString &group : document.groups()) {
        if (!isStageGroup(group))
            continue;
        const int number = stageNumber(group);
        // Groups such as "Stage 0" or "Stage1" reach here with number 0 and are refused.
        if (number < 1 || number > maximumStages)
            return failed(reading,
                          atLine(document.groupLine(group),
                                 tr("[%1]: stages are numbered from 1 to %2, as [Stage 1]")
                                     .arg(elided(group))
                                     .arg(maximumStages)));
        stageGroups.insert(number, group);
    }
    if (stageGroups.isEmpty())
        return failed(reading,
                      atLine(document.groupLine(programGroup),
                             tr("the program has no stages; add a [Stage 1] group")));

    int restStage = 0;
    double totalPercent = 0;
    for (auto stage = stageGroups.cbegin(); stage != stageGroups.cend(); ++stage) {
        const int number = stage.key();
        const QString &group = stage.value();
        // All three keys are required; a missing one is reported at the group's header line.
        for (const QString &key : {lengthKey, beatKey, colourKey}) {
            if (!document.hasKey(group, key))
                return failed(reading,
                              tr("%1: Stage %2 (line %3): there is no %4")
                                  .arg(fileName)
                                  .arg(number)
                                  .arg(document.groupLine(group))
                                  .arg(key));
        }
        StageDefinition definition;
        const QString lengthValue = document.value(group, lengthKey);
        const auto length = parseLength(lengthValue);
        if (!length)
            return failed(reading,
                          atKey(number, lengthKey, document.keyLine(group, lengthKey),
                                tr("\"%1\" is not a length; write a time such as 90s, 5m or "
                                   "1h30m, a share of the session such as 20%, or rest")
                                    .arg(elided(lengthValue))));
        if (length->kind == StageLength::Kind::Rest) {
            // A second rest stage is refused, naming the stage that took the rest first.
            if (restStage)
                return failed(
                    reading,
                    atKey(
                        number, lengthKey, document.keyLine(group, lengthKey),
                        tr("Stage %1 takes the rest already; only one stage may").arg(restStage)));
            restStage = number;
        }
        if (length->kind == StageLength::Kind::Share) {
            totalPercent += length->percent;
            // The small margin over 100 lets shares such as 33.33, 33.33 and 33.34 pass despite
            // float error.
            if (totalPercent > 100.0001)
                return failed(reading,
                              atKey(number, lengthKey, document.keyLine(group, lengthKey),
                                    tr("the shares of the session come to more than 100%")));
        }
        definition.length = *length;

        const QString beatValue = document.value(group, beatKey);
        const auto beat = parseBeat(beatValue);
        if (!beat)
            return failed(reading,
                          atKey(number, beatKey, document.keyLine(group, beatKey),
                                tr("\"%1\" is not a beat from 0.5 to 40 Hz; write one "
                                   "such as 8, or a ramp such as 18 to 8")
                                    .arg(elided(beatValue))));
        definition.beatFrom = beat->first;
        definition.beatTo = beat->second;

        const QString colourValue = document.value(group, colourKey);
        const auto colour = parseColour(colourValue);
        if (!colour)
            return failed(
                reading,
                atKey(number, colourKey, document.keyLine(group, colourKey),
                      tr("\"%1\" is not a colour; write one of %2 or #rrggbb, or a "
                         "ramp such as yellow to blue")
                          .arg(elided(colourValue), colourNames().join(QLatin1String(", ")))));
        definition.colourFrom = colour->first;
        definition.colourTo = colour->second;
        program.stages.append(definition);
    }
    reading.program = program;
    return reading;
}

// The document comes by value from the file read, so comments and keys of its own are kept; the
// result is a new file's bytes.
QByteArray ProgramFile::write(const ProgramDefinition &program, KeyFile document)
{
    document.setValue(programGroup, nameKey, program.name);
    // The description key goes only when there is no description in any language.
    if (program.description.isEmpty() && program.localizedDescriptions.isEmpty())
        document.removeKey(programGroup, descriptionKey);
    else
        document.setValue(programGroup, descriptionKey, program.description);
    for (auto name = program.localizedNames.cbegin(); name != program.localizedNames.cend(); ++name)
        document.setValue(programGroup, nameKey, name.value(), name.key());
    for (auto text = program.localizedDescriptions.cbegin();
         text != program.localizedDescriptions.cend(); ++text)
        document.setValue(programGroup, descriptionKey, text.value(), text.key());
    // A tone written in another case but naming the same kind keeps its spelling.
    const bool sameTone = document.hasKey(programGroup, toneKey) &&
        ToneKinds::fromName(document.value(programGroup, toneKey).trimmed().toLower()) ==
            program.tone;
    if (!program.tone)
        document.removeKey(programGroup, toneKey);
    else if (!sameTone)
        document.setValue(programGroup, toneKey, ToneKinds::name(*program.tone));

    // The stages go to the file's stage groups in their order, under the numbers they have there;
    // stages added follow the last, and the groups of stages removed go. Only stages that would
    // be numbered past the last a file may have are numbered afresh.
    QList<int> numbers;
    // The numbers the file's stage groups already have, sorted, are the ones the stages take in
    // turn.
    for (const QString &group : document.groups()) {
        if (const int number = stageNumber(group))
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    const qsizetype kept = qMin(numbers.size(), program.stages.size());
    const int lastKept = kept > 0 ? numbers[kept - 1] : 0;
    // With stages 1, 2 and 5 in the file and four stages to write, kept is 3 and lastKept 5, so
    // the fourth stage goes to Stage 6; only when that would pass the most a file may have are the
    // stages numbered 1, 2, 3 afresh.
    if (lastKept + program.stages.size() - kept > maximumStages) {
        numbers.clear();
        for (int number = 1; number <= maximumStages; ++number)
            numbers.append(number);
    }
    for (const QString &group : document.groups()) {
        const int number = stageNumber(group);
        // A group whose number comes at or past the count of stages goes: with numbers [1, 2, 5]
        // and two stages, [Stage 5] is removed.
        if (number && numbers.indexOf(number) >= program.stages.size())
            document.removeGroup(group);
    }
    for (int i = 0; i < program.stages.size(); ++i) {
        const StageDefinition &stage = program.stages[i];
        const QString group =
            stageGroup(i < numbers.size() ? numbers[i] : lastKept + int(i - kept) + 1);
        const QString length = document.value(group, lengthKey);
        // Parsed meanings are compared, not text; a group not yet in the file reads empty, fails
        // to parse and so has every key set.
        if (!(parseLength(length) == stage.length))
            document.setValue(group, lengthKey, lengthText(stage.length));
        if (parseBeat(document.value(group, beatKey)) !=
            std::make_pair(stage.beatFrom, stage.beatTo))
            document.setValue(group, beatKey, beatText(stage.beatFrom, stage.beatTo));
        if (parseColour(document.value(group, colourKey)) !=
            std::make_pair(stage.colourFrom, stage.colourTo))
            document.setValue(group, colourKey, colourText(stage.colourFrom, stage.colourTo));
    }
    return document.toData();
}

ProgramDefinition ProgramFile::copyOf(const Program &program, int sessionSeconds)
{
    // A built-in program becomes three stages: a ramp from its start to its plateau, a rest stage
    // holding the plateau, and a ramp to its end, with ramp lengths from the timeline for this
    // session length.
    const Timeline::StageLengths lengths = Timeline::stageLengthsFor(sessionSeconds);
    ProgramDefinition copy;
    copy.name = QString::fromLatin1(program.name);
    copy.description = QString::fromLatin1(program.description).trimmed();
    const auto ramp = StageLength {StageLength::Kind::Time, lengths.rampLength, 0};
    const auto plateau = StageLength {StageLength::Kind::Rest, 0, 0};
    copy.stages = {
        {ramp, float(program.startFrequency), float(program.plateauFrequency), program.startColour,
         program.plateauColour},
        {plateau, float(program.plateauFrequency), float(program.plateauFrequency),
         program.plateauColour, program.plateauColour},
        {ramp, float(program.plateauFrequency), float(program.endFrequency), program.plateauColour,
         program.endColour},
    };
    return copy;
}

std::optional<StagePlan> StagePlanner::plan(const ProgramDefinition &program, int sessionSeconds)
{
    // No stages or no time gives no plan.
    if (program.stages.isEmpty() || sessionSeconds <= 0)
        return std::nullopt;
    // What each stage asks for at this length, in seconds.
    QList<double> asked;
    double total = 0;
    int rest = -1;
    for (int i = 0; i < program.stages.size(); ++i) {
        const StageLength &length = program.stages[i].length;
        double seconds = 0;
        // Time stages ask their seconds, shares their part of the session; the rest stage asks
        // nothing until the rest is known.
        if (length.kind == StageLength::Kind::Time)
            seconds = length.seconds;
        else if (length.kind == StageLength::Kind::Share)
            seconds = length.percent / 100 * sessionSeconds;
        else
            rest = i;
        asked.append(seconds);
        total += seconds;
    }
    // Fixed times and shares together longer than the session refuse it, within a millionth of a
    // second.
    if (total > sessionSeconds + 1e-6)
        return std::nullopt;
    // The rest stage takes what is left; with none, every stage is scaled to fill the session: 60
    // s and 120 s in 360 s become 120 s and 240 s.
    if (rest >= 0)
        asked[rest] = sessionSeconds - total;
    else if (total > 0)
        for (double &seconds : asked)
            seconds *= sessionSeconds / total;

    // Each stage ends on the whole second nearest its exact end, so that the lengths add up to
    // the session's and no stage drifts by more than a second.
    StagePlan plan;
    double exactEnd = 0;
    int end = 0;
    for (int i = 0; i < program.stages.size(); ++i) {
        exactEnd += asked[i];
        // The last stage ends on the session's end exactly: three equal stages in 100 s end at 33,
        // 67 and 100, lasting 33, 34 and 33 s.
        const int stageEnd =
            i + 1 == program.stages.size() ? sessionSeconds : int(std::lround(exactEnd));
        const StageDefinition &stage = program.stages[i];
        // A stage that rounds to no time is left out of the plan, and qMax keeps the end from
        // going back.
        if (stageEnd > end)
            plan.append(
                {stageEnd - end, stage.beatFrom, stage.beatTo, stage.colourFrom, stage.colourTo});
        end = qMax(end, stageEnd);
    }
    return plan;
}

int StagePlanner::shortestMinutes(const ProgramDefinition &program)
{
    // Fixed times and shares are summed separately to find the shortest length L at which fixed +
    // percent/100 × L fits in L.
    double fixed = 0;
    double percent = 0;
    for (const StageDefinition &stage : program.stages) {
        if (stage.length.kind == StageLength::Kind::Time)
            fixed += stage.length.seconds;
        else if (stage.length.kind == StageLength::Kind::Share)
            percent += stage.length.percent;
    }
    // With no fixed time, any length fits: 0.
    if (fixed == 0)
        return 0;
    // Shares of 100% or more leave no time for fixed stages: -1.
    if (percent >= 100)
        return -1;
    // fixed + percent/100 · L ≤ L
    return int(std::ceil(fixed / (1 - percent / 100) / 60 - 1e-9));
}

QString StagePlanner::tooShortMessage(const ProgramDefinition &program)
{
    // A minute count of -1 means no length fits.
    const int minutes = shortestMinutes(program);
    if (minutes < 0)
        return QCoreApplication::translate(
            "StagePlanner",
            "This program's shares of the session leave no time for its fixed "
            "stages.");
    return QCoreApplication::translate("StagePlanner", "This program needs at least %1.")
        .arg(minutesText(minutes));
}

QString StagePlanner::minutesText(int minutes)
{
    // 45 writes "45 min", 120 "2 h" and 90 "1 h 30 min".
    if (minutes < 60)
        return QCoreApplication::translate("StagePlanner", "%1 min").arg(minutes);
    if (minutes % 60 == 0)
        return QCoreApplication::translate("StagePlanner", "%1 h").arg(minutes / 60);
    return QCoreApplication::translate("StagePlanner", "%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60);
}
