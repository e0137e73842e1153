/*
 * Tests the program file format: parsing and writing single stage values (lengths, beats,
 * colours), whole files read from bytes or from disk, and byte-for-byte round trips that keep
 * unknown keys, groups and comments. It also covers exchange with GLib's key-file reader, the
 * planner that turns stage lengths into seconds for a given session, and the one-line errors for
 * malformed files. ProgramFile::parse returns a Reading whose document is handed back to
 * ProgramFile::write; that is how an edited program is saved over the text it came from. Each
 * _data function fills the table for the slot of the same name.
 */
#include "programs/keyfile.h"
#include "programs/programfile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <glib.h>
#include <sys/stat.h>

// Needed so these types can be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(StageLength)
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Combines a leading comment, a translation, an unknown key, a comment inside a stage and an
// unknown group with all three kinds of length, so both reading and lossless writing are
// exercised.
const char eveningWindDown[] = "# From work to sleep in three steps.\n"
                               "[Velmora Program]\n"
                               "Name=Evening Wind-Down\n"
                               "Name[de]=Abendruhe\n"
                               "Description=From alert to drowsy.\n"
                               "X-Future-Key=kept\n"
                               "\n"
                               "[Stage 1]\n"
                               "Length=5m\n"
                               "Beat=18 to 8\n"
                               "Colour=yellow to blue\n"
                               "\n"
                               "[Stage 2]\n"
                               "# the middle takes what the others leave\n"
                               "Length=rest\n"
                               "Beat=8\n"
                               "Colour=blue\n"
                               "\n"
                               "[Stage 3]\n"
                               "Length=20%\n"
                               "Beat=8 to 3.5\n"
                               "Colour=blue to #200010\n"
                               "\n"
                               "[Colour Notes]\n"
                               "Comment=a group this version does not know\n";

// Fixes the colours, so tests that use it vary only a stage's length and beats.
StageDefinition stage(StageLength length, float from, float to)
{
    return {length, from, to, {1, 1, 0}, {0, 0, 1}};
}

StageLength time(int seconds)
{
    // Unused fields are zero so that == against a parsed length compares only what that kind
    // carries.
    return {StageLength::Kind::Time, seconds, 0};
}

StageLength share(double percent)
{
    return {StageLength::Kind::Share, 0, percent};
}

StageLength rest()
{
    return {StageLength::Kind::Rest, 0, 0};
}

} // namespace

class TestProgramFile : public QObject
{
    Q_OBJECT

private slots:
    void lengths_data();
    void lengths();
    void beats_data();
    void beats();
    void colours_data();
    void colours();
    void readsTheExample();
    void savingKeepsWhatItDoesNotKnow();
    void savedUnchangedIsTheSameToTheByte_data();
    void savedUnchangedIsTheSameToTheByte();
    void addedAndRemovedStagesKeepTheNumbers();
    void acceptedWhereMeant_data();
    void acceptedWhereMeant();
    void longValuesAreQuotedShort();
    void onlyRegularFilesAreRead();
    void glibReadsWhatItWrites();
    void plans_data();
    void plans();
    void tooShort_data();
    void tooShort();
    void malformedFiles_data();
    void namesItsKindOfTone();
    void malformedFiles();

private:
    QTemporaryDir folder;
};

void TestProgramFile::lengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<StageLength>("length");
    QTest::addColumn<QString>("writtenAs");

    // Seconds are normalised: 90s is written as 1m30s, and lengths() checks that this text parses
    // back to the same 90 seconds.
    QTest::newRow("seconds") << "90s" << true << time(90) << "1m30s";
    QTest::newRow("minutes") << "5m" << true << time(300) << "5m";
    QTest::newRow("hours and minutes") << "1h30m" << true << time(5400) << "1h30m";
    QTest::newRow("spaced, any case") << " 1H 30M 10S " << true << time(5410) << "1h30m10s";
    // 12h55m (46500 s) is accepted while 13h (46800 s) is refused, so the upper bound lies between
    // the two.
    QTest::newRow("longest session") << "12h55m" << true << time(46500) << "12h55m";
    QTest::newRow("share") << "20%" << true << share(20) << "20%";
    QTest::newRow("fractional share") << "12.5 %" << true << share(12.5) << "12.5%";
    QTest::newRow("whole session") << "100%" << true << share(100) << "100%";
    QTest::newRow("rest") << "Rest" << true << rest() << "rest";
    QTest::newRow("a word") << "soon" << false << StageLength() << "";
    QTest::newRow("empty") << "" << false << StageLength() << "";
    // Zero lengths, zero shares and shares above 100% are refused; 100% itself is accepted.
    QTest::newRow("zero") << "0m" << false << StageLength() << "";
    QTest::newRow("no unit") << "90" << false << StageLength() << "";
    QTest::newRow("longer than any session") << "13h" << false << StageLength() << "";
    QTest::newRow("no share") << "0%" << false << StageLength() << "";
    QTest::newRow("more than the session") << "120%" << false << StageLength() << "";
}

void TestProgramFile::lengths()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto parsed = ProgramFile::parseLength(text);
    QCOMPARE(parsed.has_value(), valid);
    if (!valid)
        return;
    QFETCH(StageLength, length);
    QFETCH(QString, writtenAs);
    // Besides the parsed value, the written form must be the expected text and must parse back to
    // the same length.
    QVERIFY(*parsed == length);
    QCOMPARE(ProgramFile::lengthText(*parsed), writtenAs);
    QVERIFY(*ProgramFile::parseLength(writtenAs) == length);
}

void TestProgramFile::beats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    QTest::addColumn<QString>("writtenAs");

    QTest::newRow("ramp") << "18 to 8" << true << 18.f << 8.f << "18 to 8";
    QTest::newRow("held") << "8" << true << 8.f << 8.f << "8";
    // A Hz suffix and upper-case TO are accepted on reading; the written form drops both.
    QTest::newRow("fractions, Hz, any case")
        << "4.5Hz TO 10 Hz" << true << 4.5f << 10.f << "4.5 to 10";
    // 0.5 and 40 are the accepted ends; a value of 0.4 at either end of a ramp refuses the whole
    // value.
    QTest::newRow("lowest") << "0.5" << true << 0.5f << 0.5f << "0.5";
    QTest::newRow("highest") << "40" << true << 40.f << 40.f << "40";
    QTest::newRow("too high") << "99" << false << 0.f << 0.f << "";
    QTest::newRow("too low") << "0.4 to 4" << false << 0.f << 0.f << "";
    QTest::newRow("negative") << "-3" << false << 0.f << 0.f << "";
    QTest::newRow("three values") << "18 to 8 to 4" << false << 0.f << 0.f << "";
    QTest::newRow("a word") << "fast" << false << 0.f << 0.f << "";
    QTest::newRow("empty") << "" << false << 0.f << 0.f << "";
}

void TestProgramFile::beats()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto parsed = ProgramFile::parseBeat(text);
    QCOMPARE(parsed.has_value(), valid);
    if (!valid)
        return;
    QFETCH(float, from);
    QFETCH(float, to);
    QFETCH(QString, writtenAs);
    QCOMPARE(parsed->first, from);
    QCOMPARE(parsed->second, to);
    QCOMPARE(ProgramFile::beatText(from, to), writtenAs);
}

void TestProgramFile::colours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<QString>("writtenAs");

    QTest::newRow("names") << "yellow to blue" << true << QColor(255, 255, 0) << QColor(0, 0, 255)
                           << "yellow to blue";
    QTest::newRow("held, any case")
        << "Magenta" << true << QColor(255, 0, 255) << QColor(255, 0, 255) << "magenta";
    // A hex value equal to a known name is written as that name (#00FFff becomes cyan); other
    // values stay hex, in lower case.
    QTest::newRow("hex") << "#ff8000 to #00FFff" << true << QColor(255, 128, 0)
                         << QColor(0, 255, 255) << "#ff8000 to cyan";
    QTest::newRow("red") << "red" << true << QColor(255, 0, 0) << QColor(255, 0, 0) << "red";
    QTest::newRow("unknown name") << "mauve" << false << QColor() << QColor() << "";
    // Only six-digit hex is accepted; the three-digit form is refused.
    QTest::newRow("short hex") << "#f80" << false << QColor() << QColor() << "";
    QTest::newRow("empty") << "" << false << QColor() << QColor() << "";
}

void TestProgramFile::colours()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const auto parsed = ProgramFile::parseColour(text);
    QCOMPARE(parsed.has_value(), valid);
    if (!valid)
        return;
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(QString, writtenAs);
    // Compared through rgb(), which rounds each channel to 8 bits, so small floating-point
    // differences do not fail the test.
    const auto asQColor = [](const Colour &c) { return QColor::fromRgbF(c.red, c.green, c.blue); };
    QCOMPARE(asQColor(parsed->first).rgb(), from.rgb());
    QCOMPARE(asQColor(parsed->second).rgb(), to.rgb());
    QCOMPARE(ProgramFile::colourText(parsed->first, parsed->second), writtenAs);
}

void TestProgramFile::readsTheExample()
{
    // The second argument is only the name used in error messages; no file is opened.
    const ProgramFile::Reading reading = ProgramFile::parse(eveningWindDown, "evening.velmora");
    QVERIFY2(reading.program, qPrintable(reading.error));
    const ProgramDefinition &program = *reading.program;
    QCOMPARE(program.name, "Evening Wind-Down");
    // A locale with a country uses the translation for its language, and a locale without one
    // falls back to Name.
    QCOMPARE(program.nameFor("de_DE"), "Abendruhe");
    QCOMPARE(program.nameFor("fr"), "Evening Wind-Down");
    QCOMPARE(program.description, "From alert to drowsy.");
    QCOMPARE(program.stages.size(), 3);
    QVERIFY(program.stages[0].length == time(300));
    QCOMPARE(program.stages[0].beatFrom, 18.f);
    QCOMPARE(program.stages[0].beatTo, 8.f);
    QVERIFY(program.stages[1].length == rest());
    QVERIFY(program.stages[2].length == share(20));
    QCOMPARE(program.stages[2].beatTo, 3.5f);
    // A colour with no matching name is written back in hex.
    QCOMPARE(ProgramFile::oneColourText(program.stages[2].colourTo), "#200010");
}

// Tone= names the kind of tone a program plays with, in any case; it is saved back as it was read,
// and a program that names none leaves the choice to the window or the command line.
void TestProgramFile::namesItsKindOfTone()
{
    // The example has no Tone key, so tone is an empty optional.
    QVERIFY(!ProgramFile::parse(eveningWindDown, "evening.velmora").program->tone);
    const QByteArray speakers = "[Velmora Program]\nName=Speakers\nTone=Isochronic\n\n"
                                "[Stage 1]\nLength=rest\nBeat=10\nColour=blue\n";
    const ProgramFile::Reading reading = ProgramFile::parse(speakers, "speakers.velmora");
    QVERIFY2(reading.program, qPrintable(reading.error));
    QCOMPARE(reading.program->tone, std::optional<ToneKind>(ToneKind::Isochronic));
    ProgramDefinition changed = *reading.program;
    changed.tone = ToneKind::Monaural;
    // A changed tone is written in lower case, and clearing it removes the key from the written
    // file.
    QVERIFY(ProgramFile::write(changed, reading.document).contains("Tone=monaural\n"));
    changed.tone.reset();
    QVERIFY(!ProgramFile::write(changed, reading.document).contains("Tone="));
}

// A file saved by this version keeps every comment, key and group it did not understand, and
// changes only the values that were changed.
void TestProgramFile::savingKeepsWhatItDoesNotKnow()
{
    ProgramFile::Reading reading = ProgramFile::parse(eveningWindDown, "evening.velmora");
    QVERIFY(reading.program);
    // Writing the unchanged program over its own document gives exactly the input bytes.
    QCOMPARE(ProgramFile::write(*reading.program, reading.document), QByteArray(eveningWindDown));

    ProgramDefinition changed = *reading.program;
    changed.name = "Night Wind-Down";
    changed.stages.removeLast();
    // After removeLast, stages[1] is the rest stage whose beat was 8, so the new beat is written
    // as the ramp 7 to 8.
    changed.stages[1].beatFrom = 7;
    const QByteArray saved = ProgramFile::write(changed, reading.document);
    QVERIFY(saved.contains("# From work to sleep in three steps.\n[Velmora Program]\n"
                           "Name=Night Wind-Down\n"));
    QVERIFY(saved.contains("X-Future-Key=kept\n"));
    QVERIFY(saved.contains("# the middle takes what the others leave\n"));
    QVERIFY(saved.contains("[Colour Notes]\nComment=a group this version does not know\n"));
    QVERIFY(saved.contains("Beat=7 to 8\n"));
    // The removed last stage takes its whole group with it.
    QVERIFY(!saved.contains("[Stage 3]"));

    const ProgramFile::Reading again = ProgramFile::parse(saved, "evening.velmora");
    QVERIFY2(again.program, qPrintable(again.error));
    QCOMPARE(again.program->name, changed.name);
    // Reading the saved text back gives the changed name and stages, so the edits and the kept
    // text agree.
    QVERIFY(again.program->stages == changed.stages);
}

// The documented example with what other programs and people add to it.
const QByteArray documentedExample =
    "# Evening Wind-Down: from alert to drowsy, then down to sleep.\n"
    "[Velmora Program]\n"
    "Name=Evening Wind-Down\n"
    "Name[de]=Abendruhe\n"
    "Description=From alert to drowsy.\n"
    "Description[de]=Von wach zu m\xc3\xbc"
    "de.\n"
    "X-Author=someone\n"
    "\n"
    "[Stage 1]\n"
    "Length=5m\n"
    "Beat=18 to 8\n"
    "Colour=yellow to blue\n"
    "# a comment inside a stage\n"
    "X-Note=kept\n"
    "\n"
    "[Stage 2]\n"
    "Length=rest\n"
    "Beat=8\n"
    "Colour=blue\n"
    "\n"
    "[Stage 3]\n"
    "Length=20%\n"
    "Beat=8 to 4\n"
    "Colour=blue to #400000\n"
    "\n"
    "[Another Program's Settings]\n"
    "Volume=11\n"
    "# the last line\n";

void TestProgramFile::savedUnchangedIsTheSameToTheByte_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("the documented example, with unknown groups, keys and comments")
        << documentedExample;
    QTest::newRow("stages 1 and 7")
        << QByteArray("[Velmora Program]\nName=Gaps\n\n[Stage 1]\nLength=rest\nBeat=8\n"
                      "Colour=blue\n\n# the second stage\n[Stage 7]\nLength=10m\nBeat=4\n"
                      "Colour=red\nX-Unknown=kept\n");
    // Line ends, the byte-order mark and a missing final newline are all written back as found.
    QTest::newRow("Windows line ends") << QByteArray(documentedExample).replace("\n", "\r\n");
    QTest::newRow("a byte-order mark") << "\xef\xbb\xbf" + documentedExample;
    QTest::newRow("no end to the last line") << documentedExample.chopped(1);
    // Spaces around =, trailing spaces, 1h 30m, Hz and mixed case: with no change to the values,
    // each is kept as written rather than normalised.
    QTest::newRow("other spellings of the same values")
        << QByteArray("[Velmora Program]\nName = Spelt Otherwise  \nTone=Isochronic\n"
                      "\n[Stage 1]\nLength = 1h 30m\nBeat=18 Hz to 8hz\nColour=Yellow TO #0000FF\n"
                      "[Stage 2]\nLength=12.50%\nBeat=08\nColour=BLUE\n");
}

// Edit and Save with no change write back what was read; the editor's program is the one read.
void TestProgramFile::savedUnchangedIsTheSameToTheByte()
{
    QFETCH(QByteArray, file);
    const ProgramFile::Reading reading = ProgramFile::parse(file, "example.velmora");
    QVERIFY2(reading.program, qPrintable(reading.error));
    QCOMPARE(ProgramFile::write(*reading.program, reading.document), file);
}

// Stages keep the numbers of their groups, and with them what those groups hold; a stage added
// comes after the last.
void TestProgramFile::addedAndRemovedStagesKeepTheNumbers()
{
    const QByteArray gaps = "[Velmora Program]\nName=Gaps\n\n[Stage 1]\nLength=rest\nBeat=8\n"
                            "Colour=blue\n\n[Stage 7]\nLength=10m\nBeat=4\nColour=red\n"
                            "X-Unknown=kept\n";
    const ProgramFile::Reading reading = ProgramFile::parse(gaps, "gaps.velmora");
    QVERIFY2(reading.program, qPrintable(reading.error));
    ProgramDefinition added = *reading.program;
    // The group numbers 1 and 7 are kept, so the appended stage becomes [Stage 8] and is written
    // after the existing text, which stays untouched at the start.
    added.stages.append(stage(time(60), 3, 2));
    const QByteArray more = ProgramFile::write(added, reading.document);
    QVERIFY2(more.startsWith(gaps), more.constData());
    QVERIFY2(more.contains("[Stage 8]\nLength=1m\nBeat=3 to 2\n"), more.constData());
    const ProgramFile::Reading again = ProgramFile::parse(more, "gaps.velmora");
    QVERIFY2(again.program, qPrintable(again.error));
    QVERIFY(again.program->stages == added.stages);

    ProgramDefinition removed = *reading.program;
    // Removing Stage 7 also drops its unknown key X-Unknown, while Stage 1 stays as written.
    removed.stages.removeLast();
    const QByteArray fewer = ProgramFile::write(removed, reading.document);
    QVERIFY2(!fewer.contains("[Stage 7]") && !fewer.contains("X-Unknown"), fewer.constData());
    QVERIFY2(fewer.contains("[Stage 1]\nLength=rest\n"), fewer.constData());
}

void TestProgramFile::acceptedWhereMeant_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("stages");
    const QByteArray program = "[Velmora Program]\nName=Meant\n\n[Stage 1]\nLength=rest\nBeat=8\n"
                               "Colour=blue\n";
    QTest::newRow("a byte-order mark") << "\xef\xbb\xbf" + program << 1;
    // A group whose name merely begins with Stage is ignored, so the file still has two stages.
    QTest::newRow("a group that starts with Stage")
        << program + "\n[Stagecraft]\nLights=dim\n\n[Stage 2]\nLength=5m\nBeat=4\nColour=red\n"
        << 2;
    QTest::newRow("Windows line ends") << QByteArray(program).replace("\n", "\r\n") << 1;
}

void TestProgramFile::acceptedWhereMeant()
{
    QFETCH(QByteArray, file);
    QFETCH(int, stages);
    const ProgramFile::Reading reading = ProgramFile::parse(file, "meant.velmora");
    QVERIFY2(reading.program, qPrintable(reading.error));
    QCOMPARE(reading.program->name, "Meant");
    QCOMPARE(reading.program->stages.size(), stages);
}

// A value of a million characters is quoted by its start: the message stays one short line.
void TestProgramFile::longValuesAreQuotedShort()
{
    const QByteArray digits(1000000, '7');
    const QByteArray longName(300000, 'x');
    // A million-digit beat, a million-digit stage number and an unclosed group header of 300000
    // characters must each fail with a message under 300 characters that shows the elision marker.
    for (const QByteArray &file :
         {"[Velmora Program]\nName=Long\n\n[Stage 1]\nLength=rest\nBeat=" + digits +
              "\nColour=blue\n",
          "[Velmora Program]\nName=Long\n\n[Stage " + digits + "]\nLength=rest\n",
          "[Velmora Program]\nName=Long\n\n[" + longName + "\n"}) {
        const ProgramFile::Reading reading = ProgramFile::parse(file, "long.velmora");
        QVERIFY(!reading.program);
        QVERIFY2(reading.error.size() < 300, qPrintable(reading.error.left(300)));
        QVERIFY2(reading.error.contains(QChar(0x2026)), qPrintable(reading.error));
    }
    // elided() keeps the first 60 characters and appends the marker; a shorter text comes back
    // unchanged.
    QCOMPARE(ProgramFile::elided(QString(500, 'a'), 60), QString(60, 'a') + QChar(0x2026));
    QCOMPARE(ProgramFile::elided("short", 60), "short");
}

// A pipe with no writer and a device are refused at once, by what they are, and never waited on.
void TestProgramFile::onlyRegularFilesAreRead()
{
    const QString pipe = folder.filePath("pipe.velmora");
    // mkfifo returns 0 on success; the pipe has no writer for the rest of the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString &path : {pipe, QStringLiteral("/dev/zero"), folder.path()}) {
        QElapsedTimer took;
        took.start();
        const ProgramFile::Reading reading = ProgramFile::read(path);
        QVERIFY(!reading.program);
        QVERIFY2(reading.error.contains("not a regular file"), qPrintable(reading.error));
        // Opening a FIFO for reading with no writer blocks and /dev/zero never ends, so staying
        // under five seconds shows that neither was opened and read.
        QVERIFY2(took.elapsed() < 5000, qPrintable(path));
    }
}

// GLib's own reader takes what this one writes, escapes and languages included; and this one
// reads what GLib writes.
void TestProgramFile::glibReadsWhatItWrites()
{
    ProgramDefinition program;
    // Leading spaces, a tab, a backslash and a newline in the description all need escaping in a
    // key file, so GLib reading the original strings back proves the escapes are compatible.
    program.name = "  Spaced\tand\\slashed";
    program.description = "Two\nlines";
    program.localizedNames.insert("pt_BR", "Relaxar à noite");
    program.stages = {stage(share(50), 10, 4), stage(rest(), 4, 4)};
    // Written without a document, so the text is produced from the definition alone and its stages
    // are numbered 1 and 2.
    const QByteArray text = ProgramFile::write(program);

    GKeyFile *keyFile = g_key_file_new();
    GError *error = nullptr;
    QVERIFY2(g_key_file_load_from_data(
                 keyFile, text.constData(), text.size(),
                 GKeyFileFlags(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS), &error),
             error ? error->message : "");
    const auto glibString = [&](const char *group, const char *key) {
        gchar *value = g_key_file_get_string(keyFile, group, key, nullptr);
        const QString result = QString::fromUtf8(value);
        g_free(value);
        return result;
    };
    QCOMPARE(glibString("Velmora Program", "Name"), program.name);
    QCOMPARE(glibString("Velmora Program", "Description"), program.description);
    gchar *localized =
        g_key_file_get_locale_string(keyFile, "Velmora Program", "Name", "pt_BR", nullptr);
    QCOMPARE(QString::fromUtf8(localized), "Relaxar à noite");
    g_free(localized);
    QCOMPARE(glibString("Stage 1", "Length"), "50%");
    QCOMPARE(glibString("Stage 2", "Length"), "rest");

    // GLib rewrites a value and adds a comment of its own; the result must still parse, with the
    // new beat.
    g_key_file_set_string(keyFile, "Stage 2", "Beat", "6 to 2");
    g_key_file_set_comment(keyFile, "Stage 2", nullptr, " written by GLib", nullptr);
    gsize size = 0;
    gchar *glibText = g_key_file_to_data(keyFile, &size, nullptr);
    const ProgramFile::Reading reading = ProgramFile::parse(QByteArray(glibText, size), "glib");
    g_free(glibText);
    g_key_file_free(keyFile);
    QVERIFY2(reading.program, qPrintable(reading.error));
    QCOMPARE(reading.program->name, program.name);
    QCOMPARE(reading.program->description, program.description);
    QCOMPARE(reading.program->stages[1].beatFrom, 6.f);
    QCOMPARE(reading.program->stages[1].beatTo, 2.f);
}

void TestProgramFile::plans_data()
{
    QTest::addColumn<QList<StageDefinition>>("stages");
    QTest::addColumn<int>("sessionSeconds");
    QTest::addColumn<QList<int>>("lengths");

    // 3600 − 300 − 600 leaves 2700 s for the rest stage.
    QTest::newRow("times and a rest")
        << QList {stage(time(300), 18, 8), stage(rest(), 8, 8), stage(time(600), 8, 4)} << 3600
        << QList {300, 2700, 600};
    // 20% of 2100 s is 420 s, so the rest stage gets 2100 − 300 − 420 = 1380 s.
    QTest::newRow("time, rest and share")
        << QList {stage(time(300), 18, 8), stage(rest(), 8, 8), stage(share(20), 8, 4)} << 35 * 60
        << QList {300, 1380, 420};
    QTest::newRow("shares alone fill the session")
        << QList {stage(share(25), 10, 10), stage(share(75), 10, 4)} << 3600 << QList {900, 2700};
    // With no rest stage the 1800 fixed seconds are scaled by 3600/1800 = 2, giving 1200 and 2400.
    QTest::newRow("no rest: times stretched alike")
        << QList {stage(time(600), 18, 8), stage(time(1200), 8, 4)} << 3600 << QList {1200, 2400};
    // The 50% share is 900 s, so 600 + 900 = 1500 s is scaled by 1800/1500 = 1.2, giving 720 and
    // 1080.
    QTest::newRow("no rest: time and share stretched alike")
        << QList {stage(time(600), 18, 8), stage(share(50), 8, 4)} << 1800 << QList {720, 1080};
    // Each stage scales to about 100.33 s; the lengths must be whole seconds and still sum to 301,
    // with the extra second on the middle stage.
    QTest::newRow("thirds round to whole seconds")
        << QList {stage(time(60), 1, 1), stage(time(60), 2, 2), stage(time(60), 3, 3)} << 301
        << QList {100, 101, 100};
    // 240 + 60 already fill the 300 s, so the rest stage gets nothing and is left out, leaving two
    // entries.
    QTest::newRow("exactly the fixed times, rest left out")
        << QList {stage(time(240), 18, 8), stage(rest(), 8, 8), stage(time(60), 8, 4)} << 300
        << QList {240, 60};
    // 20% of 3600 s is 720 s, which leaves 3600 − 300 − 720 = 2580 s for the rest stage.
    QTest::newRow("the manual's example, an hour")
        << QList {stage(time(300), 18, 8), stage(rest(), 8, 8), stage(share(20), 8, 4)} << 3600
        << QList {300, 2580, 720};
    // 300 s and 720 s (20%) are scaled together by 3600/1020, giving about 1058.8 and 2541.2,
    // rounded to 1059 and 2541.
    QTest::newRow("the manual's example without its rest")
        << QList {stage(time(300), 18, 8), stage(share(20), 8, 4)} << 3600 << QList {1059, 2541};
    QTest::newRow("too long for the session")
        << QList {stage(time(3600), 18, 8), stage(rest(), 8, 8)} << 1800 << QList<int>();
    // 600 s plus 80% of 1800 s makes 2040 s, which is more than the 1800 s session.
    QTest::newRow("time and shares too long")
        << QList {stage(time(600), 18, 8), stage(share(80), 8, 4)} << 1800 << QList<int>();
}

void TestProgramFile::plans()
{
    QFETCH(QList<StageDefinition>, stages);
    QFETCH(int, sessionSeconds);
    QFETCH(QList<int>, lengths);
    ProgramDefinition program;
    program.name = "Test";
    program.stages = stages;
    const auto plan = StagePlanner::plan(program, sessionSeconds);
    // An empty list of lengths marks a row where planning must fail.
    QCOMPARE(plan.has_value(), !lengths.isEmpty());
    if (!plan)
        return;
    QList<int> planned;
    int total = 0;
    for (const PlannedStage &each : *plan) {
        planned.append(each.lengthSeconds);
        total += each.lengthSeconds;
    }
    QCOMPARE(planned, lengths);
    // Every successful plan fills the session exactly.
    QCOMPARE(total, sessionSeconds);
    // The stages keep their own beats in order, the one left out skipped.
    QCOMPARE(plan->first().beatFrom, stages.first().beatFrom);
    QCOMPARE(plan->last().beatTo, stages.last().beatTo);
}

void TestProgramFile::tooShort_data()
{
    QTest::addColumn<QList<StageDefinition>>("stages");
    QTest::addColumn<int>("shortestMinutes");
    QTest::addColumn<QString>("message");

    // 3600 + 1800 fixed seconds make 90 minutes, written as 1 h 30 min.
    QTest::newRow("an hour and a half of times")
        << QList {stage(time(3600), 18, 8), stage(rest(), 8, 8), stage(time(1800), 8, 4)} << 90
        << "This program needs at least 1 h 30 min.";
    // 600 s must fit in the half the share leaves, so the session needs 600 / 0.5 = 1200 s = 20
    // min.
    QTest::newRow("ten minutes and half the session")
        << QList {stage(time(600), 18, 8), stage(share(50), 8, 4)} << 20
        << "This program needs at least 20 min.";
    QTest::newRow("whole hours") << QList {stage(time(7200), 18, 8)} << 120
                                 << "This program needs at least 2 h.";
    // A minimum of 0 means no fixed time to fit, and the row stops before the message is checked.
    QTest::newRow("shares alone fit any length")
        << QList {stage(share(30), 18, 8), stage(rest(), 8, 8)} << 0 << "";
}

void TestProgramFile::tooShort()
{
    QFETCH(QList<StageDefinition>, stages);
    QFETCH(int, shortestMinutes);
    QFETCH(QString, message);
    ProgramDefinition program;
    program.stages = stages;
    QCOMPARE(StagePlanner::shortestMinutes(program), shortestMinutes);
    if (shortestMinutes == 0)
        return;
    QCOMPARE(StagePlanner::tooShortMessage(program), message);
    // The reported minimum must plan, and 30 seconds less must not, so the minimum is within half
    // a minute of the true one.
    QVERIFY(StagePlanner::plan(program, shortestMinutes * 60));
    QVERIFY(!StagePlanner::plan(program, shortestMinutes * 60 - 30));
}

// Every bad file is refused with one line that names it and where in it the fault is.
void TestProgramFile::malformedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("expected"); // parts of the message, the file's path first

    // Files are written while the data table is being built, where a failed write cannot be
    // reported as an ordinary test failure, so the test aborts instead.
    const auto file = [&](const char *name, const QByteArray &content) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    };
    const QByteArray header = "[Velmora Program]\nName=Bad\n\n";
    const QByteArray stage1 = "[Stage 1]\nLength=5m\nBeat=8\nColour=blue\n";

    QTest::newRow("no [Velmora Program]")
        << file("nogroup.velmora", "[Program]\nName=Bad\n" + stage1)
        << QStringList {"nogroup.velmora: ", "no [Velmora Program] group"};
    QTest::newRow("no stage") << file("nostage.velmora", header)
                              << QStringList {"nostage.velmora: line 1: ", "no stages"};
    QTest::newRow("beat out of range")
        << file("beat.velmora", header + "[Stage 1]\nLength=5m\nBeat=99\nColour=blue\n")
        << QStringList {"beat.velmora: Stage 1, Beat (line 6): ", "\"99\"", "0.5 to 40 Hz"};
    QTest::newRow("two rest stages")
        << file("rests.velmora",
                header +
                    "[Stage 1]\nLength=rest\nBeat=8\nColour=blue\n\n"
                    "[Stage 2]\nLength=rest\nBeat=4\nColour=red\n")
        << QStringList {"rests.velmora: Stage 2, Length (line 10): ", "Stage 1 takes the rest"};
    QTest::newRow("unknown colour")
        << file("colour.velmora", header + "[Stage 1]\nLength=5m\nBeat=8\nColour=yellow to mauve\n")
        << QStringList {"colour.velmora: Stage 1, Colour (line 7): ", "\"yellow to mauve\"",
                        "yellow, red, blue, magenta, cyan"};
    QTest::newRow("length not a length")
        << file("soon.velmora", header + "[Stage 1]\nLength=soon\nBeat=8\nColour=blue\n")
        << QStringList {"soon.velmora: Stage 1, Length (line 5): ", "\"soon\"", "90s, 5m"};
    // When a stage lacks a key, the message points at the stage's group line, 4.
    QTest::newRow("stage without a key")
        << file("nobeat.velmora", header + "[Stage 1]\nLength=5m\nColour=blue\n")
        << QStringList {"nobeat.velmora: Stage 1 (line 4): ", "no Beat"};
    // Stage numbers are limited to 1 to 32, and the error points at the group line.
    QTest::newRow("stage 33") << file("many.velmora",
                                      header + "[Stage 33]\nLength=5m\nBeat=8\nColour=blue\n")
                              << QStringList {"many.velmora: line 4: ", "1 to 32"};
    // 60% + 50% exceeds the whole session, and the stage that pushes the total over is the one
    // named.
    QTest::newRow("shares over the session")
        << file("shares.velmora",
                header +
                    "[Stage 1]\nLength=60%\nBeat=8\nColour=blue\n\n"
                    "[Stage 2]\nLength=50%\nBeat=8\nColour=blue\n")
        << QStringList {"shares.velmora: Stage 2, Length (line 10): ", "more than 100%"};
    QTest::newRow("unknown kind of tone")
        << file("tone.velmora", "[Velmora Program]\nName=Bad\nTone=stereo\n\n" + stage1)
        << QStringList {"tone.velmora: line 3: ", "\"stereo\"", "binaural, isochronic, monaural"};
    QTest::newRow("no name") << file("noname.velmora", "[Velmora Program]\n\n" + stage1)
                             << QStringList {"noname.velmora: line 1: ", "no Name"};
    QTest::newRow("a line that is not a key")
        << file("garbled.velmora", header + "[Stage 1]\nLength 5m\n")
        << QStringList {"garbled.velmora: line 5: ", "key=value"};
    // This path is never written.
    QTest::newRow("missing file") << folder.filePath("gone.velmora")
                                  << QStringList {"gone.velmora: ", "no such file"};
    // Root reads any file whatever its mode; nobody reads a folder as a file.
    QDir(folder.path()).mkdir("folder.velmora");
    QTest::newRow("unreadable file")
        << folder.filePath("folder.velmora") << QStringList {"folder.velmora: ", "cannot be read"};
    QTest::newRow("binary junk") << file("junk.velmora",
                                         QByteArray("\x7f"
                                                    "ELF\x02\x01\x01\x00\x00\x00\xff\xfe",
                                                    12))
                                 << QStringList {"junk.velmora: line 1: ", "not a text file"};
    // The filler alone is 1 MiB, so the file is over the limit whatever the header adds.
    QTest::newRow("over 1 MiB") << file("huge.velmora",
                                        header + stage1 + QByteArray(1024 * 1024, '#'))
                                << QStringList {"huge.velmora: ", "larger than 1 MiB"};
    QTest::newRow("not UTF-8") << file("latin1.velmora",
                                       "[Velmora Program]\nName=Abendst\xfc"
                                       "ck\n\n" +
                                           stage1)
                               << QStringList {"latin1.velmora: line 2: ", "not UTF-8"};
}

void TestProgramFile::malformedFiles()
{
    QFETCH(QString, path);
    QFETCH(QStringList, expected);
    // Read through the file path, so size, file type and encoding checks run as well as parsing.
    const ProgramFile::Reading reading = ProgramFile::read(path);
    QVERIFY(!reading.program);
    // Each message starts with the folder path, so it names the file in full.
    QVERIFY2(reading.error.startsWith(folder.path()), qPrintable(reading.error));
    // The message must be one line and contain every expected part.
    QVERIFY2(!reading.error.contains('\n'), qPrintable(reading.error));
    for (const QString &part : expected)
        QVERIFY2(reading.error.contains(part), qPrintable(reading.error));
}

QTEST_GUILESS_MAIN(TestProgramFile)
#include "test_programfile.moc"
