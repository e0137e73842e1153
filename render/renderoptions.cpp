/*
 * Turns the render tool's argument list into a Request, or into a help, list or error action, and
 * builds the texts the tool prints. parse walks the arguments once and hands each value to a
 * single-purpose reader here (programNumber, sessionSeconds, ambientChoice, ToneKinds::fromName,
 * outputFormatFor). It then checks the combinations: exactly one program source and exactly one
 * output. The first problem returns at once through failed(), so later arguments are never
 * examined. The extension table serves both outputFormatFor and formatName, and the sound and tone
 * tables feed both the error messages and the help text, so spellings and their descriptions come
 * from one place.
 */
#include "render/renderoptions.h"

#include "session/programcatalogue.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The longest accepted length in minutes: 12 * 60 + 55 = 775, the 12h55m named in lengthsAccepted.
const int longestMinutes = 12 * 60 + 55;
// Appended to every --duration error, so it has to describe the same rule that secondsForMinutes
// enforces.
const char lengthsAccepted[] =
    "5m to 12h55m in 5-minute steps with 5 to 55 minutes past the hour, as the window offers "
    "(1h30m, 90m, 1:30, 5m)";
// The suffixes listed here are the five in the extensions table below, plus the standard-output
// case.
const char formatsAccepted[] = ".wav, .flac, .ogg, .opus, .mp3, or - for WAV on standard output";

// One row of the output-format table: the suffix, matched without regard to case, the format it
// selects, and the display name that formatName returns.
struct Extension
{
    const char *suffix;
    RenderOptions::OutputFormat format;
    const char *name;
};

// Searched in order by both outputFormatFor and formatName; each suffix and each format appears
// once, so the first match is the only one.
const Extension extensions[] = {
    {"wav", RenderOptions::OutputFormat::Wav, "WAV"},
    {"flac", RenderOptions::OutputFormat::Flac, "FLAC"},
    {"ogg", RenderOptions::OutputFormat::Ogg, "Ogg Vorbis"},
    {"opus", RenderOptions::OutputFormat::Opus, "Ogg Opus"},
    {"mp3", RenderOptions::OutputFormat::Mp3, "MP3"},
};

// Collects every ambient sound's name in the order AmbientSounds::all yields them; the error
// messages and the help synopsis both use this order.
QStringList ambientNames()
{
    QStringList names;
    for (AmbientSound sound : AmbientSounds::all())
        names.append(AmbientSounds::name(sound));
    return names;
}

// "pink, water, rain, lullaby, brown, white or none"
QString ambientsAccepted()
{
    QStringList names = ambientNames();
    // The last name is split off so it can be joined with "or": names a, b, c give "a, b or c".
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

// Tone names in ToneKinds::all order, for the --tone messages and the synopsis.
QStringList toneNames()
{
    QStringList names;
    for (ToneKind kind : ToneKinds::all())
        names.append(ToneKinds::name(kind));
    return names;
}

// "binaural, isochronic or monaural"
QString tonesAccepted()
{
    QStringList names = toneNames();
    // Same joining as ambientsAccepted: the last name is preceded by "or", the others by commas.
    const QString last = names.takeLast();
    return names.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

// The window's boxes: hours 0..12, and minutes 5..55 past each hour.
std::optional<int> secondsForMinutes(int minutes)
{
    // The remainder past the hour rejects whole hours and odd minutes: 60 leaves 0 and is refused,
    // 65 (1h05m) leaves 5 and gives 3900 seconds, 32 leaves 32 and fails the multiple-of-5 test,
    // and 780 (13h) is over 775.
    const int pastHour = minutes % 60;
    if (minutes < 5 || minutes > longestMinutes || pastHour == 0 || pastHour % 5 != 0)
        return std::nullopt;
    return 60 * minutes;
}

// Builds an Error command line that carries only the message; its request keeps its default
// values.
RenderOptions::CommandLine failed(const QString &message)
{
    RenderOptions::CommandLine line;
    line.action = RenderOptions::CommandLine::Action::Error;
    line.error = message;
    return line;
}

} // namespace

std::optional<int> RenderOptions::programNumber(const QString &text)
{
    bool isNumber = false;
    // Text that reads as an integer after trimming is treated only as a number and never compared
    // with names, so "12" is refused when the catalogue lacks program 12.
    const int number = text.trimmed().toInt(&isNumber);
    if (isNumber)
        return ProgramCatalogue::contains(number) ? std::optional<int>(number) : std::nullopt;
    // Otherwise the whitespace-simplified text is compared without regard to case against each
    // catalogue name from 1 to count, so "  deep   sleep " matches "Deep Sleep".
    for (int n = 1; n <= ProgramCatalogue::count; ++n) {
        const QString name = QString::fromLatin1(ProgramCatalogue::program(n).name);
        if (name.compare(text.simplified(), Qt::CaseInsensitive) == 0)
            return n;
    }
    return std::nullopt;
}

std::optional<int> RenderOptions::sessionSeconds(const QString &text)
{
    static const QRegularExpression hoursMinutes(
        QStringLiteral("^(?:(\\d{1,2})h)?(?:(\\d{1,3})m)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // The colon form needs exactly two minute digits, so "1:5" fails here and also fails
    // hoursMinutes, because it has no h or m.
    static const QRegularExpression colon(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));

    // The colon form is tried first: "1:30" gives 60 * 1 + 30 = 90 minutes, which is 5400 seconds.
    QRegularExpressionMatch match = colon.match(text);
    if (match.hasMatch()) {
        const int minutes = match.captured(2).toInt();
        // The minutes after a colon are past the hour, so "1:75" is refused rather than read as
        // 2h15m.
        if (minutes >= 60)
            return std::nullopt;
        return secondsForMinutes(60 * match.captured(1).toInt() + minutes);
    }
    match = hoursMinutes.match(text);
    // Both groups of hoursMinutes are optional, so the empty string matches it and has to be
    // refused here; a bare number such as "90" has no h or m and fails the match.
    if (!match.hasMatch() || text.isEmpty())
        return std::nullopt;
    const bool hasHours = !match.captured(1).isEmpty();
    // A missing group captures an empty string, and toInt reads that as 0. So "2h" becomes 120
    // minutes, which secondsForMinutes then refuses as a whole hour.
    const int minutes = match.captured(2).toInt();
    // After hours the minutes are the ones past the hour; alone they may run past 60.
    if (hasHours && minutes >= 60)
        return std::nullopt;
    // Bare minutes may run past an hour: "90m" gives 90 minutes, which is 5400 seconds; "2h5m"
    // gives 125 minutes, which is 7500 seconds.
    return secondsForMinutes(60 * match.captured(1).toInt() + minutes);
}

AmbientChoice RenderOptions::ambientChoice(const QString &text)
{
    return AmbientChoice::fromName(text);
}

std::optional<RenderOptions::OutputFormat> RenderOptions::outputFormatFor(const QString &path)
{
    // "-" is handled before the suffix search, since it has no extension.
    if (path == QLatin1String("-"))
        return OutputFormat::Wav;
    // The last dot has to come after the last slash and cannot start the final component.
    // "out/.wav" (dot one past the slash), "a.b/out" (dot before the slash), ".wav" (dot 0, slash
    // -1) and a name with no dot (dot -1) are all refused.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash + 1)
        return std::nullopt;
    // Only the text after the last dot counts, so "night.tar.flac" is FLAC.
    const QString suffix = path.mid(dot + 1);
    for (const Extension &extension : extensions) {
        if (suffix.compare(QLatin1String(extension.suffix), Qt::CaseInsensitive) == 0)
            return extension.format;
    }
    return std::nullopt;
}

const char *RenderOptions::formatName(OutputFormat format)
{
    for (const Extension &extension : extensions) {
        if (extension.format == format)
            return extension.name;
    }
    // A format missing from the table gets an empty name.
    return "";
}

QString RenderOptions::colourName(const Colour &colour)
{
    // A null name from the catalogue means the colour is not one of its named colours.
    if (const char *name = ProgramCatalogue::colourName(colour))
        return QLatin1String(name);
    // Each component is clamped to 0..1, scaled by 255 and rounded: 0.5 gives qRound(127.5) = 128,
    // written as "80"; 1.2 is clamped to 255, "ff".
    const auto byte = [](float component) { return qRound(qBound(0.0f, component, 1.0f) * 255); };
    return QStringLiteral("#%1%2%3")
        .arg(byte(colour.red), 2, 16, QLatin1Char('0'))
        .arg(byte(colour.green), 2, 16, QLatin1Char('0'))
        .arg(byte(colour.blue), 2, 16, QLatin1Char('0'));
}

QString RenderOptions::clockText(qint64 seconds)
{
    // Hours are neither padded nor capped, while minutes and seconds have two digits: 303 seconds
    // gives "0:05:03" and 45000 gives "12:30:00".
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString RenderOptions::printable(const QString &text)
{
    QString shown;
    // Reserving the input length covers text with no control characters; each escape makes the
    // result longer.
    shown.reserve(text.size());
    for (const QChar c : text) {
        // Only characters of the Other_Control category are rewritten; every other character is
        // copied unchanged, and a control without a short escape becomes \x followed by at least
        // two hex digits.
        if (c.category() != QChar::Other_Control)
            shown += c;
        else if (c == QLatin1Char('\n'))
            shown += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            shown += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            shown += QLatin1String("\\t");
        else if (c.unicode() == 0x1b)
            shown += QLatin1String("\\e");
        else
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
    return shown;
}

RenderOptions::CommandLine RenderOptions::parse(const QStringList &arguments)
{
    CommandLine line;
    line.action = CommandLine::Action::Render;
    Request &request = line.request;
    QString programText;
    QStringList outputs;
    // Index of the last positional argument, returned so the caller can find that argument again;
    // it stays -1 until one is seen.
    int outputArgument = -1;

    for (int i = 0; i < arguments.size(); ++i) {
        QString option = arguments.at(i);
        QString value;
        bool hasValue = false;
        const int equals = option.indexOf(QLatin1Char('='));
        // Only arguments that start with -- are split at their first "=": "--duration=1h5m" gives
        // option "--duration" and value "1h5m", while "-q=x" stays whole and is later reported as
        // an unknown option.
        if (option.startsWith(QLatin1String("--")) && equals > 0) {
            value = option.mid(equals + 1);
            option = option.left(equals);
            hasValue = true;
        }
        // Uses the attached value if there is one, and otherwise consumes the next argument
        // whatever it looks like, so "--program --list" takes "--list" as the program text. It
        // fails only when the option is the last argument and has no "=" value.
        const auto takeValue = [&]() {
            if (!hasValue && i + 1 < arguments.size()) {
                value = arguments.at(++i);
                hasValue = true;
            }
            return hasValue;
        };

        // --help and --list end parsing where they stand, so an error in an earlier argument still
        // wins over them, and nothing after them is checked.
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (option == QLatin1String("--list")) {
            line.action = CommandLine::Action::List;
            return line;
        }
        // A repeated option overwrites the earlier one, so the last --program, --duration,
        // --ambient or --tone given is the one used.
        if (option == QLatin1String("--program")) {
            if (!takeValue())
                return failed(QStringLiteral("--program needs a name or a number 1 to 11"));
            programText = value;
        } else if (option == QLatin1String("--program-file")) {
            if (!takeValue())
                return failed(QStringLiteral("--program-file needs a program file (.velmora)"));
            request.programFile = value;
        } else if (option == QLatin1String("--duration")) {
            if (!takeValue())
                return failed(QStringLiteral("--duration needs a length: %1").arg(lengthsAccepted));
            const std::optional<int> seconds = sessionSeconds(value);
            if (!seconds)
                return failed(QStringLiteral("length \"%1\" is not allowed: %2")
                                  .arg(value, QLatin1String(lengthsAccepted)));
            request.seconds = *seconds;
        } else if (option == QLatin1String("--ambient")) {
            // An empty value, as from "--ambient=", is refused along with a missing one.
            if (!takeValue() || value.isEmpty())
                return failed(QStringLiteral("--ambient needs one of %1, or a sound file")
                                  .arg(ambientsAccepted()));
            request.ambient = ambientChoice(value);
        } else if (option == QLatin1String("--tone")) {
            if (!takeValue())
                return failed(QStringLiteral("--tone needs one of %1").arg(tonesAccepted()));
            const std::optional<ToneKind> kind = ToneKinds::fromName(value);
            if (!kind)
                return failed(QStringLiteral("unknown kind of tone \"%1\": use %2")
                                  .arg(value, tonesAccepted()));
            request.tone = *kind;
            // Marks that the kind came from the command line and not from the Request's Binaural
            // default.
            request.toneGiven = true;
        } else if (option == QLatin1String("--no-secondary-tone") && !hasValue) {
            request.secondaryTone = false;
        } else if ((option == QLatin1String("--quiet") || option == QLatin1String("-q")) &&
                   !hasValue) {
            request.quiet = true;
        } else if (option == QLatin1String("--force") && !hasValue) {
            request.force = true;
        } else if (option.startsWith(QLatin1Char('-')) && option != QLatin1String("-")) {
            return failed(QStringLiteral("unknown option \"%1\": see velmora-render --help")
                              .arg(arguments.at(i)));
        } else {
            // Every positional argument is collected so that a count other than one can be
            // reported after the loop; outputArgument ends at the last of them.
            outputs << option;
            outputArgument = i;
        }
    }

    // The two program sources exclude each other, and one of them has to be given.
    if (!programText.isNull() && !request.programFile.isNull())
        return failed(QStringLiteral("--program and --program-file name one program between them: "
                                     "give one of the two"));
    if (programText.isNull() && request.programFile.isNull())
        return failed(QStringLiteral("no program: give --program with a name or number from "
                                     "--list, or --program-file"));
    // A name that is not a built-in program's is looked for among the user's when the folder is
    // read; a number is always a built-in one.
    if (!programText.isNull()) {
        bool isNumber = false;
        // The number test is repeated apart from programNumber. A number outside the catalogue is
        // an error now, while an unmatched name is left in userProgram, with programNumber kept at
        // 0, for userSession to look up.
        programText.trimmed().toInt(&isNumber);
        const std::optional<int> number = programNumber(programText);
        if (number)
            request.programNumber = *number;
        else if (isNumber)
            return failed(QStringLiteral("unknown program \"%1\": give a name or a number 1 to %2 "
                                         "from velmora-render --list")
                              .arg(programText)
                              .arg(ProgramCatalogue::count));
        else
            request.userProgram = programText.simplified();
    }

    // No output and several outputs get different messages; "a.wav b.wav" reports "not 2".
    if (outputs.size() != 1)
        return failed(outputs.isEmpty()
                          ? QStringLiteral("no output file: end with a file name ending in %1")
                                .arg(formatsAccepted)
                          : QStringLiteral("one output file only, not %1").arg(outputs.size()));
    request.output = outputs.first();
    // Encoded with the local file-name encoding; outputArgument lets the caller reach the argument
    // the name came from.
    request.outputName = QFile::encodeName(request.output);
    line.outputArgument = outputArgument;
    // The format is checked last, so an unknown extension is reported only once the program and
    // the output count have passed.
    const std::optional<OutputFormat> format = outputFormatFor(request.output);
    if (!format)
        return failed(QStringLiteral("unknown output format \"%1\": end the name with %2")
                          .arg(request.output, QLatin1String(formatsAccepted)));
    request.format = *format;
    return line;
}

QString RenderOptions::programList(const QList<UserProgram> &userPrograms)
{
    QString list;
    // Built-in rows right-align the number in two columns, and the negative widths -30 and -20
    // left-align the name and the frequencies in fixed columns.
    for (int n = 1; n <= ProgramCatalogue::count; ++n) {
        const Program &program = ProgramCatalogue::program(n);
        const QString frequencies = QStringLiteral("%1 -> %2 -> %3 Hz")
                                        .arg(program.startFrequency)
                                        .arg(program.plateauFrequency)
                                        .arg(program.endFrequency);
        const QString colours =
            QStringLiteral("%1 -> %2 -> %3")
                .arg(colourName(program.startColour), colourName(program.plateauColour),
                     colourName(program.endColour));
        list += QStringLiteral("%1  %2  %3  %4\n")
                    .arg(n, 2)
                    .arg(QLatin1String(program.name), -30)
                    .arg(frequencies, -20)
                    .arg(colours);
    }
    // User rows put four spaces where a number would go, and show the file path when the program
    // loaded or its error otherwise; both pass through printable, since they come from files.
    for (const UserProgram &user : userPrograms) {
        const QString detail = user.program ? user.path : user.error;
        list +=
            QStringLiteral("    %1  %2\n").arg(printable(user.name()), -30).arg(printable(detail));
    }
    return list;
}

RenderOptions::UserSession RenderOptions::userSession(const Request &request,
                                                      const ProgramLibrary &library)
{
    UserSession session;
    std::optional<ProgramDefinition> program;
    // A given programFile takes precedence; otherwise userProgram is looked up by name in the
    // library. Each failure leaves its message in error.
    if (!request.programFile.isNull()) {
        const ProgramFile::Reading reading = ProgramFile::read(request.programFile);
        program = reading.program;
        session.error = reading.error;
    } else if (const UserProgram *found = library.findByName(request.userProgram)) {
        program = found->program;
    } else {
        session.error = QStringLiteral("unknown program \"%1\": give a name or a number 1 to %2 "
                                       "from velmora-render --list")
                            .arg(request.userProgram)
                            .arg(ProgramCatalogue::count);
    }
    // Without a program the session is returned with only the error set above.
    if (!program)
        return session;
    // Name and tone are filled in before planning, so they are present even when planning fails.
    session.name = program->name;
    session.tone = program->tone;
    // The planner fits the program to the requested seconds. With no plan, the error is the
    // program's name followed by StagePlanner::tooShortMessage, and stages stay at their default.
    const std::optional<StagePlan> stages = StagePlanner::plan(*program, request.seconds);
    if (!stages) {
        session.error =
            QStringLiteral("%1: %2").arg(program->name, StagePlanner::tooShortMessage(*program));
        return session;
    }
    session.stages = *stages;
    return session;
}

QString RenderOptions::ambientChoices()
{
    // Pipe-separated, for the synopsis's --ambient choices.
    return ambientNames().join(QLatin1Char('|'));
}

QString RenderOptions::toneChoices()
{
    return toneNames().join(QLatin1Char('|'));
}

QString RenderOptions::ambientFiles()
{
    QStringList files;
    for (AmbientSound sound : AmbientSounds::all()) {
        const QString file = AmbientSounds::fileName(sound);
        // Sounds whose fileName is empty are skipped, so the FILES list names only sounds that
        // have a file.
        if (!file.isEmpty())
            files.append(file);
    }
    return files.join(QLatin1Char(','));
}

QString RenderOptions::helpText()
{
    // One multi-argument arg call fills %1 with the ambient names, %2 with the ambient files and
    // %3 with the tone names; %1 appears twice and both occurrences are replaced.
    return QStringLiteral(R"(NAME
    velmora-render - render a whole Velmora session to an audio file

SYNOPSIS
    velmora-render --program NAME|NUMBER | --program-file FILE [--duration LENGTH]
                   [--ambient %1|FILE]
                   [--tone %3]
                   [--no-secondary-tone] [--quiet] [--force] OUTPUT
    velmora-render --list
    velmora-render --help

DESCRIPTION
    Writes the session that the Velmora window plays, from its first sample to the moment it
    stops by itself: the beat tone rebuilt every 15 seconds with the beat of that moment,
    the secondary tone, and the ambient sound looped under it at the player's level. No window
    and no sound server are needed, and it runs many times faster than real time.

OPTIONS
    --program NAME|NUMBER
        The program, by its name in any case ("deep sleep") or its number 1 to 11 in the
        window's order; a name that no built-in program has is looked for among the user's
        programs (~/.local/share/velmora/programs). --list shows them all.
    --program-file FILE
        A program file of the user's own (.velmora; see velmora-program(5)), read where it is.
        When its fixed times and shares need more than --duration, nothing is rendered.
    --duration LENGTH
        The session's length, one the window offers: 5 minutes to 12 hours 55 minutes in
        5-minute steps, with 5 to 55 minutes past the hour. Written 1h30m, 90m, 1:30 (hours and
        minutes) or 5m. Default 5m.
    --ambient %1|FILE
        The ambient sound under the tone. Default pink, as in the window. Any other value is
        a sound file of your own (WAV, FLAC, Ogg, Opus, MP3...; write ./pink for a file named
        like a sound above): it is measured first, brought to the level of the other sounds,
        mixed to stereo at 44.1 kHz and looped with its end crossfading into its start, as
        the window's "Your Own Sound..." plays it. A file that cannot play ends the render
        with a message and exit status 2.
    --tone %3
        How the beat reaches the ear: binaural (the default) plays the carrier in the left ear
        and carrier plus beat in the right, for headphones; isochronic pulses one carrier in
        both ears at the beat, and monaural mixes both frequencies in both ears, for speakers.
        The window's Sound menu offers the same.
    --no-secondary-tone
        Leave out the soft 528 Hz tone, which the window plays by default.
    --quiet, -q
        Print nothing but errors.
    --force
        Replace an existing OUTPUT file or link (the link itself, not what it points to).
    --list
        The eleven programs with their start -> plateau -> end beat and colours, then the
        user's programs with their files, and the error of each file that cannot be played.
    --help, -h
        This text.

OUTPUT
    The format follows the extension: .wav (16-bit PCM; RF64 past 4 GiB), .flac (16-bit),
    .ogg (Vorbis), .opus (Opus, which takes 48 kHz only, so the sound is converted to it),
    .mp3. All are stereo, 44.1 kHz but for Opus. "-" writes WAV to standard output, unless
    that is a terminal.
    An existing file or link named OUTPUT is kept, and nothing is rendered, unless --force is
    given. The name is taken byte for byte, in any encoding.
    The file has no name until it is complete, so nothing of it is left if the render ends
    early. On a file system that cannot hold a file without a name, it is written under a
    hidden name, .velmora-XXXXXX, in the same folder, which an error or a signal removes (only
    SIGKILL or a crash can leave it). A failed write, flush or close in any format, such as a
    full disk, is an error, and no file is left.

    On a terminal, a progress bar on standard error shows the share done, the session time
    rendered and an estimate of the time left. At the end one line tells what was written.

FILES
    Resources/{%2} beside the executable: the ambient sounds,
    the same ones the installed velmora plays.
    $XDG_DATA_HOME/velmora/programs/*.velmora (~/.local/share/velmora/programs): the user's
    programs, the ones the window's Programs menu shows.

EXIT STATUS
    0 when the file is complete, 2 on any error (after a one-line message on standard error).
    SIGINT (Ctrl-C), SIGTERM, SIGHUP (a closed terminal), SIGQUIT and any other signal that
    ends a process remove the partial file, say so, and end velmora-render by that same
    signal, so that its shell sees it (130 for Ctrl-C) and a loop of renders stops.

EXAMPLES
    velmora-render --program "Deep Sleep" --duration 7h55m night.flac
    velmora-render --program 6 --duration 25m --ambient water --no-secondary-tone wake.mp3
    velmora-render --program-file wind-down.velmora --duration 1h5m night.ogg
)")
        .arg(ambientChoices(), ambientFiles(), toneChoices());
}
