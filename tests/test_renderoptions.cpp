/*
 * Tests velmora-render's option parsing and its output helpers, mostly as Qt Test pairs: each
 * _data slot fills a table of rows, and its partner fetches one row at a time and compares what
 * RenderOptions, Progress or Mix returns with that row. A few tests stand alone: the program list,
 * the sessions built from a folder of the user's programs, and long saturating mixes. The
 * user-program tests share UserFolder, which writes two program files into a temporary folder and
 * loads them before any lookup. The manual page is read from disk and flattened, so it can be
 * searched the same way as the help text.
 */
#include "render/mix.h"
#include "render/progress.h"
#include "render/renderoptions.h"

#include <QTemporaryDir>
#include <QtTest>

using RenderOptions::CommandLine;
using RenderOptions::OutputFormat;

// These declarations let the custom types serve as QTest columns and be read back with QFETCH;
// addColumn for them does not compile without them.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(OutputFormat)
Q_DECLARE_METATYPE(AmbientSound)
Q_DECLARE_METATYPE(ToneKind)
Q_DECLARE_METATYPE(AmbientChoice)

// velmora-render's command line and the arithmetic around a render, value by value.
class TestRenderOptions : public QObject
{
    Q_OBJECT

private slots:
    void programs_data();
    void programs();
    void lengths_data();
    void lengths();
    void ambients_data();
    void ambients();
    void tones_data();
    void tones();
    void formats_data();
    void formats();
    void commandLines_data();
    void commandLines();
    void programListHasTheCatalogue();
    void programListHasTheUsersPrograms();
    void userSessions_data();
    void userSessions();
    void textsNameTheTablesChoices_data();
    void textsNameTheTablesChoices();
    void colourNames_data();
    void colourNames();
    void printableTexts_data();
    void printableTexts();
    void progressLines_data();
    void progressLines();
    void sizes_data();
    void sizes();
    void saturatingMix_data();
    void saturatingMix();
    void saturatingMixOfLongStretches();
};

// Names match in any case and with runs of spaces collapsed, as in "  relaxed  to deep   thought "
// giving 8. Only the numbers 1 to 11 are taken, and part of a name matches nothing.
void TestRenderOptions::programs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");

    QTest::newRow("catalogue spelling") << "Deep Sleep" << 3;
    QTest::newRow("any case") << "deep sleep" << 3;
    QTest::newRow("spaces around and between") << "  relaxed  to deep   thought " << 8;
    QTest::newRow("first number") << "1" << 1;
    QTest::newRow("last number") << "11" << 11;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("past the catalogue") << "12" << 0;
    QTest::newRow("part of a name") << "Deep" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestRenderOptions::programs()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    // value_or(0) folds "no program" into 0, so a row expecting 0 holds whether the text is
    // refused outright or read as 0.
    QCOMPARE(RenderOptions::programNumber(text).value_or(0), number);
}

void TestRenderOptions::lengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("seconds");

    // Allowed lengths run from 5 to 775 minutes in 5-minute steps, given as h/m, bare minutes or
    // h:mm. For example, 1h30m is 3600 + 1800 = 5400 s, and 12h55m is 43200 + 3300 = 46500 s.
    QTest::newRow("shortest") << "5m" << true << 300;
    QTest::newRow("hours and minutes") << "1h30m" << true << 5400;
    QTest::newRow("minutes past an hour") << "90m" << true << 5400;
    QTest::newRow("hours:minutes") << "1:30" << true << 5400;
    QTest::newRow("upper case") << "2H5M" << true << 7500;
    QTest::newRow("longest") << "12h55m" << true << 46500;
    QTest::newRow("longest in minutes") << "775m" << true << 46500;
    QTest::newRow("longest with a colon") << "12:55" << true << 46500;
    // Any length that comes to a whole number of hours is refused, however it is written: 1h, 60m
    // and 2:00 alike.
    QTest::newRow("whole hour: the window has no 0 minutes") << "1h" << false << 0;
    QTest::newRow("whole hour in minutes") << "60m" << false << 0;
    QTest::newRow("whole hour with a colon") << "2:00" << false << 0;
    QTest::newRow("not a 5-minute step") << "7m" << false << 0;
    QTest::newRow("too short") << "0m" << false << 0;
    QTest::newRow("too long") << "13h5m" << false << 0;
    QTest::newRow("minutes past 59 after hours") << "1h65m" << false << 0;
    QTest::newRow("colon minutes past 59") << "1:65" << false << 0;
    QTest::newRow("seconds") << "300s" << false << 0;
    QTest::newRow("bare number") << "30" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestRenderOptions::lengths()
{
    QFETCH(QString, text);
    QFETCH(bool, allowed);
    QFETCH(int, seconds);

    const std::optional<int> length = RenderOptions::sessionSeconds(text);
    QCOMPARE(length.has_value(), allowed);
    // The seconds column is only read for allowed rows, so the 0 in refused rows is never
    // compared.
    if (allowed)
        QCOMPARE(*length, seconds);
}

void TestRenderOptions::ambients_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AmbientChoice>("choice");

    // The built-in names match in any case. Any other text, even one close to a name such as
    // "pinknoise" or "./pink", becomes a sound file named by that text.
    QTest::newRow("pink") << "pink" << AmbientChoice(AmbientSound::PinkNoise);
    QTest::newRow("water") << "water" << AmbientChoice(AmbientSound::Water);
    QTest::newRow("rain") << "Rain" << AmbientChoice(AmbientSound::Rain);
    QTest::newRow("lullaby") << "LULLABY" << AmbientChoice(AmbientSound::Lullaby);
    QTest::newRow("brown") << "brown" << AmbientChoice(AmbientSound::BrownNoise);
    QTest::newRow("white") << "White" << AmbientChoice(AmbientSound::WhiteNoise);
    QTest::newRow("none") << "none" << AmbientChoice(AmbientSound::None);
    QTest::newRow("a file") << "pinknoise" << AmbientChoice::ownSound("pinknoise");
    QTest::newRow("a file named as a sound") << "./pink" << AmbientChoice::ownSound("./pink");
}

void TestRenderOptions::ambients()
{
    QFETCH(QString, text);
    QFETCH(AmbientChoice, choice);
    QCOMPARE(RenderOptions::ambientChoice(text), choice);
    // Round trip: a choice's name read back through fromName gives the same choice, so a name that
    // is written out can be parsed again.
    QCOMPARE(AmbientChoice::fromName(choice.name()), choice);
}

void TestRenderOptions::tones_data()
{
    QTest::addColumn<QStringList>("toneArguments");
    QTest::addColumn<ToneKind>("kind");

    // With no --tone the kind is Binaural. The --tone=VALUE form and any case are both accepted.
    QTest::newRow("none given") << QStringList() << ToneKind::Binaural;
    QTest::newRow("binaural") << QStringList {"--tone", "binaural"} << ToneKind::Binaural;
    QTest::newRow("isochronic") << QStringList {"--tone", "Isochronic"} << ToneKind::Isochronic;
    QTest::newRow("monaural") << QStringList {"--tone=MONAURAL"} << ToneKind::Monaural;
}

void TestRenderOptions::tones()
{
    QFETCH(QStringList, toneArguments);
    QFETCH(ToneKind, kind);
    const CommandLine line =
        RenderOptions::parse(QStringList {"--program", "1"} + toneArguments + QStringList {"-"});
    QCOMPARE(line.action, CommandLine::Action::Render);
    QCOMPARE(line.request.tone, kind);
}

void TestRenderOptions::formats_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("known");
    QTest::addColumn<OutputFormat>("format");

    // The format comes from the extension of the last path part, in any case. "-" (standard
    // output) is WAV, a dot only in a folder name gives no format, and ".wav" on its own counts as
    // a name with no extension.
    QTest::newRow("wav") << "night.wav" << true << OutputFormat::Wav;
    QTest::newRow("flac in a folder") << "/tmp/a.b/night.flac" << true << OutputFormat::Flac;
    QTest::newRow("ogg") << "night.ogg" << true << OutputFormat::Ogg;
    QTest::newRow("opus") << "night.opus" << true << OutputFormat::Opus;
    QTest::newRow("mp3, upper case") << "NIGHT.MP3" << true << OutputFormat::Mp3;
    QTest::newRow("standard output") << "-" << true << OutputFormat::Wav;
    QTest::newRow("unknown extension") << "night.aiff" << false << OutputFormat::Wav;
    QTest::newRow("no extension") << "night" << false << OutputFormat::Wav;
    QTest::newRow("dot in the folder only") << "a.wav/night" << false << OutputFormat::Wav;
    QTest::newRow("hidden file, no extension") << ".wav" << false << OutputFormat::Wav;
}

void TestRenderOptions::formats()
{
    QFETCH(QString, path);
    QFETCH(bool, known);
    QFETCH(OutputFormat, format);

    const std::optional<OutputFormat> found = RenderOptions::outputFormatFor(path);
    QCOMPARE(found.has_value(), known);
    if (known)
        QCOMPARE(*found, format);
}

void TestRenderOptions::commandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("errorStart");

    const auto render = CommandLine::Action::Render;
    const auto error = CommandLine::Action::Error;
    // Each error row gives only the start of the expected message, and each other row gives an
    // empty string. --help decides the action even when the program text ("nap") would fail.
    QTest::newRow("help wins") << QStringList {"--program", "nap", "--help"}
                               << CommandLine::Action::Help << "";
    QTest::newRow("list") << QStringList {"--list"} << CommandLine::Action::List << "";
    QTest::newRow("everything")
        << QStringList {"--program",           "3",       "--duration", "1:30", "--ambient", "none",
                        "--no-secondary-tone", "--quiet", "out.wav"}
        << render << "";
    QTest::newRow("option=value") << QStringList {"--program=Deep Sleep", "--duration=5m", "-"}
                                  << render << "";
    QTest::newRow("no program") << QStringList {"out.wav"} << error << "no program";
    QTest::newRow("--program wins over a name of the user's")
        << QStringList {"--program", "deep sleep", "out.wav"} << render << "";
    QTest::newRow("unknown program number")
        << QStringList {"--program", "12", "out.wav"} << error << "unknown program \"12\"";
    // "Nap" is in neither the catalogue nor any folder, yet parsing still succeeds. Names are
    // looked up among the user's programs later, by userSession, while a number out of range such
    // as "12" fails here.
    QTest::newRow("a name looked for among the user's")
        << QStringList {"--program", "Nap", "out.wav"} << render << "";
    QTest::newRow("a program file")
        << QStringList {"--program-file", "nap.velmora", "out.wav"} << render << "";
    QTest::newRow("a program and a program file")
        << QStringList {"--program", "3", "--program-file", "nap.velmora", "out.wav"} << error
        << "--program and --program-file name one program";
    // Here the option with the missing value comes last, so it runs out of arguments rather than
    // taking a later one as its value.
    QTest::newRow("program file without its value")
        << QStringList {"a.wav", "--program-file"} << error << "--program-file needs";
    QTest::newRow("length not allowed")
        << QStringList {"--program", "1", "--duration", "1h", "out.wav"} << error
        << "length \"1h\" is not allowed: 5m to 12h55m";
    QTest::newRow("empty ambient")
        << QStringList {"--program", "1", "--ambient=", "out.wav"} << error
        << "--ambient needs one of pink, water, rain, lullaby, brown, white or none, or a sound "
           "file";
    QTest::newRow("unknown tone")
        << QStringList {"--program", "1", "--tone", "stereo", "out.wav"} << error
        << "unknown kind of tone \"stereo\": use binaural, isochronic or monaural";
    QTest::newRow("tone without its value")
        << QStringList {"--program", "1", "out.wav", "--tone"} << error
        << "--tone needs one of binaural, isochronic or monaural";
    QTest::newRow("unknown format") << QStringList {"--program", "1", "out.aiff"} << error
                                    << "unknown output format \"out.aiff\"";
    QTest::newRow("no output") << QStringList {"--program", "1"} << error << "no output file";
    QTest::newRow("two outputs") << QStringList {"--program", "1", "a.wav", "b.wav"} << error
                                 << "one output file only";
    QTest::newRow("unknown option") << QStringList {"--program", "1", "--loud", "a.wav"} << error
                                    << "unknown option \"--loud\"";
    QTest::newRow("option without its value")
        << QStringList {"a.wav", "--program"} << error << "--program needs";
}

void TestRenderOptions::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, errorStart);

    const CommandLine line = RenderOptions::parse(arguments);
    QCOMPARE(line.action, action);
    if (errorStart.isEmpty())
        QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
    else
        QVERIFY2(line.error.startsWith(errorStart), qPrintable(line.error));
    // Every error message must fit on one line, with no newline anywhere in it.
    QVERIFY(!line.error.contains(QLatin1Char('\n')));
}

void TestRenderOptions::programListHasTheCatalogue()
{
    // SkipEmptyParts drops blank lines, so 11 lines means one per catalogue program. simplified()
    // collapses the column padding, so the comparison does not depend on column widths.
    const QStringList lines = RenderOptions::programList().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.at(2).simplified(),
             QStringLiteral("3 Deep Sleep 20 -> 3 -> 20 Hz yellow -> red -> blue"));
    QCOMPARE(lines.at(5).simplified(),
             QStringLiteral("6 Morning Wake 13 -> 27 -> 20 Hz magenta -> cyan -> blue"));
}

namespace {

// A folder of the user's programs: one good, one bad.
struct UserFolder
{
    // Both files are written before load(), because the library reads the folder when it loads. A
    // file written afterwards would not be listed.
    UserFolder()
    {
        write("wind-down.velmora",
              "[Velmora Program]\nName=Evening Wind-Down\n\n"
              "[Stage 1]\nLength=30m\nBeat=18 to 8\nColour=yellow to blue\n\n"
              "[Stage 2]\nLength=rest\nBeat=8 to 4\nColour=blue\n");
        write("bad.velmora", "[Velmora Program]\nName=Bad\n");
        library.load();
    }
    void write(const char *name, const QByteArray &text)
    {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        // A failed open or a short write stops the whole run, so no test runs against a
        // half-written program.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", name);
    }

    // The folder is declared before the library, so it is built first and its path is ready when
    // library is initialised from it.
    QTemporaryDir folder;
    ProgramLibrary library {folder.path()};
};

} // namespace

void TestRenderOptions::programListHasTheUsersPrograms()
{
    const UserFolder user;
    const QStringList lines =
        RenderOptions::programList(user.library.programs()).split('\n', Qt::SkipEmptyParts);
    // 13 lines are the 11 catalogue lines plus the 2 user programs. The bad file is still listed,
    // with its parse error and its path, next to the good one.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(11).simplified(),
             QStringLiteral("bad %1: line 1: the program has no stages; add a [Stage 1] group")
                 .arg(user.folder.filePath("bad.velmora")));
    QCOMPARE(lines.at(12).simplified(),
             QStringLiteral("Evening Wind-Down %1").arg(user.folder.filePath("wind-down.velmora")));
}

void TestRenderOptions::userSessions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("stageLengths");
    QTest::addColumn<QString>("errorStart");

    // The first stage is fixed at 30m (1800 s), and the rest stage takes what is left: 55m gives
    // 1800 + 1500, and 45m gives 1800 + 900.
    QTest::newRow("by name, any case")
        << QStringList {"--program", "evening wind-down", "--duration", "55m", "a.wav"}
        << QList {1800, 1500} << "";
    QTest::newRow("by its file") << QStringList {"--program-file", "FOLDER/wind-down.velmora",
                                                 "--duration", "45m", "a.wav"}
                                 << QList {1800, 900} << "";
    // 25m is less than the fixed 30-minute first stage, so there are no stages, only the error.
    QTest::newRow("too short for it")
        << QStringList {"--program", "Evening Wind-Down", "--duration", "25m", "a.wav"}
        << QList<int>() << "Evening Wind-Down: This program needs at least 30 min.";
    QTest::newRow("unknown name") << QStringList {"--program", "Nap", "a.wav"} << QList<int>()
                                  << "unknown program \"Nap\": give a name or a number 1 to 11";
    // A file that fails to parse does not lend its name, so "Bad" is an unknown program rather
    // than a file error.
    QTest::newRow("a bad file by name is not a program")
        << QStringList {"--program", "Bad", "a.wav"} << QList<int>() << "unknown program \"Bad\"";
    QTest::newRow("bad file") << QStringList {"--program-file", "FOLDER/bad.velmora", "a.wav"}
                              << QList<int>()
                              << "FOLDER/bad.velmora: line 1: the program has no stages";
    QTest::newRow("missing file") << QStringList {"--program-file", "FOLDER/gone.velmora", "a.wav"}
                                  << QList<int>() << "FOLDER/gone.velmora: there is no such file";
}

void TestRenderOptions::userSessions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, stageLengths);
    QFETCH(QString, errorStart);
    const UserFolder user;
    // The temporary folder's path is known only at run time. "FOLDER" is therefore swapped for it
    // in both the arguments and the expected message.
    arguments.replaceInStrings("FOLDER", user.folder.path());
    errorStart.replace("FOLDER", user.folder.path());

    const CommandLine line = RenderOptions::parse(arguments);
    QCOMPARE(line.action, CommandLine::Action::Render);
    // parse always gives Render for these rows, with programNumber 0 for anything that is not a
    // catalogue number. Every error here comes from userSession.
    QCOMPARE(line.request.programNumber, 0);
    const RenderOptions::UserSession session =
        RenderOptions::userSession(line.request, user.library);
    if (errorStart.isEmpty())
        QVERIFY2(session.error.isEmpty(), qPrintable(session.error));
    else
        QVERIFY2(session.error.startsWith(errorStart), qPrintable(session.error));
    QList<int> lengths;
    for (const PlannedStage &stage : session.stages)
        lengths.append(stage.lengthSeconds);
    // Error rows expect an empty stage list, so a failed session must carry no stages.
    QCOMPARE(lengths, stageLengths);
}

namespace {

// The manual page's text as man shows it, near enough to find the choices in: each macro line
// without its macro and with its arguments run together (as .BR and .RB print them), "\-" as
// "-", lines joined by a space.
QString manualText()
{
    // The manual's path is built in through VELMORA_RENDER_MANUAL. An unreadable file gives an
    // empty string, which the _data slot rejects.
    QFile file(QStringLiteral(VELMORA_RENDER_MANUAL));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // Each argument is either a quoted run, taken without its quotes, or a run of non-space
    // characters. For example, .B "--tone binaural" yields --tone binaural.
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList lines;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // "\-" is replaced before the macro check, so plain lines and macro lines both lose it.
        line.replace(QLatin1String("\\-"), QLatin1String("-"));
        if (!line.startsWith(QLatin1Char('.'))) {
            lines << line;
            continue;
        }
        QString joined;
        // section(' ', 1) drops the macro name. The arguments are then joined with nothing between
        // them, the way .BR prints them.
        QRegularExpressionMatchIterator match = argument.globalMatch(line.section(' ', 1));
        while (match.hasNext()) {
            const QRegularExpressionMatch next = match.next();
            joined += next.hasCaptured(1) ? next.captured(1) : next.captured(2);
        }
        lines << joined;
    }
    return lines.join(QLatin1Char(' '));
}

} // namespace

void TestRenderOptions::textsNameTheTablesChoices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<int>("times");

    // The fragments come from the same functions that build the help text, so adding a sound
    // changes both sides at once. Only the hand-written manual can fall behind.
    const QString ambientOption = "--ambient " + RenderOptions::ambientChoices();
    const QString ambientFiles = "Resources/{" + RenderOptions::ambientFiles() + "}";
    const QString toneOption = "--tone " + RenderOptions::toneChoices();
    const QString help = RenderOptions::helpText();
    const QString manual = manualText();
    QVERIFY(!manual.isEmpty());
    QTest::newRow("help: --ambient") << help << ambientOption << 2;
    QTest::newRow("help: files") << help << ambientFiles << 1;
    QTest::newRow("manual: --ambient") << manual << ambientOption << 2;
    QTest::newRow("manual: files") << manual << ambientFiles << 1;
    QTest::newRow("help: --tone") << help << toneOption << 2;
    QTest::newRow("manual: --tone") << manual << toneOption << 2;
}

// The window's box and velmora-render's texts come from the table of sounds; the manual page is
// written by hand and must say the same.
void TestRenderOptions::textsNameTheTablesChoices()
{
    QFETCH(QString, text);
    QFETCH(QString, fragment);
    QFETCH(int, times);
    // The count must match exactly, so naming the choices too many times fails as well as too few.
    QVERIFY2(
        text.count(fragment) == times,
        qPrintable(
            QStringLiteral("\"%1\" is not %2 times in:\n%3").arg(fragment).arg(times).arg(text)));
}

void TestRenderOptions::colourNames_data()
{
    QTest::addColumn<float>("red");
    QTest::addColumn<float>("green");
    QTest::addColumn<float>("blue");
    QTest::addColumn<QString>("name");

    // The exact primaries get a name, and any other colour gets #rrggbb: 0.5 × 255 = 127.5 rounds
    // to 128, which is 80.
    QTest::newRow("yellow") << 1.0f << 1.0f << 0.0f << "yellow";
    QTest::newRow("cyan") << 0.0f << 1.0f << 1.0f << "cyan";
    QTest::newRow("any other") << 0.5f << 0.0f << 1.0f << "#8000ff";
}

void TestRenderOptions::colourNames()
{
    QFETCH(float, red);
    QFETCH(float, green);
    QFETCH(float, blue);
    QFETCH(QString, name);
    QCOMPARE(RenderOptions::colourName({red, green, blue}), name);
}

void TestRenderOptions::printableTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Printable characters, spaces and accents included, pass unchanged. \n, \r and \t become
    // backslash letters, ESC becomes \e, and other controls, DEL and C1 included, become \x plus
    // two hex digits.
    QTest::newRow("plain, with spaces and accents")
        << QStringLiteral("Tief & ruhig  2") << QStringLiteral("Tief & ruhig  2");
    QTest::newRow("line breaks and a tab")
        << QStringLiteral("a\nb\r\tc") << QStringLiteral("a\\nb\\r\\tc");
    QTest::newRow("an escape sequence")
        << QStringLiteral("\x1b[2J\x1b]0;title\x07") << QStringLiteral("\\e[2J\\e]0;title\\x07");
    QTest::newRow("delete and a C1 control")
        << QStringLiteral("x\x7fy\u009bz") << QStringLiteral("x\\x7fy\\x9bz");
}

void TestRenderOptions::printableTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(RenderOptions::printable(text), shown);
}

void TestRenderOptions::progressLines_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("line");

    // Each line is exactly as wide as asked, but for a bar that would be too narrow to read.
    const qint64 fiveMinutes = 303 * 44100;
    // At width 50 the bar is 23 wide: 25 for the bracketed bar, 5 for the percent, 9 for the
    // elapsed time and 11 for " of 0:05:03".
    QTest::newRow("start: no estimate yet") << qint64(0) << fiveMinutes << 0.0 << 50
                                            << "[.......................]   0%  0:00:00 of 0:05:03";
    QTest::newRow("too soon for an estimate") << fiveMinutes /
            2 << fiveMinutes << 0.2 << 50 << "[###########............]  50%  0:02:31 of 0:05:03";
    // Half done after 90 s leaves about 90 s more, so the estimate reads 0:01:30. Its 20
    // characters fill the extra width, and the bar stays 23 wide.
    QTest::newRow("half way, as long again to go")
        << fiveMinutes / 2 << fiveMinutes << 90.0 << 70
        << "[###########............]  50%  0:02:31 of 0:05:03  about 0:01:30 left";
    // At width 20 the bar stays 10 wide and the line runs to 37 characters, past the width asked
    // for.
    QTest::newRow("narrow terminal keeps a bar")
        << qint64(0) << fiveMinutes << 0.0 << 20 << "[..........]   0%  0:00:00 of 0:05:03";
    QTest::newRow("done") << fiveMinutes << fiveMinutes << 2.0 << 60
                          << "[#############] 100%  0:05:03 of 0:05:03  about 0:00:00 left";
}

void TestRenderOptions::progressLines()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(double, elapsed);
    QFETCH(int, width);
    QFETCH(QString, line);
    // The 44100 is the sample rate that turns sample counts into times.
    QCOMPARE(Progress::line(done, total, 44100, elapsed, width), line);
}

void TestRenderOptions::sizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    // Units are powers of 1000, with one decimal below three digits and none at three. The WAV row
    // is 303 × 44100 × 4 = 53449200 bytes plus 44, shown as 53.4 MB.
    QTest::newRow("bytes") << qint64(999) << "999 bytes";
    QTest::newRow("kilobytes") << qint64(1000) << "1.0 kB";
    QTest::newRow("five minutes of WAV") << qint64(53449244) << "53.4 MB";
    QTest::newRow("three digits, no decimal") << qint64(437016199) << "437 MB";
    QTest::newRow("twelve hours of WAV") << qint64(8202600104) << "8.2 GB";
}

void TestRenderOptions::sizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(Progress::sizeText(bytes), text);
}

void TestRenderOptions::saturatingMix_data()
{
    QTest::addColumn<int>("tone");
    QTest::addColumn<int>("ambient");
    QTest::addColumn<int>("mixed");
    QTest::addColumn<int>("saturated");

    // addSaturating adds the ambient sample into the tone sample in place and holds the sum within
    // -32768 to 32767. It returns how many samples were held, so exactly 32000 + 767 = 32767 is
    // not counted.
    QTest::newRow("plain sum") << 26213 << 5800 << 32013 << 0;
    QTest::newRow("exactly full scale") << 32000 << 767 << 32767 << 0;
    QTest::newRow("past full scale is held") << 30000 << 5000 << 32767 << 1;
    QTest::newRow("past negative full scale is held") << -30000 << -5000 << -32768 << 1;
    QTest::newRow("opposite signs") << -26213 << 5800 << -20413 << 0;
}

void TestRenderOptions::saturatingMix()
{
    QFETCH(int, tone);
    QFETCH(int, ambient);
    QFETCH(int, mixed);
    QFETCH(int, saturated);

    // The tone sample is not const because the mixed result is written back into it.
    qint16 toneSample = qint16(tone);
    const qint16 ambientSample = qint16(ambient);
    QCOMPARE(Mix::addSaturating(&toneSample, &ambientSample, 1), saturated);
    QCOMPARE(int(toneSample), mixed);
}

// Stretches of any length, in eight-sample steps and the samples left over: every other sample
// here goes past full scale, one way or the other.
void TestRenderOptions::saturatingMixOfLongStretches()
{
    // 7 is only leftover samples, 8 is exactly one eight-sample step, and 1003 is 125 steps plus 3
    // left over.
    for (const int length : {7, 8, 1003}) {
        QVector<qint16> tone(length);
        QVector<qint16> ambient(length);
        for (int i = 0; i < length; ++i) {
            // Signs follow a + + - - pattern in fours. Even samples add ±5000 to ±30000 and are
            // held at full scale, and odd ones add ±100 for ±30100. So the count held is the
            // number of even indices, (length + 1) / 2, which is 4 for 7 samples.
            const int sign = i % 4 < 2 ? 1 : -1;
            tone[i] = qint16(sign * 30000);
            ambient[i] = qint16(sign * (i % 2 == 0 ? 5000 : 100));
        }
        QCOMPARE(Mix::addSaturating(tone.data(), ambient.constData(), length), (length + 1) / 2);
        for (int i = 0; i < length; ++i) {
            const int sign = i % 4 < 2 ? 1 : -1;
            const int expected = i % 2 == 0 ? (sign > 0 ? 32767 : -32768) : sign * 30100;
            QCOMPARE(int(tone[i]), expected);
        }
    }
}

// The test needs no GUI, only a core application. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestRenderOptions)
#include "test_renderoptions.moc"
