/*
 * Tests how a program choice, built over a library loaded from a temporary folder, picks built-in
 * and user programs, reports their names, descriptions and errors, and plans sessions from them.
 * The tests also cover copying in, duplicating, saving and deleting program files. Each test
 * starts in init(), which writes one good and one bad program file into a fresh folder, loads the
 * library and then builds the choice on it, so no test sees files another test wrote there. Locale
 * changes made by a data row are undone in cleanup().
 */
#include "programs/programchoice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A two-stage program: thirty fixed minutes, then whatever the session leaves, with German name
// and description; the rows of usersProgram_data depend on these lengths.
const QByteArray windDown =
    "[Velmora Program]\nName=Evening Wind-Down\nName[de]=Abendruhe\n"
    "Description=From alert to drowsy.\nDescription[de]=Von wach zu müde.\n\n"
    "[Stage 1]\nLength=30m\nBeat=18 to 8\nColour=yellow to blue\n\n"
    "[Stage 2]\nLength=rest\nBeat=8 to 4\nColour=blue\n";

// QVERIFY and QCOMPARE return only from this helper, not from the calling test, so a failed write
// is recorded but the caller carries on.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

} // namespace

class TestProgramChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void builtInProgram();
    void usersProgram_data();
    void usersProgram();
    void badFileListedWithItsError();
    void openedFileIsCopiedAndChosen();
    void duplicateTakesAnUnusedName();
    void deleteGoesToTheTrash();
    void fileGoneIsChosenNoMore();

private:
    QTemporaryDir home;
    // Recreated in init() for every test; the choice is given a reference to the library, so the
    // library is built and loaded before the choice.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<ProgramLibrary> library;
    std::unique_ptr<ProgramChoice> choice;
};

void TestProgramChoice::initTestCase()
{
    // Keeps whatever the code under test puts under the user's data directory inside a temporary
    // folder instead of the real home.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
}

void TestProgramChoice::init()
{
    // A new folder per test inside the temporary home, so files copied or saved by one test never
    // show in another's menu.
    folder = std::make_unique<QTemporaryDir>(home.filePath("programs-XXXXXX"));
    writeFile(folder->filePath("wind-down.velmora"), windDown);
    // Has a name but no stage, so the library lists it with an error instead of as a playable
    // program.
    writeFile(folder->filePath("bad.velmora"), "[Velmora Program]\nName=Bad\n");
    library = std::make_unique<ProgramLibrary>(folder->path());
    library->load();
    choice = std::make_unique<ProgramChoice>(*library);
}

void TestProgramChoice::cleanup()
{
    // usersProgram sets a German default locale for one row; resetting it here keeps later tests
    // reading the untranslated texts.
    QLocale::setDefault(QLocale::c());
}

void TestProgramChoice::builtInProgram()
{
    QVERIFY(!choice->isChosen());
    QSignalSpy chosen(choice.get(), &ProgramChoice::chosenChanged);
    // Choosing built-in number 3 must emit chosenChanged exactly once.
    choice->chooseBuiltIn(3);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(choice->name(), "Deep Sleep");
    QVERIFY(choice->description().startsWith("Like the previous program"));
    const ProgramChoice::Session session = choice->sessionFor(300);
    // A session for a built-in program points straight at the catalogue entry rather than at a
    // copy.
    QCOMPARE(session.builtIn, &ProgramCatalogue::program(3));
    QVERIFY(session.refusal.isEmpty());
    // Built-in programs offer no editable definition, so editable() is empty here.
    QVERIFY(!choice->editable());
}

void TestProgramChoice::usersProgram_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QString>("refusal");

    // 3600 s: the first stage keeps its 1800 s and the rest stage takes the other 1800 s.
    QTest::newRow("an hour") << "C" << 3600 << "Evening Wind-Down"
                             << "From alert to drowsy." << QList {1800, 1800} << "";
    // 2100 s under German: 1800 s fixed plus 300 s of rest, and the translated name and
    // description are returned.
    QTest::newRow("in German") << "de_DE" << 2100 << "Abendruhe"
                               << "Von wach zu müde." << QList {1800, 300} << "";
    // 25 minutes is below the 30 fixed minutes, so no stages are planned and the session carries a
    // refusal naming the shortest length.
    QTest::newRow("too short") << "C" << 25 * 60 << "Evening Wind-Down"
                               << "From alert to drowsy." << QList<int>()
                               << "This program needs at least 30 min.";
}

void TestProgramChoice::usersProgram()
{
    QFETCH(QString, locale);
    QFETCH(int, seconds);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QList<int>, lengths);
    QFETCH(QString, refusal);
    QLocale::setDefault(QLocale(locale));

    QVERIFY(choice->chooseUser(folder->filePath("wind-down.velmora")));
    // A user program reports built-in number 0.
    QCOMPARE(choice->builtInNumber(), 0);
    QCOMPARE(choice->name(), name);
    QCOMPARE(choice->description(), description);
    const ProgramChoice::Session session = choice->sessionFor(seconds);
    QVERIFY(!session.builtIn);
    QCOMPARE(session.refusal, refusal);
    QList<int> planned;
    for (const PlannedStage &stage : session.stages)
        planned.append(stage.lengthSeconds);
    QCOMPARE(planned, lengths);
    // The definition to edit keeps the untranslated name even when the German name is shown.
    QCOMPARE(choice->editable()->name, "Evening Wind-Down");
}

void TestProgramChoice::badFileListedWithItsError()
{
    // Both files in the folder are listed, the bad one first, with its error kept beside its menu
    // text.
    const QList<ProgramChoice::MenuEntry> entries = choice->menuEntries();
    QCOMPARE(entries.size(), 2);
    QVERIFY(!entries[0].playable);
    QCOMPARE(entries[0].text, "bad (error)");
    // The error starts with the bad file's full path and a line number, so it can be shown on its
    // own.
    QVERIFY2(entries[0].error.startsWith(folder->filePath("bad.velmora") + ": line 1:"),
             qPrintable(entries[0].error));
    QCOMPARE(entries[1].text, "Evening Wind-Down");
    QVERIFY(entries[1].error.isEmpty());
    QVERIFY(entries[1].playable);

    // A file with an error can still be chosen; its error then stands in for the description and
    // every session is refused.
    QVERIFY(choice->chooseUser(entries[0].path));
    QVERIFY(choice->error().contains("no stages"));
    QCOMPARE(choice->description(), choice->error());
    QVERIFY(!choice->sessionFor(3600).refusal.isEmpty());
}

void TestProgramChoice::openedFileIsCopiedAndChosen()
{
    QTemporaryDir elsewhere;
    const QString original = elsewhere.filePath("shared.velmora");
    // Changes one beat so the copy differs from wind-down.velmora while keeping the same name,
    // which forces the imported copy to take the name with (2).
    writeFile(original, QByteArray(windDown).replace("8 to 4", "8 to 2"));
    QCOMPARE(choice->open(original), QString());
    QCOMPARE(choice->name(), "Evening Wind-Down (2)");
    // The opened file is copied into the library folder and the copy is chosen; the original stays
    // where it was.
    QVERIFY(choice->userPath().startsWith(folder->path()));
    QVERIFY(QFile::exists(original));
    QCOMPARE(choice->menuEntries().size(), 3);

    // A failed open returns the error text and leaves the previous choice in place.
    QVERIFY(choice->open(elsewhere.filePath("none.velmora")).contains("no such file"));
    QCOMPARE(choice->name(), "Evening Wind-Down (2)");
}

void TestProgramChoice::duplicateTakesAnUnusedName()
{
    choice->chooseBuiltIn(6);
    // Duplicating built-in 6 yields a definition named after it; once that is saved, the next
    // duplicate must take the unused name with (2).
    const auto copy = choice->duplicate(25 * 60);
    QCOMPARE(copy->name, "Morning Wake");
    QCOMPARE(choice->save(*copy), QString());
    QCOMPARE(choice->name(), "Morning Wake");
    QCOMPARE(choice->duplicate(25 * 60)->name, "Morning Wake (2)");
}

void TestProgramChoice::deleteGoesToTheTrash()
{
    const QString path = folder->filePath("wind-down.velmora");
    QVERIFY(choice->chooseUser(path));
    // Deleting returns an empty string on success, clears the choice, removes the file from the
    // folder and leaves only the bad entry in the menu.
    QCOMPARE(choice->deleteChosen(), QString());
    QVERIFY(!choice->isChosen());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(choice->menuEntries().size(), 1);
}

void TestProgramChoice::fileGoneIsChosenNoMore()
{
    QVERIFY(choice->chooseUser(folder->filePath("wind-down.velmora")));
    QSignalSpy menu(choice.get(), &ProgramChoice::menuChanged);
    // The file is removed behind the choice's back; QTRY_VERIFY keeps the event loop running until
    // the choice notices, since that happens only after the removal is seen.
    QVERIFY(QFile::remove(folder->filePath("wind-down.velmora")));
    QTRY_VERIFY(!choice->isChosen());
    QVERIFY(menu.size() >= 1);
}

QTEST_GUILESS_MAIN(TestProgramChoice)
#include "test_programchoice.moc"
