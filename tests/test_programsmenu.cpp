/*
 * Drives the main window's Programs menu and the program editor as a user would, against a real
 * program folder. Before each test, init empties the folder under the temporary data home, writes
 * one good and one unreadable program, and opens a new window over a new SessionPlayer; cleanup
 * deletes both. Menu entries are read after emitting aboutToShow, which fills the menu. The editor
 * and the questions it asks are modal, so tests that open them first queue a zero-delay timer,
 * which fires inside the dialog's own event loop, finds it as the active modal widget and works
 * it.
 */
#include "app/beatplot.h"
#include "app/programeditor.h"
#include "player/sessionplayer.h"
#include "session/session.h"
#include "tests/windowparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

namespace {

// Two stages: 30 minutes from 18 Hz to 8 Hz, then the rest of the session from 8 Hz to 4 Hz. Plans
// and refusals below are worked out from these numbers.
const QByteArray windDown = "[Velmora Program]\nName=Evening Wind-Down\n"
                            "Description=From alert to drowsy.\n\n"
                            "[Stage 1]\nLength=30m\nBeat=18 to 8\nColour=yellow to blue\n\n"
                            "[Stage 2]\nLength=rest\nBeat=8 to 4\nColour=blue\n";

// A failed check returns from this helper only and is recorded against the running test.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// A file that cannot be opened reads as empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The Programs menu and the program editor, as a user meets them in the window.
class TestProgramsMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuListsTheUsersPrograms();
    void choosingOneSelectsIt();
    void badFileShowsItsError();
    void openedFileIsCopiedAndSelected();
    void tooShortSessionIsRefused();
    void usersProgramPlaysItsPlan();
    void newProgramIsSavedAndSelected();
    void editorMarksWhatItCannotRead_data();
    void editorMarksWhatItCannotRead();
    void editorAddsRemovesAndMovesStages();
    void editorAsksBeforeDiscarding_data();
    void editorAsksBeforeDiscarding();
    void addStageThenTypingFillsTheNewRow();
    void deletedProgramClearsTheHeadline();
    void duplicateNeedsAProgram();
    void editorPlotsOverALengthOfItsOwn();
    void editorChoosesColoursFromAMenu();
    void editorSetsTheRestWithABox();

private:
    // Looked up by object name on each call, so it follows whichever window init made.
    QMenu *programsMenu() const { return window->findChild<QMenu *>("programsMenu"); }
    QAction *menuEntry(const QString &startingWith) const;
    QString headline() const { return WindowParts::child<QLabel>(window, "selectedLabel")->text(); }

    // Holds the data home for the whole run; folder is the program folder under it that the
    // window's library reads.
    QTemporaryDir home;
    QString folder;
    // Created in init and deleted in cleanup. The window takes the player by reference, so the
    // window is deleted first.
    SessionPlayer *player = nullptr;
    MainWindow *window = nullptr;
};

void TestProgramsMenu::initTestCase()
{
    // With XDG_DATA_HOME here, the window's library reads home/velmora/programs.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    folder = home.filePath("velmora/programs");
}

void TestProgramsMenu::init()
{
    // Files saved or imported by the previous test are removed, so each test starts with the same
    // two.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    writeFile(folder + "/wind-down.velmora", windDown);
    writeFile(folder + "/bad.velmora", "[Velmora Program]\nName=Bad\n\n[Stage 1]\nLength=soon\n");
    player = new SessionPlayer;
    window = new MainWindow(*player);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The list may fill only after the window shows, so the wait lasts until the program appears
    // in the menu.
    QTRY_VERIFY(menuEntry("Evening Wind-Down"));
}

void TestProgramsMenu::cleanup()
{
    delete window;
    delete player;
    window = nullptr;
    player = nullptr;
}

// The user's programs are listed as the menu opens.
QAction *TestProgramsMenu::menuEntry(const QString &startingWith) const
{
    // Emitting aboutToShow refreshes the entries without showing the menu.
    emit programsMenu()->aboutToShow();
    for (QAction *action : programsMenu()->actions()) {
        if (action->text().startsWith(startingWith))
            return action;
    }
    // Null when no entry starts with the text, so callers also use this to test whether an entry
    // is there.
    return nullptr;
}

void TestProgramsMenu::menuListsTheUsersPrograms()
{
    emit programsMenu()->aboutToShow();
    QStringList texts;
    for (QAction *action : programsMenu()->actions())
        texts.append(action->isSeparator() ? "-" : action->text());
    // Six fixed entries and a separator, then one entry per program: eight in all with the two in
    // the folder.
    QCOMPARE(texts.mid(0, 6),
             QStringList({"&New Program...", "&Open Program File...", "&Edit Program...",
                          "D&uplicate Program...", "&Delete Program", "-"}));
    QCOMPARE(texts.size(), 8);
    // A bad file by its name and a short mark; its error in the tooltip.
    QCOMPARE(texts[6], "bad (error)");
    const QString error = programsMenu()->actions().at(6)->toolTip();
    // The tooltip holds the full path, the stage and the line.
    QVERIFY2(error.startsWith(folder + "/bad.velmora: Stage 1 (line 4): there is no Beat"),
             qPrintable(error));
    QVERIFY(programsMenu()->toolTipsVisible());
    QCOMPARE(texts[7], "Evening Wind-Down");
    // New and Open take the platform's standard shortcuts.
    QCOMPARE(window->findChild<QAction *>("newProgramAction")->shortcut(), QKeySequence::New);
    QCOMPARE(window->findChild<QAction *>("openProgramAction")->shortcut(), QKeySequence::Open);
}

void TestProgramsMenu::choosingOneSelectsIt()
{
    // The signal's first argument is the chosen program's name.
    QSignalSpy selected(window, &MainWindow::programSelected);
    menuEntry("Evening Wind-Down")->trigger();
    QCOMPARE(headline(), "Evening Wind-Down");
    QCOMPARE(WindowParts::child<QTextBrowser>(window, "sessionDescription")->toPlainText(),
             "From alert to drowsy.");
    QCOMPARE(selected.value(0).value(0).toString(), "Evening Wind-Down");
    // The chosen program's entry is checked the next time the menu opens.
    QVERIFY(menuEntry("Evening Wind-Down")->isChecked());

    // A program button chooses a built-in program again.
    WindowParts::child<QPushButton>(window, "program3")->click();
    QCOMPARE(headline(), "Deep Sleep");
    QVERIFY(!menuEntry("Evening Wind-Down")->isChecked());
}

void TestProgramsMenu::badFileShowsItsError()
{
    menuEntry("bad")->trigger();
    // An unreadable program can still be chosen: the headline marks it, and the description shows
    // the error.
    QCOMPARE(headline(), "bad: this program's file has an error");
    QVERIFY(WindowParts::child<QTextBrowser>(window, "sessionDescription")
                ->toPlainText()
                .contains("bad.velmora: Stage 1 (line 4): there is no Beat"));
    WindowParts::child<QPushButton>(window, "startButton")->click();
    // Start does nothing for it.
    QVERIFY(!player->isRunning());
}

void TestProgramsMenu::openedFileIsCopiedAndSelected()
{
    QTemporaryDir elsewhere;
    const QString original = elsewhere.filePath("from-a-friend.velmora");
    // Same name, with the last stage ramping to 2 Hz instead of 4. The stages differ, so the
    // import keeps both and names the copy "(2)".
    const QByteArray other = QByteArray(windDown).replace("8 to 4", "8 to 2");
    writeFile(original, other);
    window->openProgramFiles({original});
    QCOMPARE(headline(), "Evening Wind-Down (2)");
    // The opened file is left as it was.
    QCOMPARE(contents(original), other);
    QVERIFY(menuEntry("Evening Wind-Down (2)"));
    QVERIFY(menuEntry("Evening Wind-Down (2)")->isChecked());
    // The copy was added: wind-down, bad and the copy.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
}

void TestProgramsMenu::tooShortSessionIsRefused()
{
    menuEntry("Evening Wind-Down")->trigger();
    // The window's length is 5 minutes until changed; the program needs 30.
    WindowParts::child<QPushButton>(window, "startButton")->click();
    // Starting is refused, and the reason takes the headline's place.
    QCOMPARE(headline(), "This program needs at least 30 min.");
    QVERIFY(!player->isRunning());
    // A length long enough takes the refusal away.
    WindowParts::child<QComboBox>(window, "minutes")->setCurrentIndex(6);
    QCOMPARE(headline(), "Evening Wind-Down");
}

namespace {

// Its plan for 55 minutes, worked out here: 30 minutes from 18 Hz to 8 Hz, then the 25 left from
// 8 Hz to 4 Hz.
double windDownBeat(double seconds)
{
    // The beat is linear between the points. At 900 s it is 18 + (8 - 18) * 900 / 1800 = 13 Hz; at
    // 2400 s it is 8 + (4 - 8) * 600 / 1500 = 6.4 Hz. The 1500 is the session's 3300 s less the
    // first stage's 1800.
    return seconds < 1800 ? 18 + (8 - 18) * seconds / 1800 : 8 + (4 - 8) * (seconds - 1800) / 1500;
}

// Read by the player's clock; a file-scope variable lets a lambda with no captures read it.
qint64 virtualNowMs = 0;

} // namespace

// Started from the window, in virtual time, the session has the beat the program plans at each
// tone loop's start, and ends when the program does.
void TestProgramsMenu::usersProgramPlaysItsPlan()
{
    menuEntry("Evening Wind-Down")->trigger();
    // The entry for the 55 minutes this test works out.
    WindowParts::child<QComboBox>(window, "minutes")->setCurrentIndex(10);
    // Every time below is this base plus the seconds into the session.
    virtualNowMs = 1000000;
    player->setClock([] { return virtualNowMs; });
    // With self ticking off, the session moves only when tick() is called, at the times set here.
    player->setSelfTicking(false);
    window->findChild<QCheckBox *>("Visualizer")->setChecked(false);
    WindowParts::child<QPushButton>(window, "startButton")->click();
    QVERIFY(player->isRunning());
    QCOMPARE(player->programName(), "Evening Wind-Down");
    // Every 15 seconds, each beat must be within 1 Hz of the straight-line plan above.
    for (int start = 0; start < 55 * 60; start += 15) {
        virtualNowMs = 1000000 + qint64(start) * 1000;
        player->tick();
        QVERIFY2(qAbs(player->session().beatFrequency() - windDownBeat(start)) <= 1,
                 qPrintable(QStringLiteral("%1 Hz at %2 s, not %3 Hz")
                                .arg(player->session().beatFrequency())
                                .arg(start)
                                .arg(windDownBeat(start))));
    }
    // A minute past the 55-minute session, the player has stopped.
    virtualNowMs = 1000000 + 56 * 60 * 1000;
    player->tick();
    QVERIFY(!player->isRunning());
}

void TestProgramsMenu::newProgramIsSavedAndSelected()
{
    bool edited = false;
    // trigger() runs the modal editor's own event loop and returns only once the editor closes, so
    // this timer fires inside it.
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<ProgramEditor *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), "New Program");
        editor->findChild<QLineEdit *>("nameEdit")->setText("Ten for Twenty");
        QTableWidget *table = editor->findChild<QTableWidget *>("stagesTable");
        // A new program starts with one stage row; only its length and starting beat are typed.
        table->item(0, ProgramEditor::LengthColumn)->setText("20m");
        table->item(0, ProgramEditor::BeatFromColumn)->setText("10");
        edited = true;
        editor->findChild<QPushButton *>("saveButton")->click();
    });
    window->findChild<QAction *>("newProgramAction")->trigger();
    // Shows that the lambda ran before trigger returned.
    QVERIFY(edited);
    QCOMPARE(headline(), "Ten for Twenty");
    const QByteArray saved = contents(folder + "/ten-for-twenty.velmora");
    QVERIFY2(saved.contains("Name=Ten for Twenty\n"), saved.constData());
    // The stage's colour was not touched, and it is saved as blue.
    QVERIFY2(saved.contains("[Stage 1]\nLength=20m\nBeat=10\nColour=blue\n"), saved.constData());
}

void TestProgramsMenu::editorMarksWhatItCannotRead_data()
{
    // markedRow is the row expected to carry the mark, which can differ from the row edited;
    // plotted says whether the plot keeps a plan.
    QTest::addColumn<int>("row"); // -1 for the name
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("markedRow");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("plotted");

    QTest::newRow("beat too high")
        << 0 << int(ProgramEditor::BeatToColumn) << "99" << 0
        << "Stage 1, Beat to (Hz): Write a beat from 0.5 to 40 Hz." << false;
    QTest::newRow("a ramp in one beat's field")
        << 1 << int(ProgramEditor::BeatFromColumn) << "8 to 4" << 1
        << "Stage 2, Beat from (Hz): Write a beat from 0.5 to 40 Hz." << false;
    QTest::newRow("length not a length")
        << 0 << int(ProgramEditor::LengthColumn) << "soon" << 0
        << "Stage 1, Length: Write a time such as 90s, 5m or 1h30m, a share of the session "
           "such as 20%, or rest."
        << false;
    // Stage 1 is set to rest while stage 2 already takes it, so the mark goes on stage 2's length.
    QTest::newRow("two rests") << 0 << int(ProgramEditor::LengthColumn) << "rest" << 1
                               << "Stage 2, Length: Stage 1 takes the rest already; only one "
                                  "stage may."
                               << false;
    QTest::newRow("unknown colour") << 1 << int(ProgramEditor::ColourToColumn) << "mauve" << 1
                                    << "Stage 2, Colour to: Write one of yellow, red, blue, "
                                       "magenta, cyan, or #rrggbb."
                                    << false;
    // A missing name stops Save but not the plot.
    QTest::newRow("no name") << -1 << 0 << "" << -1 << "Name: a program needs a name." << true;
}

void TestProgramsMenu::editorMarksWhatItCannotRead()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, markedRow);
    QFETCH(QString, problem);
    QFETCH(bool, plotted);
    // Opened for a 3600 s session: stage 1 takes 1800 s, and the rest stage takes the other 1800.
    ProgramEditor editor(*ProgramFile::parse(windDown, "w").program, 3600, window);
    editor.show();
    QVERIFY(editor.isValid());
    auto *save = editor.findChild<QPushButton *>("saveButton");
    auto *plot = editor.findChild<BeatPlot *>("plot");
    QVERIFY(save->isEnabled());
    QCOMPARE(plot->plan().size(), 2);
    QCOMPARE(plot->plan()[0].lengthSeconds, 1800);

    QTableWidget *table = editor.findChild<QTableWidget *>("stagesTable");
    QLineEdit *name = editor.findChild<QLineEdit *>("nameEdit");
    QTableWidgetItem *item = row >= 0 ? table->item(row, column) : nullptr;
    const QString before = item ? item->text() : name->text();
    if (item)
        item->setText(text);
    else
        name->setText(text);
    QCOMPARE(editor.problemList(), QStringList {problem});
    QVERIFY(!save->isEnabled());
    QCOMPARE(editor.findChild<QLabel *>("problemsLabel")->text(), problem);
    // Marked where it is, with its reason.
    const QString reason =
        markedRow >= 0 ? table->item(markedRow, column)->toolTip() : name->toolTip();
    // The tooltip is matched from its second character, so its first letter may differ in case. A
    // tooltip "A program needs a name." would match the end of "Name: a program needs a name."
    QVERIFY2(!reason.isEmpty() && problem.endsWith(reason.mid(1)), qPrintable(reason));
    if (markedRow >= 0)
        QVERIFY(table->item(markedRow, column)->background().color().alpha() > 0);
    QCOMPARE(!plot->plan().isEmpty(), plotted);

    // Written as it was, the mark goes, and Save is back.
    if (item)
        item->setText(before);
    else
        name->setText(before);
    // Putting the text back clears the problem and the mark, and brings the plan back.
    QVERIFY(editor.isValid());
    QVERIFY(save->isEnabled());
    QVERIFY(markedRow < 0 || table->item(markedRow, column)->toolTip().isEmpty());
    QCOMPARE(plot->plan().size(), 2);
}

void TestProgramsMenu::editorAddsRemovesAndMovesStages()
{
    ProgramEditor editor(*ProgramFile::parse(windDown, "w").program, 3600, window);
    editor.show();
    QTableWidget *table = editor.findChild<QTableWidget *>("stagesTable");
    auto *plot = editor.findChild<BeatPlot *>("plot");

    // Row 1, the rest stage, is current, so Add puts the new stage after it.
    table->setCurrentCell(1, 0);
    editor.findChild<QPushButton *>("addButton")->click();
    QCOMPARE(table->rowCount(), 3);
    // A new stage holds where the one before it ends, for five minutes.
    QCOMPARE(table->item(2, ProgramEditor::LengthColumn)->text(), "5m");
    QCOMPARE(table->item(2, ProgramEditor::BeatFromColumn)->text(), "4");
    QCOMPARE(editor.program().stages.size(), 3);
    QCOMPARE(plot->plan().size(), 3);
    // With a 5-minute stage added, the rest shrinks to 3600 - 1800 - 300 = 1500 s.
    QCOMPARE(plot->plan()[1].lengthSeconds, 1500);

    // Up moves the new stage above the rest stage, and the current row follows it.
    editor.findChild<QPushButton *>("upButton")->click();
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(editor.program().stages[1].length.seconds, 300);
    QCOMPARE(editor.program().stages[2].length.kind, StageLength::Kind::Rest);

    // Remove takes the current row, the 5-minute stage, and the rest goes back to 1800 s.
    editor.findChild<QPushButton *>("removeButton")->click();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(editor.program().stages.size(), 2);
    QVERIFY(editor.isValid());
    QCOMPARE(plot->plan()[1].lengthSeconds, 1800);
}

void TestProgramsMenu::editorAsksBeforeDiscarding_data()
{
    // typed is the name typed over the selected default; closedBy is Cancel, Escape or the
    // window's close.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("closedBy");
    QTest::addColumn<QString>("answer"); // the button of the question; none when none is asked

    QTest::newRow("Cancel, Discard") << "Changed"
                                     << "cancel"
                                     << "discardButton";
    QTest::newRow("Escape, Save") << "Changed"
                                  << "escape"
                                  << "saveButton";
    QTest::newRow("window's close, Cancel") << "Changed"
                                            << "close"
                                            << "cancel";
    QTest::newRow("Escape, Cancel") << "Changed"
                                    << "escape"
                                    << "cancel";
    QTest::newRow("Cancel, Save") << "Changed"
                                  << "cancel"
                                  << "saveButton";
    QTest::newRow("unchanged, Escape") << ""
                                       << "escape"
                                       << "";
}

// With unsaved changes, each way out of the editor asks, naming the program; Discard throws the
// changes away, Save saves them, Cancel goes back to them. Without changes none asks.
void TestProgramsMenu::editorAsksBeforeDiscarding()
{
    QFETCH(QString, typed);
    QFETCH(QString, closedBy);
    QFETCH(QString, answer);
    QString asked;
    bool openAfterCancel = false;
    // The outer timer fires inside the editor's loop. The inner one is queued before the editor is
    // closed, so it fires inside the question's loop if a question is asked.
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<ProgramEditor *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        // A failed check leaves no editor open to hold the test up.
        const auto closeEditor = qScopeGuard([editor] {
            if (editor->isVisible())
                editor->done(QDialog::Rejected);
        });
        // The name starts selected: typing replaces it.
        auto *name = editor->findChild<QLineEdit *>("nameEdit");
        if (!typed.isEmpty())
            QTest::keyClicks(name, typed);
        QTimer::singleShot(0, this, [&] {
            auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no question there is nothing to answer, and asked stays empty.
            if (!question || question->objectName() != "unsavedChanges")
                return;
            asked = question->text();
            // If a question comes when none is expected, Discard answers it, so the test fails on
            // asked instead of waiting.
            if (answer == "cancel")
                question->button(QMessageBox::Cancel)->click();
            else if (answer.isEmpty())
                question->findChild<QPushButton *>("discardButton")->click();
            else
                question->findChild<QPushButton *>(answer)->click();
        });
        if (closedBy == "cancel")
            editor->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        else if (closedBy == "escape")
            QTest::keyClick(name, Qt::Key_Escape);
        else
            editor->close();
        // After Cancel, the editor is still open and holds what was typed.
        openAfterCancel = editor->isVisible() && name->text() == typed;
    });
    window->findChild<QAction *>("newProgramAction")->trigger();

    // The question names the program by the name typed.
    QCOMPARE(asked,
             answer.isEmpty() ? QString() : "Save the changes to \"Changed\" before closing?");
    QCOMPARE(openAfterCancel, answer == "cancel");
    const bool saved = answer == "saveButton";
    QCOMPARE(QFile::exists(folder + "/changed.velmora"), saved);
    // When nothing was saved, no program is selected, and the window's default headline shows.
    QCOMPARE(headline(), saved ? "Changed" : "Headphones required for best results");
}

// The new row's first cell takes what is typed next, whatever had the focus.
void TestProgramsMenu::addStageThenTypingFillsTheNewRow()
{
    QString typedInto;
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<ProgramEditor *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        // A failed check leaves no editor open to hold the test up.
        const auto closeEditor = qScopeGuard([editor] {
            if (editor->isVisible())
                editor->done(QDialog::Rejected);
        });
        // Waits until the editor is the active window, so the focus checks below see its widgets.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        auto *name = editor->findChild<QLineEdit *>("nameEdit");
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(name->selectedText(), "New Program");
        auto *add = editor->findChild<QPushButton *>("addButton");
        // Clicked with the mouse, as a user would click it.
        QTest::mouseClick(add, Qt::LeftButton);
        // Each key goes where the keyboard's would: to the widget with the focus then.
        for (const char key : {'7', 'm'})
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTableWidget *table = editor->findChild<QTableWidget *>("stagesTable");
        // The new program's one stage, plus the row just added.
        QCOMPARE(table->rowCount(), 2);
        // The cell's editor hands its text over once back in the event loop.
        QTRY_COMPARE(table->item(1, ProgramEditor::LengthColumn)->text(), "7m");
        typedInto = table->item(1, ProgramEditor::LengthColumn)->text();
    });
    window->findChild<QAction *>("newProgramAction")->trigger();
    QCOMPARE(typedInto, "7m");
}

// The program's headline and description go with it; Delete's question names its action.
void TestProgramsMenu::deletedProgramClearsTheHeadline()
{
    // A user's program is selected, so Delete acts on it.
    menuEntry("Evening Wind-Down")->trigger();
    QCOMPARE(headline(), "Evening Wind-Down");
    QString button;
    QTimer::singleShot(0, this, [&] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(question);
        // The question's button is found by object name; its text, mnemonic included, is checked
        // below.
        auto *moveToTrash = question->findChild<QPushButton *>("moveToTrash");
        QVERIFY(moveToTrash);
        button = moveToTrash->text();
        moveToTrash->click();
    });
    // The menu is opened first, before Delete is chosen, as a user would do it.
    emit programsMenu()->aboutToShow();
    window->findChild<QAction *>("deleteProgramAction")->trigger();
    QCOMPARE(button, "Move to &Trash");
    QVERIFY(!QFile::exists(folder + "/wind-down.velmora"));
    // With the selected program gone, the window shows its default headline and description.
    QCOMPARE(headline(), "Headphones required for best results");
    QVERIFY(WindowParts::child<QTextBrowser>(window, "sessionDescription")
                ->toPlainText()
                .startsWith("Please select a session"));
}

void TestProgramsMenu::duplicateNeedsAProgram()
{
    QAction *duplicate = window->findChild<QAction *>("duplicateProgramAction");
    emit programsMenu()->aboutToShow();
    // Nothing is selected yet, so Duplicate is off.
    QVERIFY(!duplicate->isEnabled());
    WindowParts::child<QPushButton>(window, "program3")->click();
    QVERIFY(duplicate->isEnabled());
    menuEntry("bad")->trigger();
    // An unreadable program cannot be duplicated.
    QVERIFY(!duplicate->isEnabled());
}

// The window's 5 minutes are too short for the program; the dialog's own length shows it whole,
// and is no change to the program.
void TestProgramsMenu::editorPlotsOverALengthOfItsOwn()
{
    // A 300 s session, so the plot length box starts at 5 minutes.
    ProgramEditor editor(*ProgramFile::parse(windDown, "w").program, 300, window);
    editor.show();
    auto *plot = editor.findChild<BeatPlot *>("plot");
    auto *length = editor.findChild<QSpinBox *>("plotLengthBox");
    QCOMPARE(length->value(), 5);
    // Too short for the 30-minute first stage: there is no plan, only the reason.
    QVERIFY(plot->plan().isEmpty());
    QCOMPARE(plot->message(), "This program needs at least 30 min.");
    // At 60 minutes, the rest stage has 3600 - 1800 = 1800 s.
    length->setValue(60);
    QCOMPARE(plot->plan().size(), 2);
    QCOMPARE(plot->plan()[1].lengthSeconds, 1800);
    QVERIFY(
        editor.findChild<QLabel *>("plotLabel")->text().startsWith("The beat over a session of 1"));
    // Changing the plot's length does not change the program.
    QVERIFY(!editor.hasUnsavedChanges());
}

// A colour is a choice from a menu of named colours; the cell keeps the file's keyword, and the
// menu acts on the cell its button stands in, as stages move.
void TestProgramsMenu::editorChoosesColoursFromAMenu()
{
    ProgramEditor editor(*ProgramFile::parse(windDown, "w").program, 3600, window);
    editor.show();
    QTableWidget *table = editor.findChild<QTableWidget *>("stagesTable");
    // The colour-from cell shows a tool button laid over it; this finds that button by row.
    const auto button = [table](int row) {
        return qobject_cast<QToolButton *>(table->cellWidget(row, ProgramEditor::ColourFromColumn));
    };
    const auto choose = [&](int row, const QString &text) {
        // Triggers the menu entry whose text, mnemonic included, matches.
        for (QAction *action : button(row)->menu()->actions()) {
            if (action->text() == text)
                action->trigger();
        }
    };
    QVERIFY(button(0) && button(1));
    QCOMPARE(button(0)->text(), "yellow");
    QStringList items;
    for (const QAction *action : button(0)->menu()->actions())
        items.append(action->isSeparator() ? "-" : action->text());
    QCOMPARE(
        items,
        (QStringList {"&yellow", "&red", "&blue", "&magenta", "&cyan", "-", "&Other Colour..."}));
    // The cell itself cannot be typed into; only the menu changes it.
    QVERIFY(!(table->item(0, ProgramEditor::ColourFromColumn)->flags() & Qt::ItemIsEditable));

    choose(0, "&red");
    QCOMPARE(table->item(0, ProgramEditor::ColourFromColumn)->text(), "red");
    QCOMPARE(button(0)->text(), "red");
    // Red is stored as full red and no blue.
    QCOMPARE(editor.program().stages[0].colourFrom.red, 1.0f);
    QCOMPARE(editor.program().stages[0].colourFrom.blue, 0.0f);
    QVERIFY(editor.hasUnsavedChanges());

    table->setCurrentCell(0, 0);
    // Moving stage 1 down swaps the rows. The buttons follow their cells, so row 0 now shows stage
    // 2's blue.
    editor.findChild<QPushButton *>("downButton")->click();
    QCOMPARE(button(0)->text(), "blue");
    QCOMPARE(button(1)->text(), "red");
    // The menu of row 1's button changes row 1's cell only.
    choose(1, "&cyan");
    QCOMPARE(table->item(1, ProgramEditor::ColourFromColumn)->text(), "cyan");
    QCOMPARE(table->item(0, ProgramEditor::ColourFromColumn)->text(), "blue");
}

// The box shows whether the stage chosen lasts the rest of the session, and makes it do so.
void TestProgramsMenu::editorSetsTheRestWithABox()
{
    ProgramEditor editor(*ProgramFile::parse(windDown, "w").program, 3600, window);
    editor.show();
    QTableWidget *table = editor.findChild<QTableWidget *>("stagesTable");
    auto *rest = editor.findChild<QCheckBox *>("restBox");
    // Off while no stage is chosen.
    QVERIFY(!rest->isEnabled());
    table->setCurrentCell(1, ProgramEditor::BeatFromColumn);
    QVERIFY(rest->isEnabled());
    // Stage 2 takes the rest, so its box is checked.
    QVERIFY(rest->isChecked());
    table->setCurrentCell(0, ProgramEditor::BeatFromColumn);
    QVERIFY(!rest->isChecked());

    // Two stages cannot both take the rest; the box takes it from the second again.
    rest->click();
    // Checking the box on stage 1 writes rest into its length, which leaves both stages taking the
    // rest.
    QCOMPARE(table->item(0, ProgramEditor::LengthColumn)->text(), "rest");
    QCOMPARE(editor.problemList(),
             QStringList {"Stage 2, Length: Stage 1 takes the rest already; only one stage may."});
    table->setCurrentCell(1, ProgramEditor::BeatFromColumn);
    // Unchecking on stage 2 gives it a 5-minute length, so only stage 1 takes the rest.
    rest->click();
    QCOMPARE(table->item(1, ProgramEditor::LengthColumn)->text(), "5m");
    QVERIFY(editor.isValid());
    QCOMPARE(editor.program().stages[0].length.kind, StageLength::Kind::Rest);
    QCOMPARE(editor.program().stages[1].length.seconds, 300);
}

QTEST_MAIN(TestProgramsMenu)
#include "test_programsmenu.moc"
