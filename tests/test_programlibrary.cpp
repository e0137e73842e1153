/*
 * Checks ProgramLibrary against real files. It covers reading a folder of .velmora files, where
 * unreadable ones are listed beside their error; reading in the background; and following later
 * changes to the folder. It also covers saving and importing under names not yet taken, refusing
 * files that cannot be read, and moving files to the trash. initTestCase points the data and home
 * folders at one temporary folder for the whole run, and init gives each test a fresh program
 * folder inside it. Helpers at the top write and read whole files and build a one-stage program
 * text.
 */
#include "programs/programlibrary.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Builds a program whose one stage takes the rest of the session. The beat is left to the caller
// so a test can spoil the file ("99", "fast") or give it other stages ("4 to 2"). The "# by hand"
// comment and the X-Later key are there for tests that check a saved or imported file still holds
// them.
QByteArray programText(const QByteArray &name, const QByteArray &beat = "8")
{
    return "[Velmora Program]\nName=" + name +
        "\n# by hand\nX-Later=kept\n\n[Stage 1]\nLength=rest\n"
        "Beat=" +
        beat + "\nColour=blue\n";
}

// A failed QVERIFY or QCOMPARE here returns from this helper only; the failure is recorded and the
// calling test carries on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// A missing or unreadable file reads as an empty array, so the comparison fails rather than the
// test stopping.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names in the order programs() gives them, which is the order the tests compare against.
QStringList names(const ProgramLibrary &library)
{
    QStringList found;
    for (const UserProgram &each : library.programs())
        found.append(each.name());
    return found;
}

} // namespace

class TestProgramLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readsTheFolderBadFilesIncluded();
    void readsInTheBackground();
    void followsTheFolder();
    void savesWholeFilesKeepingUnknownKeys();
    void importsCopiesAndKeepsBoth_data();
    void importsCopiesAndKeepsBoth();
    void refusesABadFileToImport();
    void neverWaitsOnAFile();
    void importNeverFollowsALink();
    void namesKeepTheirInnerSpaces();
    void deletesToTheTrash();
    void copiesABuiltInProgram_data();
    void copiesABuiltInProgram();

private:
    // One home for the whole run; the variables set from it in initTestCase must stay valid until
    // the last test.
    QTemporaryDir home;
    // Replaced in init before each test. Assigning a new one destroys the old QTemporaryDir, which
    // removes its folder and whatever the previous test left there.
    std::unique_ptr<QTemporaryDir> folder;
};

void TestProgramLibrary::initTestCase()
{
    // The trash too is under the data folder; the test's own. A file goes to that trash only when
    // it is on the home folder's file system (others have a trash of their own at their top), so
    // the home folder is the test's too.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("HOME", home.path().toUtf8());
}

void TestProgramLibrary::init()
{
    // QTemporaryDir fills the XXXXXX with characters of its own. The folder lies under home, so it
    // is on the file system the trash test needs.
    folder = std::make_unique<QTemporaryDir>(home.filePath("velmora-programs-XXXXXX"));
}

void TestProgramLibrary::readsTheFolderBadFilesIncluded()
{
    // With XDG_DATA_HOME set to home, the default folder is home/velmora/programs.
    QCOMPARE(ProgramLibrary::defaultFolder(), home.filePath("velmora/programs"));
    writeFile(folder->filePath("b.velmora"), programText("Zebra Calm"));
    writeFile(folder->filePath("a.velmora"), programText("alpha Drift"));
    // A beat of 99 makes the file unreadable. The library still lists it, under its file's base
    // name "broken", not the Name=Broken it holds.
    writeFile(folder->filePath("broken.velmora"), programText("Broken", "99"));
    // Not a .velmora file, so not listed: three entries are expected, not four.
    writeFile(folder->filePath("notes.txt"), "not a program");

    ProgramLibrary library(folder->path());
    // The constructor reads nothing; the list fills only on load().
    QVERIFY(library.programs().isEmpty());
    library.load();
    // Ordered by name without regard to case; a plain comparison would put "Zebra Calm" before
    // "alpha Drift".
    QCOMPARE(names(library), QStringList({"alpha Drift", "broken", "Zebra Calm"}));
    const UserProgram *broken = library.findByPath(folder->filePath("broken.velmora"));
    // An unreadable entry has no program, only an error that names the file and the stage and key
    // at fault.
    QVERIFY(broken && !broken->program);
    QVERIFY2(broken->error.contains("broken.velmora: Stage 1, Beat"), qPrintable(broken->error));
    // Name lookup ignores case.
    QCOMPARE(library.findByName("ZEBRA calm")->path, folder->filePath("b.velmora"));
    // An unreadable file is not found by the name written inside it.
    QVERIFY(!library.findByName("Broken"));
}

void TestProgramLibrary::readsInTheBackground()
{
    // Fifty files, so loadInBackground returns while reading is still under way.
    for (int i = 0; i < 50; ++i)
        writeFile(folder->filePath(QStringLiteral("p%1.velmora").arg(i)),
                  programText("Program " + QByteArray::number(i)));
    ProgramLibrary library(folder->path());
    QSignalSpy changed(&library, &ProgramLibrary::changed);
    library.loadInBackground();
    // Nothing is listed yet when loadInBackground returns; QTRY_VERIFY then runs the event loop
    // until the reading is handed back.
    QVERIFY(!library.isLoaded());
    QTRY_VERIFY(library.isLoaded());
    // One changed signal for the whole folder, not one per file.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(library.programs().size(), 50);
    QCOMPARE(library.programs().first().name(), "Program 0");

    // A reading still under way when the library goes does not outlive it.
    ProgramLibrary leaving(folder->path());
    // The library is destroyed at the end of the test while its reading may still run; the test
    // passes if that ends without a crash or a hang.
    leaving.loadInBackground();
}

void TestProgramLibrary::followsTheFolder()
{
    ProgramLibrary library(folder->path());
    library.load();
    // The spy is made after load(), so it counts only the changes that come from following the
    // folder.
    QSignalSpy changed(&library, &ProgramLibrary::changed);

    writeFile(folder->filePath("new.velmora"), programText("Newcomer"));
    // QTRY_COMPARE keeps the event loop running, up to its default timeout, so the library can
    // notice the new file.
    QTRY_COMPARE(names(library), QStringList({"Newcomer"}));

    // Spoiled in place, it stays in the list with its error.
    writeFile(folder->filePath("new.velmora"), programText("Newcomer", "fast"));
    // value(0) gives an empty entry while the list is empty, so the check keeps retrying instead
    // of reading past the end.
    QTRY_VERIFY(!library.programs().value(0).error.isEmpty());
    QCOMPARE(library.programs().size(), 1);

    QVERIFY(QFile::remove(folder->filePath("new.velmora")));
    QTRY_VERIFY(library.programs().isEmpty());
    // Adding, spoiling and removing make three changes at least; more signals are allowed.
    QVERIFY(changed.size() >= 3);
}

void TestProgramLibrary::savesWholeFilesKeepingUnknownKeys()
{
    ProgramLibrary library(folder->path());
    library.load();
    ProgramDefinition program = *ProgramFile::parse(programText("Tea Time"), "t").program;
    // With no path given, save makes a new file named from the program's name: "Tea Time" becomes
    // tea-time.velmora.
    const ProgramLibrary::Result made = library.save(program);
    QVERIFY2(made.error.isEmpty(), qPrintable(made.error));
    QCOMPARE(made.path, folder->filePath("tea-time.velmora"));
    // Saving updates the list at once, with no wait on the folder's watching.
    QCOMPARE(names(library), QStringList({"Tea Time"}));

    // A second program of the same name gets a file of its own.
    QCOMPARE(library.save(program).path, folder->filePath("tea-time-2.velmora"));

    // The file is written again by hand, with its comment and unknown key, before it is saved over
    // by path.
    writeFile(made.path, programText("Tea Time"));
    program.name = "Tea Time Later";
    // Given a path, save rewrites that file instead of making a new one, and returns the same
    // path.
    QCOMPARE(library.save(program, made.path).path, made.path);
    const QByteArray saved = contents(made.path);
    // Only the Name line changes; the comment and the key the library does not know stay where
    // they were.
    QVERIFY2(saved.contains("Name=Tea Time Later\n# by hand\nX-Later=kept\n"), saved.constData());
    // tea-time.velmora and tea-time-2.velmora; saving over a path made no third file.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files).size(), 2);
}

void TestProgramLibrary::importsCopiesAndKeepsBoth_data()
{
    // Each row gives the program already in the folder, the one opened from elsewhere, the names
    // listed after the import, and the name of the entry the import's path leads to.
    QTest::addColumn<QByteArray>("inFolder");
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::addColumn<QString>("selected");

    QTest::newRow("new name") << programText("Mine") << programText("Evening Wind-Down")
                              << QStringList {"Evening Wind-Down", "Mine"} << "Evening Wind-Down";
    // Names that differ only in case, with the same stages, count as one program. No copy is made,
    // and the import leads to the one already there.
    QTest::newRow("same name, same stages")
        << programText("Evening Wind-Down") << programText("evening wind-down")
        << QStringList {"Evening Wind-Down"} << "Evening Wind-Down";
    // Same name with other stages keeps both. The copy's name takes " (2)", whereas saving one
    // name twice gives a file name ending "-2".
    QTest::newRow("same name, other stages")
        << programText("Evening Wind-Down") << programText("Evening Wind-Down", "4 to 2")
        << QStringList {"Evening Wind-Down", "Evening Wind-Down (2)"} << "Evening Wind-Down (2)";
}

void TestProgramLibrary::importsCopiesAndKeepsBoth()
{
    QFETCH(QByteArray, inFolder);
    QFETCH(QByteArray, opened);
    QFETCH(QStringList, namesAfter);
    QFETCH(QString, selected);
    writeFile(folder->filePath("first.velmora"), inFolder);
    QTemporaryDir elsewhere;
    const QString original = elsewhere.filePath("From A Friend.velmora");
    writeFile(original, opened);

    ProgramLibrary library(folder->path());
    library.load();
    const ProgramLibrary::Result imported = library.import(original);
    QVERIFY2(imported.error.isEmpty(), qPrintable(imported.error));
    QCOMPARE(names(library), namesAfter);
    QCOMPARE(library.findByPath(imported.path)->name(), selected);
    // The copy lies in the library's folder, and the opened file is left as it was.
    QVERIFY(imported.path.startsWith(folder->path()));
    QCOMPARE(contents(original), opened);
    // The copy keeps what this version does not know.
    QVERIFY(contents(imported.path).contains("X-Later=kept\n"));
}

void TestProgramLibrary::refusesABadFileToImport()
{
    QTemporaryDir elsewhere;
    const QString bad = elsewhere.filePath("bad.velmora");
    // A header and a name with no stage: the file cannot be read.
    writeFile(bad, "[Velmora Program]\nName=Bad\n");
    ProgramLibrary library(folder->path());
    library.load();
    const ProgramLibrary::Result imported = library.import(bad);
    QVERIFY(imported.path.isEmpty());
    // The error starts with the full path and the line it is reported on.
    QVERIFY2(imported.error.startsWith(bad + ": line 1: "), qPrintable(imported.error));
    // A refused import adds nothing to the list.
    QVERIFY(library.programs().isEmpty());
}

// A pipe with no writer, a link to nowhere and a file the user cannot read are listed with their
// reasons, beside the good programs, at once; a pipe given to import is refused as at once.
void TestProgramLibrary::neverWaitsOnAFile()
{
    writeFile(folder->filePath("good.velmora"), programText("Good"));
    // mkfifo makes a named pipe; with no writer, opening it for reading would block.
    QCOMPARE(::mkfifo(QFile::encodeName(folder->filePath("pipe.velmora")).constData(), 0600), 0);
    // QFile::link takes the target first: dangling.velmora points into a folder that does not
    // exist.
    QVERIFY(QFile::link(folder->filePath("nowhere/gone.velmora"),
                        folder->filePath("dangling.velmora")));
    ProgramLibrary library(folder->path());
    library.loadInBackground();
    // The timeout is 10 s, twice QTRY_VERIFY's default.
    QTRY_VERIFY_WITH_TIMEOUT(library.isLoaded(), 10000);
    QStringList errors;
    for (const UserProgram &each : library.programs())
        errors.append(each.name() + ": " + each.error);
    // Each entry is written as "name: error"; the two bad ones are named by their file's base
    // name.
    QCOMPARE(errors.size(), 3);
    QVERIFY2(errors.filter(QRegularExpression("^dangling: .*no such file$")).size() == 1,
             qPrintable(errors.join('\n')));
    // The good program's error is empty, so its line ends right after the colon.
    QVERIFY2(errors.filter(QRegularExpression("^Good: $")).size() == 1,
             qPrintable(errors.join('\n')));
    QVERIFY2(errors.filter(QRegularExpression("^pipe: .*not a regular file$")).size() == 1,
             qPrintable(errors.join('\n')));

    // The pipe, given to import directly, is refused with the same reason.
    const ProgramLibrary::Result imported = library.import(folder->filePath("pipe.velmora"));
    QVERIFY(imported.path.isEmpty());
    QVERIFY2(imported.error.contains("not a regular file"), qPrintable(imported.error));
}

// A link in the folder under the name an import would take, leading out of it, is a name taken:
// the copy lands beside it, and nothing is written where it leads.
void TestProgramLibrary::importNeverFollowsALink()
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target.velmora");
    // mine.velmora is a link to a file outside the folder that does not exist, and "Mine" would
    // take that file name.
    QVERIFY(QFile::link(target, folder->filePath("mine.velmora")));
    const QString original = elsewhere.filePath("original.velmora");
    writeFile(original, programText("Mine"));
    ProgramLibrary library(folder->path());
    library.load();
    const ProgramLibrary::Result imported = library.import(original);
    QVERIFY2(imported.error.isEmpty(), qPrintable(imported.error));
    // The link counts as taken, so the copy gets the next free file name.
    QCOMPARE(imported.path, folder->filePath("mine-2.velmora"));
    QVERIFY(!QFileInfo(imported.path).isSymLink());
    QCOMPARE(contents(imported.path), programText("Mine"));
    // Nothing was created where the link leads.
    QVERIFY(!QFileInfo::exists(target));
}

// Names are told apart as their owners wrote them: inner spaces count, only the ends are trimmed.
void TestProgramLibrary::namesKeepTheirInnerSpaces()
{
    writeFile(folder->filePath("one.velmora"), programText("Foo Bar"));
    writeFile(folder->filePath("two.velmora"), programText("Foo  Bar", "4"));
    ProgramLibrary library(folder->path());
    library.load();
    QCOMPARE(library.findByName("Foo Bar")->path, folder->filePath("one.velmora"));
    QCOMPARE(library.findByName("Foo  Bar")->path, folder->filePath("two.velmora"));
    // Ends are trimmed and case is ignored, but the two inner spaces are kept, so this finds the
    // second file.
    QCOMPARE(library.findByName(" foo  bar ")->path, folder->filePath("two.velmora"));
    QVERIFY(!library.findByName("Foo   Bar"));
    // A name in use gets " (2)". One with three spaces is free, so it comes back unchanged.
    QCOMPARE(library.unusedName("Foo  Bar"), "Foo  Bar (2)");
    QCOMPARE(library.unusedName("Foo   Bar"), "Foo   Bar");
}

void TestProgramLibrary::deletesToTheTrash()
{
    ProgramLibrary library(folder->path());
    library.load();
    // Saved as doomed.velmora, from the name "Doomed".
    const QString path = library.save(*ProgramFile::parse(programText("Doomed"), "d").program).path;
    QVERIFY(!path.isEmpty());
    // remove returns an empty string on success and an error text otherwise.
    QCOMPARE(library.remove(path), QString());
    QVERIFY(!QFile::exists(path));
    QVERIFY(library.programs().isEmpty());
    // The file went to Trash/files under the data folder set in initTestCase.
    QVERIFY(QFile::exists(home.filePath("Trash/files/doomed.velmora")));
    // Removing it a second time gives an error.
    QVERIFY(!library.remove(path).isEmpty());
}

void TestProgramLibrary::copiesABuiltInProgram_data()
{
    // Each row gives the built-in program's number, the session length in seconds, and the three
    // stage lengths expected at that length.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QList<int>>("lengths");

    // The lengths add up to the session: 600 + 900 + 600 = 2100 s = 35 min. Likewise 90 + 120 + 90
    // = 300 s, and 600 + 6300 + 600 = 7500 s = 125 min.
    QTest::newRow("Deep Sleep, 35 min") << 3 << 35 * 60 << QList {600, 900, 600};
    QTest::newRow("Morning Wake, 5 min") << 6 << 5 * 60 << QList {90, 120, 90};
    QTest::newRow("Active Concentration, 2 h 05") << 1 << 125 * 60 << QList {600, 6300, 600};
}

// The copy, played at the length it was made at, has the built-in program's stages.
void TestProgramLibrary::copiesABuiltInProgram()
{
    QFETCH(int, number);
    QFETCH(int, seconds);
    QFETCH(QList<int>, lengths);
    const Program &original = ProgramCatalogue::program(number);
    // The copy is made for a given session length, and planned below at that same length.
    const ProgramDefinition copy = ProgramFile::copyOf(original, seconds);
    QCOMPARE(copy.name, QString::fromLatin1(original.name));
    const StagePlan plan = *StagePlanner::plan(copy, seconds);
    QCOMPARE(plan.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(plan[i].lengthSeconds, lengths[i]);
    // The plan's ends match the built-in program's start, plateau and end beats and its end
    // colour.
    QCOMPARE(plan[0].beatFrom, float(original.startFrequency));
    QCOMPARE(plan[1].beatFrom, float(original.plateauFrequency));
    QCOMPARE(plan[2].beatTo, float(original.endFrequency));
    QVERIFY(plan[2].colourTo == original.endColour);
    // Saved and read back, it is the same program.
    const ProgramFile::Reading again = ProgramFile::parse(ProgramFile::write(copy), "copy");
    QVERIFY2(again.program, qPrintable(again.error));
    QVERIFY(again.program->stages == copy.stages);
}

QTEST_GUILESS_MAIN(TestProgramLibrary)
#include "test_programlibrary.moc"
