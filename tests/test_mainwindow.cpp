/*
 * Exercises the main window through Qt Test, slot by slot. Before each test function, init()
 * builds a fresh SessionPlayer and a MainWindow bound to it, and cleanup() deletes both. A test
 * that calls cleanup() and then init() therefore gets a restarted window that must read back what
 * the last one saved. initTestCase points XDG_CONFIG_HOME at a temporary folder before any window
 * exists, so the saved settings land there and are shared by every test function of the object.
 * Data-driven tests tag each row with a widget's object name and look the widget up by the current
 * data tag.
 */
#include "app/application.h"
#include "app/programeditor.h"
#include "player/sessionplayer.h"
#include "render/sessionexport.h"
#include "session/programcatalogue.h"
#include "session/session.h"
#include "tests/windowparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

// Registers Colour and ToneKind with the meta-type system so that QTest::addColumn and QFETCH can
// carry them in data rows.
Q_DECLARE_METATYPE(Colour)
Q_DECLARE_METATYPE(ToneKind)

// The main window as a user first meets it: its fixed form and the program buttons.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowProperties();
    void widgetTree_data();
    void widgetTree();
    void comboBoxItems_data();
    void comboBoxItems();
    void initialState();
    void programButtons_data();
    void programButtons();
    void soundMenuChoosesTheToneKind_data();
    void soundMenuChoosesTheToneKind();
    void exportMessageStaysUntilTheUserActs();
    void chosenProgramIsMarked();
    void quitAndCloseWindow();
    void helpMenuShowsTheNotes();
    void titleNamesTheProgramThatPlays();
    void wheelChangesNoBoxDuringASession_data();
    void wheelChangesNoBoxDuringASession();
    void wheelOpensNoDialog();
    void sessionLengthIsRemembered_data();
    void sessionLengthIsRemembered();
    void accessKeysAreUniqueInEveryMenu_data();
    void accessKeysAreUniqueInEveryMenu();

private:
    void startSession();
    // Shorthand for WindowParts::child on the window under test; the default null name is passed
    // on unchanged.
    template<typename T> T *part(const char *name = nullptr) const
    {
        return WindowParts::child<T>(window, name);
    }

    // Lives as long as the test object, so a settings file written before a simulated restart is
    // still there after it, and settings left by one test function are seen by the next.
    QTemporaryDir configHome;
    SessionPlayer *sessionPlayer = nullptr;
    MainWindow *window = nullptr;
};

// The settings the window keeps go to a folder of the test's own.
void TestMainWindow::initTestCase()
{
    QVERIFY(configHome.isValid());
    // Must run before init() builds the first window, or the settings would go to the user's real
    // configuration folder; QFile::encodeName gives the path in the file system's encoding.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
}

void TestMainWindow::init()
{
    sessionPlayer = new SessionPlayer;
    window = new MainWindow(*sessionPlayer);
    window->show();
    // Waits until the window is mapped, so geometry checks and sent events meet a real on-screen
    // window; a timeout fails init.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestMainWindow::cleanup()
{
    // The window goes first: it was built on a reference to the player, which has to stay valid
    // while the window is torn down.
    delete window;
    delete sessionPlayer;
    // Nulling both lets cleanup() run again without a double delete, as happens when a test calls
    // it itself and Qt Test calls it once more after the test.
    sessionPlayer = nullptr;
    window = nullptr;
}

void TestMainWindow::windowProperties()
{
    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmora"));
    // Equal size, minimum and maximum pin the window to a fixed 560 by 490 pixels.
    QCOMPARE(window->size(), QSize(560, 490));
    QCOMPARE(window->minimumSize(), QSize(560, 490));
    QCOMPARE(window->maximumSize(), QSize(560, 490));
    QCOMPARE(window->menuBar()->objectName(), QStringLiteral("menuBar"));
    // File, with Export Session..., Close Window and Quit; the user's own programs; the kind of
    // tone; and Help.
    QStringList menus;
    for (const QAction *menu : window->menuBar()->actions())
        menus.append(menu->text());
    // The ampersands are the menus' access-key markers, and they are part of the compared texts.
    QCOMPARE(menus, (QStringList {"&File", "&Programs", "&Sound", "&Help"}));
    QStringList fileItems;
    QList<QKeySequence> fileShortcuts;
    // The first menu-bar action is File; separators are recorded as "-" so their position is
    // checked too.
    for (const QAction *item : window->menuBar()->actions().first()->menu()->actions()) {
        fileItems.append(item->isSeparator() ? "-" : item->text());
        fileShortcuts.append(item->shortcut());
    }
    QCOMPARE(fileItems, (QStringList {"&Export Session...", "-", "&Close Window", "&Quit"}));
    // The separator has no shortcut and is matched by the empty sequence {}.
    QCOMPARE(fileShortcuts,
             (QList<QKeySequence> {QKeySequence(Qt::CTRL | Qt::Key_E),
                                   {},
                                   QKeySequence(Qt::CTRL | Qt::Key_W),
                                   QKeySequence(Qt::CTRL | Qt::Key_Q)}));
    QCOMPARE(window->statusBar()->objectName(), QStringLiteral("statusBar"));
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
    QCOMPARE(window->centralWidget()->objectName(), QStringLiteral("centralWidget"));
}

void TestMainWindow::widgetTree_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // Names in the order of the buttons program1 to program11.
    const char *names[] = {"Active Concentration",
                           "Complete Meditation",
                           "Deep Sleep",
                           "Deep Thought Meditation",
                           "Dream Sleep",
                           "Morning Wake",
                           "Quick Meditation",
                           "Relaxed to Deep Thought",
                           "Relaxed to Complete Meditation",
                           "Tired to Deep Sleep",
                           "Tired to Dreaming"};
    // Buttons are 32 pixels high and 30 apart, so program n sits at y = 60 + 30 × (n − 1); for
    // example program11 is at y 360 and overlaps program10 by 2 pixels.
    for (int n = 1; n <= 11; ++n) {
        const QByteArray objectName = "program" + QByteArray::number(n);
        // The row tag is the object name, which widgetTree() uses to find the widget.
        QTest::newRow(objectName) << "QPushButton"
                                  << "centralWidget" << QRect(20, 60 + 30 * (n - 1), 250, 32)
                                  << names[n - 1];
    }
    QTest::newRow("label") << "QLabel"
                           << "centralWidget" << QRect(50, 400, 171, 32) << "Set session duration:";
    QTest::newRow("startButton") << "QPushButton"
                                 << "centralWidget" << QRect(400, 400, 114, 32) << "Start";
    QTest::newRow("selectedLabel")
        << "QLabel"
        << "centralWidget" << QRect(30, 10, 500, 40) << "Headphones required for best results";
    // Frames and the text browser carry an empty text that widgetTree() never compares, as none of
    // them is a button, label or combo box.
    QTest::newRow("frame") << "QFrame"
                           << "centralWidget" << QRect(280, 310, 251, 71) << "";
    QTest::newRow("label_3") << "QLabel"
                             << "frame" << QRect(11, 10, 231, 20) << "Ambient Audio";
    QTest::newRow("comboBox") << "QComboBox"
                              << "frame" << QRect(10, 30, 231, 26) << "Pink Noise";
    QTest::newRow("frame_2") << "QFrame"
                             << "centralWidget" << QRect(280, 260, 251, 40) << "";
    QTest::newRow("Tone") << "QCheckBox"
                          << "frame_2" << QRect(10, 10, 125, 20) << "Secondary Tone";
    QTest::newRow("Visualizer") << "QCheckBox"
                                << "frame_2" << QRect(140, 10, 101, 20) << "Visualizer";
    QTest::newRow("hours") << "QComboBox"
                           << "centralWidget" << QRect(220, 400, 81, 26) << "0 h";
    QTest::newRow("minutes") << "QComboBox"
                             << "centralWidget" << QRect(310, 400, 81, 26) << "5 m";
    QTest::newRow("line") << "QFrame"
                          << "centralWidget" << QRect(415, 270, 20, 21) << "";
    QTest::newRow("sessionDescription") << "QTextBrowser"
                                        << "centralWidget" << QRect(280, 71, 250, 181) << "";
}

void TestMainWindow::widgetTree()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    // Looks the widget up by the row's tag, so each tag must be an object name.
    QWidget *widget = window->findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->metaObject()->className(), className);
    // Only the direct parent is checked, which is how the frames' children are told apart from the
    // central widget's.
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isEnabled());

    // QAbstractButton covers both push buttons and check boxes; a widget matching none of the
    // three casts has no text check.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        QCOMPARE(combo->currentText(), text);
}

void TestMainWindow::comboBoxItems_data()
{
    QTest::addColumn<QStringList>("items");
    // "Your Own Sound..." is the last entry, which wheelOpensNoDialog() counts back from.
    QTest::newRow("comboBox") << QStringList {
        "Pink Noise",  "Water",       "Rain", "Lullaby",
        "Brown Noise", "White Noise", "None", "Your Own Sound..."};
    QStringList hours;
    // Thirteen entries, from 0 h to 12 h, so an index equals its number of hours.
    for (int h = 0; h <= 12; ++h)
        hours << QStringLiteral("%1 h").arg(h);
    QTest::newRow("hours") << hours;
    QStringList minutes;
    // Eleven entries, so index i means 5 × (i + 1) minutes; for example index 3 is 20 m.
    for (int m = 5; m <= 55; m += 5)
        minutes << QStringLiteral("%1 m").arg(m);
    QTest::newRow("minutes") << minutes;
}

void TestMainWindow::comboBoxItems()
{
    QFETCH(QStringList, items);
    auto *combo = window->findChild<QComboBox *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(combo);
    QStringList actual;
    for (int i = 0; i < combo->count(); ++i)
        actual << combo->itemText(i);
    QCOMPARE(actual, items);
    // A fresh window starts each box on its first entry.
    QCOMPARE(combo->currentIndex(), 0);
}

void TestMainWindow::initialState()
{
    QVERIFY(!sessionPlayer->isRunning());

    auto *tone = part<QCheckBox>("Tone");
    auto *visualizer = part<QCheckBox>("Visualizer");
    QCOMPARE(tone->checkState(), Qt::Checked);
    QCOMPARE(visualizer->checkState(), Qt::Checked);
    // Right-to-left layout puts the visualizer's check mark after its text.
    QCOMPARE(visualizer->layoutDirection(), Qt::RightToLeft);

    auto *headline = part<QLabel>("selectedLabel");
    // pointSize() is positive only for a font given in points, so this rejects a pixel-sized
    // headline font.
    QCOMPARE(headline->font().pointSize() > 0, true);
    QVERIFY(headline->font().bold());
    QCOMPARE(headline->alignment(), Qt::AlignCenter);
    QCOMPARE(part<QLabel>("label_3")->alignment(), Qt::AlignCenter);
    QCOMPARE(part<QLabel>("label")->font().pointSize(), 11);

    auto *frame = part<QFrame>("frame");
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    auto *frame2 = part<QFrame>("frame_2");
    QCOMPARE(frame2->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame2->frameShadow(), QFrame::Raised);
    auto *line = part<QFrame>("line");
    QCOMPARE(line->frameShape(), QFrame::VLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);

    auto *description = part<QTextBrowser>("sessionDescription");
    QCOMPARE(description->font().pointSize(), 8);
    QCOMPARE(description->frameShape(), QFrame::StyledPanel);
    QCOMPARE(description->frameShadow(), QFrame::Sunken);
    QCOMPARE(description->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(description->toPlainText(),
             QStringLiteral("Please select a session from the list to the left. A description of "
                            "the session will appear in this block. \n\nAfter you have chosen a "
                            "session, choose an ambient noise, set the duration, and press start "
                            "to begin the session. "));
    // The font family lives in the rich text, not in the widget's font, so it shows only in the
    // HTML.
    QVERIFY(description->toHtml().contains("Lucida Grande"));
}

void TestMainWindow::programButtons_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<int>>("frequencies");
    QTest::addColumn<QVector<Colour>>("colours");

    // Each row gives the start, plateau and end frequency and colour, in that order.
    const Colour yellow {1, 1, 0}, red {1, 0, 0}, blue {0, 0, 1}, magenta {1, 0, 1}, cyan {0, 1, 1};
    struct Row
    {
        const char *name;
        QVector<int> frequencies;
        QVector<Colour> colours;
    };
    // Rows follow the button numbers: rows[n − 1] belongs to program n.
    const Row rows[] = {
        {"Active Concentration", {15, 27, 20}, {yellow, red, yellow}},
        {"Complete Meditation", {20, 3, 20}, {yellow, blue, red}},
        {"Deep Sleep", {20, 3, 20}, {yellow, red, blue}},
        {"Deep Thought Meditation", {20, 6, 15}, {yellow, blue, red}},
        {"Dream Sleep", {20, 6, 17}, {yellow, red, blue}},
        {"Morning Wake", {13, 27, 20}, {magenta, cyan, blue}},
        {"Quick Meditation", {20, 10, 17}, {yellow, red, blue}},
        {"Relaxed to Deep Thought", {13, 6, 13}, {yellow, blue, red}},
        {"Relaxed to Complete Meditation", {13, 3, 13}, {yellow, blue, red}},
        {"Tired to Deep Sleep", {13, 3, 20}, {yellow, red, blue}},
        {"Tired to Dreaming", {13, 6, 20}, {yellow, red, blue}},
    };
    for (int n = 1; n <= 11; ++n) {
        const Row &row = rows[n - 1];
        QTest::newRow(row.name) << n << row.name << row.frequencies << row.colours;
    }
}

void TestMainWindow::programButtons()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QVector<int>, frequencies);
    QFETCH(QVector<Colour>, colours);

    // Select another program first, so that everything below must come from this click.
    QTest::mouseClick(part<QPushButton>(number == 6 ? "program1" : "program6"), Qt::LeftButton);
    QTest::mouseClick(part<QPushButton>(("program" + QByteArray::number(number)).constData()),
                      Qt::LeftButton);

    QCOMPARE(part<QLabel>("selectedLabel")->text(), name);
    const QString description = part<QTextBrowser>("sessionDescription")->toPlainText();
    // The text must match the catalogue's Latin-1 description exactly; only program 7's
    // description begins with a space, and the check below proves that space is not trimmed.
    QCOMPARE(description, QString::fromLatin1(ProgramCatalogue::program(number).description));
    QCOMPARE(description.startsWith(' '), number == 7);
    QVERIFY(description.length() > 100);

    // Start plays the selected program.
    part<QCheckBox>("Visualizer")->setChecked(false);
    QTest::mouseClick(part<QPushButton>("startButton"), Qt::LeftButton);
    const Program *program = sessionPlayer->program();
    // Compares addresses: the player holds the catalogue's own entry, not an equal copy.
    QCOMPARE(program, &ProgramCatalogue::program(number));
    QCOMPARE(
        QVector<int>({program->startFrequency, program->plateauFrequency, program->endFrequency}),
        frequencies);
    QVERIFY(program->startColour == colours[0]);
    QVERIFY(program->plateauColour == colours[1]);
    QVERIFY(program->endColour == colours[2]);
}

void TestMainWindow::soundMenuChoosesTheToneKind_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<ToneKind>("kind");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("headline");

    const QString speakers = QStringLiteral("Plays on speakers or headphones");
    // The choice is the action's index in the Sound menu. The binaural row comes last, so the
    // saved setting ends on the kind the window starts with.
    QTest::newRow("isochronic") << 1 << ToneKind::Isochronic << "isochronic" << speakers;
    QTest::newRow("monaural") << 2 << ToneKind::Monaural << "monaural" << speakers;
    QTest::newRow("binaural again") << 0 << ToneKind::Binaural << "binaural"
                                    << "Headphones required for best results";
}

// The menu offers the kinds as one choice; the choice goes to the player and into the settings
// file, and the next window starts with it.
void TestMainWindow::soundMenuChoosesTheToneKind()
{
    QFETCH(int, choice);
    QFETCH(ToneKind, kind);
    QFETCH(QString, saved);
    QFETCH(QString, headline);

    auto *menu = window->findChild<QMenu *>(QStringLiteral("soundMenu"));
    QVERIFY(menu);
    QStringList labels;
    for (QAction *action : menu->actions())
        labels << action->text();
    QCOMPARE(labels,
             (QStringList {"&Binaural Beat (Headphones)", "&Isochronic Pulses (Speakers)",
                           "&Monaural Beat (Speakers)"}));
    // trigger() acts as choosing the item without opening the menu.
    menu->actions().at(choice)->trigger();
    QCOMPARE(sessionPlayer->toneKind(), kind);
    // Until a program is chosen, the headline says whether the kind needs headphones.
    auto *label = window->findChild<QLabel *>(QStringLiteral("selectedLabel"));
    QCOMPARE(label->text(), headline);
    // Exactly one kind is checked, the one just chosen.
    for (int i = 0; i < menu->actions().size(); ++i)
        QCOMPARE(menu->actions().at(i)->isChecked(), i == choice);

    // The file lands under XDG_CONFIG_HOME as set in initTestCase, and the choice is stored under
    // the key "tone".
    QFile file(configHome.filePath("velmora/velmora.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("tone=" + saved.toLatin1()), "not in the settings file");

    // A simulated restart: the new window must take the kind from the settings file alone.
    cleanup();
    init();
    QCOMPARE(sessionPlayer->toneKind(), kind);
    // Fetched again, because the old menu was deleted with the old window.
    menu = window->findChild<QMenu *>(QStringLiteral("soundMenu"));
    QVERIFY(menu->actions().at(choice)->isChecked());
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("selectedLabel"))->text(), headline);

    // A chosen program's name stays, whatever the kind.
    window->findChild<QPushButton *>(QStringLiteral("program3"))->click();
    // (choice + 1) % 3 picks another kind, for example 2 becomes 0, to show that the chosen
    // program's name (program3, Deep Sleep) is kept over the kind's headline.
    menu->actions().at((choice + 1) % menu->actions().size())->trigger();
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("selectedLabel"))->text(),
             QStringLiteral("Deep Sleep"));
}

// "Session exported to..." is what the user last asked for: a menu's passing tip or the sound's
// state may cover it, and it comes back, until the user chooses, starts or exports again.
void TestMainWindow::exportMessageStaysUntilTheUserActs()
{
    // Emitting the export job's finished signal directly makes the window post its export message
    // without running an export.
    auto *job = window->findChild<ExportJob *>();
    QVERIFY(job);
    emit job->finished(true, false, QString());
    QStatusBar *bar = window->statusBar();
    const QString exported = bar->currentMessage();
    QVERIFY2(exported.startsWith(QLatin1String("Session exported to")), qPrintable(exported));

    // The window normally shows a status tip in the status bar. When an empty tip takes it away,
    // the export message must come back, and clearMessage() alone must not remove it either.
    QStatusTipEvent tip(QStringLiteral("A menu item's tip"));
    QApplication::sendEvent(window, &tip);
    QCOMPARE(bar->currentMessage(), QStringLiteral("A menu item's tip"));
    QStatusTipEvent tipGone {QString()};
    QApplication::sendEvent(window, &tipGone);
    QCOMPARE(bar->currentMessage(), exported);
    bar->clearMessage();
    QCOMPARE(bar->currentMessage(), exported);

    // Choosing a program ends the message; a later empty tip must not bring it back.
    window->findChild<QPushButton *>(QStringLiteral("program2"))->click();
    QVERIFY(bar->currentMessage().isEmpty());
    QStatusTipEvent later {QString()};
    QApplication::sendEvent(window, &later);
    QVERIFY(bar->currentMessage().isEmpty());
}

// A session of Deep Sleep in virtual time, without the light.
void TestMainWindow::startSession()
{
    // A clock pinned at 1000000 and no self-ticking keep the player from moving on its own, so the
    // session stays where the test leaves it.
    sessionPlayer->setClock([] { return qint64(1000000); });
    sessionPlayer->setSelfTicking(false);
    part<QCheckBox>("Visualizer")->setChecked(false);
    // Program 3 is Deep Sleep, the name the title test expects.
    part<QPushButton>("program3")->click();
    part<QPushButton>("startButton")->click();
    QVERIFY(sessionPlayer->isRunning());
}

// The button of the program chosen stays down, and only its; a second click leaves it so.
void TestMainWindow::chosenProgramIsMarked()
{
    // Collects the object names of the checked program buttons, in button order.
    const auto checkedButtons = [this] {
        QStringList names;
        for (int number = 1; number <= 11; ++number) {
            const QByteArray name = "program" + QByteArray::number(number);
            if (part<QPushButton>(name.constData())->isChecked())
                names.append(QString::fromLatin1(name));
        }
        return names;
    };
    QCOMPARE(checkedButtons(), QStringList());
    part<QPushButton>("program3")->click();
    QCOMPARE(checkedButtons(), QStringList {"program3"});
    part<QPushButton>("program5")->click();
    QCOMPARE(checkedButtons(), QStringList {"program5"});
    // A second click on the chosen button must not uncheck it, unlike a plain checkable button.
    part<QPushButton>("program5")->click();
    QCOMPARE(checkedButtons(), QStringList {"program5"});
}

// Quit asks the program to end as a close of the window does; Ctrl+W closes the window.
void TestMainWindow::quitAndCloseWindow()
{
    // The window is activated first so that the key shortcuts reach it; Ctrl+Q must emit
    // quitRequested exactly once.
    QSignalSpy quit(window, &MainWindow::quitRequested);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(quit.size(), 1);
    QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!window->isVisible());
}

void TestMainWindow::helpMenuShowsTheNotes()
{
    auto *help = part<QMenu>("helpMenu");
    QStringList items;
    for (const QAction *item : help->actions())
        items.append(item->text());
    QCOMPARE(items, (QStringList {"&Health Note", "&About Velmora"}));

    window->findChild<QAction *>("healthNoteAction")->trigger();
    QPointer<QMessageBox> note = window->findChild<QMessageBox *>("healthNote");
    QVERIFY(note);
    QTRY_VERIFY(note->isVisible());
    QVERIFY(note->informativeText().contains("photosensitive epilepsy"));
    note->button(QMessageBox::Close)->click();
    QTRY_VERIFY(!note);

    window->findChild<QAction *>("aboutAction")->trigger();
    QPointer<QMessageBox> about = window->findChild<QMessageBox *>("aboutVelmora");
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), "About Velmora");
    QVERIFY(about->text().contains("Velmora 1."));
    about->button(QMessageBox::Close)->click();
    QTRY_VERIFY(!about);
}

void TestMainWindow::titleNamesTheProgramThatPlays()
{
    startSession();
    // While a session plays, the title is the program's name followed by " - " and the
    // application's name; a second click on Start stops the session.
    QCOMPARE(window->windowTitle(), "Deep Sleep - Velmora");
    part<QPushButton>("startButton")->click();
    QVERIFY(!sessionPlayer->isRunning());
    QCOMPARE(window->windowTitle(), "Velmora");
}

namespace {

// Each notch is 120 units of vertical angle delta, one standard wheel step, and positive values
// turn the wheel up. A combo box moves to the previous entry on a turn up. The event is sent
// straight to the widget, with no pointer movement needed.
void turnWheel(QWidget *widget, int notches)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

void TestMainWindow::wheelChangesNoBoxDuringASession_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    // Index 1 leaves room for one turn up afterwards, checked as index − 1.
    QTest::newRow("ambient sound") << "comboBox" << 1;
    QTest::newRow("hours") << "hours" << 1;
    QTest::newRow("minutes") << "minutes" << 1;
}

// A wheel that passes over a box while a session plays changes nothing; once it has ended the
// wheel works again.
void TestMainWindow::wheelChangesNoBoxDuringASession()
{
    QFETCH(QString, box);
    QFETCH(int, index);
    auto *comboBox = part<QComboBox>(box.toLatin1().constData());
    comboBox->setCurrentIndex(index);
    const AmbientChoice sound = sessionPlayer->ambientSound();
    startSession();
    // Down, up and up come to one notch up in all; any of them taking effect would leave a
    // different index.
    turnWheel(comboBox, -1);
    turnWheel(comboBox, 1);
    turnWheel(comboBox, 1);
    QCOMPARE(comboBox->currentIndex(), index);
    // The player's sound is checked as well, so a change that reached the player but not the box
    // would still fail.
    QVERIFY(sessionPlayer->ambientSound() == sound);

    part<QPushButton>("startButton")->click();
    turnWheel(comboBox, 1);
    QCOMPARE(comboBox->currentIndex(), index - 1);
}

// "Your Own Sound..." asks for a file: it takes a click, and the wheel stops before it.
void TestMainWindow::wheelOpensNoDialog()
{
    auto *box = part<QComboBox>("comboBox");
    // The entry just before "Your Own Sound...".
    box->setCurrentIndex(box->count() - 2);
    bool dialogOpened = false;
    // Polls every 50 ms for a modal dialog and closes it. A dialog opened by the wheel would run
    // its own event loop, so the timer still fires, records it and lets the test go on.
    QTimer closeAnyDialog;
    connect(&closeAnyDialog, &QTimer::timeout, this, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialogOpened = true;
            dialog->close();
        }
    });
    closeAnyDialog.start(50);
    // A turn down would move onto "Your Own Sound..."; the box must stay where it was.
    turnWheel(box, -1);
    QVERIFY(!dialogOpened);
    QCOMPARE(box->currentIndex(), box->count() - 2);
    turnWheel(box, 1);
    QCOMPARE(box->currentIndex(), box->count() - 3);
}

void TestMainWindow::sessionLengthIsRemembered_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    // Tags give the length and values give indices: minute index 3 is 20 m, 10 is 55 m and 0 is 5
    // m. The last row puts both boxes back on their first entries for the tests after it.
    QTest::newRow("2 h 20 m") << 2 << 3;
    QTest::newRow("12 h 55 m") << 12 << 10;
    QTest::newRow("0 h 5 m") << 0 << 0;
}

void TestMainWindow::sessionLengthIsRemembered()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    part<QComboBox>("hours")->setCurrentIndex(hours);
    part<QComboBox>("minutes")->setCurrentIndex(minutes);
    // A simulated restart, so the indices must come from the saved settings.
    cleanup();
    init();
    QCOMPARE(part<QComboBox>("hours")->currentIndex(), hours);
    QCOMPARE(part<QComboBox>("minutes")->currentIndex(), minutes);
}

void TestMainWindow::accessKeysAreUniqueInEveryMenu_data()
{
    QTest::addColumn<QString>("language");
    // English is added first; the rest come from the build-defined, space-separated language list,
    // with empty parts from doubled spaces dropped.
    const QStringList languages = QStringList {QStringLiteral("en")} +
        QStringLiteral(VELMORA_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

namespace {

// The letters after the single ampersands of each text; a text without one is reported.
QStringList clashingAccessKeys(const QString &where, const QStringList &texts)
{
    // taken maps each lowercase key letter to the text that took it first.
    QStringList problems;
    QMap<QChar, QString> taken;
    for (const QString &text : texts) {
        // A doubled ampersand is a literal ampersand and is removed first; for example "Rock &&
        // &Roll" becomes "Rock  &Roll", whose key is 'r'.
        const QString plain = QString(text).replace(QLatin1String("&&"), QString());
        const qsizetype at = plain.indexOf(QLatin1Char('&'));
        // A text with no single ampersand, or one that ends in an ampersand, has no access key.
        if (at < 0 || at + 1 >= plain.size()) {
            problems.append(QStringLiteral("%1: \"%2\" has no access key").arg(where, text));
            continue;
        }
        // Lowercased so that, for example, "&File" and "&find" are counted as a clash on 'f'.
        const QChar key = plain.at(at + 1).toLower();
        if (taken.contains(key))
            problems.append(QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                                .arg(where, taken.value(key), text, key));
        // insert() overwrites, so a third text on the same key is reported against the second.
        taken.insert(key, text);
    }
    return problems;
}

} // namespace

// Every menu's title and every item of every menu has an access key, none twice in one menu, in
// every language the window speaks; so has every label and button of the program editor. The
// user's own programs, listed by name, have none.
void TestMainWindow::accessKeysAreUniqueInEveryMenu()
{
    QFETCH(QString, language);
    // The old window is removed before the translator changes, and the new one is built after it,
    // so its texts come from the new language.
    cleanup();
    installTranslations(QLocale(language));
    init();
    QStringList problems;
    QStringList titles;
    for (QAction *menuAction : window->menuBar()->actions()) {
        titles.append(menuAction->text());
        QMenu *menu = menuAction->menu();
        // Emitting aboutToShow lets a menu that fills itself on opening have its items before they
        // are read.
        emit menu->aboutToShow();
        QStringList items;
        for (const QAction *item : menu->actions()) {
            // Separators and items carrying data are left out; the rest must each have a key.
            if (!item->isSeparator() && !item->data().isValid())
                items.append(item->text());
        }
        problems += clashingAccessKeys(menuAction->text(), items);
    }
    problems += clashingAccessKeys(QStringLiteral("menu bar"), titles);
    // The program editor's labels and buttons, Save and Cancel aside: those are Qt's own.
    ProgramDefinition program;
    program.name = QStringLiteral("Nap");
    // A one-stage program is enough to give the editor its stage controls, including the colour
    // cell's tool button used below.
    program.stages = {{{StageLength::Kind::Rest, 0, 0}, 10, 10, {0, 0, 1}, {0, 0, 1}}};
    {
        // The editor is a stack object parented to the window, and it is destroyed at the end of
        // this block, before cleanup() deletes the window; the other order would delete it twice.
        ProgramEditor editor(program, 300, window);
        QStringList texts;
        for (const QLabel *label : editor.findChildren<QLabel *>()) {
            // Only labels with a buddy are checked, because only those pass their access key on to
            // a field.
            if (label->buddy())
                texts.append(label->text());
        }
        for (const QAbstractButton *button : editor.findChildren<QAbstractButton *>()) {
            const bool labelled = qobject_cast<const QPushButton *>(button) ||
                qobject_cast<const QCheckBox *>(button);
            // Push buttons and check boxes count; those inside a QDialogButtonBox are skipped.
            if (labelled && !qobject_cast<QDialogButtonBox *>(button->parentWidget()))
                texts.append(button->text());
        }
        problems += clashingAccessKeys(editor.windowTitle(), texts);
        // The menu of colours on a colour cell's button.
        const QToolButton *colourButton = editor.findChild<QToolButton *>();
        QVERIFY(colourButton && colourButton->menu());
        QStringList colours;
        for (const QAction *item : colourButton->menu()->actions()) {
            if (!item->isSeparator())
                colours.append(item->text());
        }
        problems += clashingAccessKeys(QStringLiteral("colours"), colours);
    }
    // English and a fresh window are restored before the verdict, because a failing QVERIFY2
    // returns at once and would otherwise leave later tests in this language.
    cleanup();
    installTranslations(QLocale(QStringLiteral("en")));
    init();
    // Problems from every menu and from the editor are reported together, one per line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// QTEST_MAIN creates the application object and runs every private slot in declaration order.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
