#include "app/application.h"
#include "app/programeditor.h"
#include "player/sessionplayer.h"
#include "sound/ambientplayer.h"
#include "tests/windowparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray endless = "[Velmora Program]\nName=Endless Calm\n\n"
                           "[Stage 1]\nLength=rest\nBeat=8\nColour=blue\n";

// The format's documented example, with what other programs and people add to such a file.
const QByteArray documentedExample =
    "# Evening Wind-Down: from alert to drowsy, then down to sleep.\n"
    "[Velmora Program]\n"
    "Name=Evening Wind-Down\n"
    "Name[de]=Abendruhe\n"
    "Description=From alert to drowsy.\n"
    "Description[de]=Von wach zu m\xc3\xbc"
    "de.\n"
    "X-Author = someone\n"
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
    "[Stage 7]\n"
    "Length=20%\n"
    "Beat=8 to 4\n"
    "Colour=blue to #400000\n"
    "\n"
    "[Stagecraft]\n"
    "Lights=dim\n";

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two seconds of quiet noise, 44.1 kHz stereo.
void writeNoiseWav(const QString &path)
{
    const int frames = 2 * 44100;
    QByteArray data(frames * 4, Qt::Uninitialized);
    quint32 seed = 1;
    for (int i = 0; i < data.size(); i += 2) {
        seed = seed * 1664525u + 1013904223u;
        const qint16 sample = qint16((seed >> 16) % 4000) - 2000;
        data[i] = char(sample & 0xff);
        data[i + 1] = char((sample >> 8) & 0xff);
    }
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + data.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(2) << quint32(44100) << quint32(44100 * 4)
        << quint16(4) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(data.size());
    writeFile(path, header + data);
}

} // namespace

// What a user meets in the real window when files change under it or keys are pressed by chance:
// Stop stops whatever became of the program's file, the flashing light takes a deliberate yes in
// every language, and Edit and Save leave an unchanged file as it was.
class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stopAfterTheProgramsFileIsMovedAway();
    void editAndSaveUnchangedIsByteIdentical();
    void aMissingOwnSoundIsSaidAndFallsBack();
    void namesShowTheirAmpersands();
    void everyProgramIsReachedBeyondAScreenful();
    void deleteWithNoTrashOffersToDeleteForGood();
    void aPlainLetterDoesNotShowTheLight_data();
    void aPlainLetterDoesNotShowTheLight();

private:
    void newWindow();
    QAction *menuEntry(const QString &text) const;
    QPushButton *button(const char *name) const
    {
        return WindowParts::child<QPushButton>(window, name);
    }
    QString headline() const { return WindowParts::child<QLabel>(window, "selectedLabel")->text(); }

    QTemporaryDir home;
    QString folder;
    std::unique_ptr<WindowParts::ConfigFolder> config;
    SessionPlayer *player = nullptr;
    MainWindow *window = nullptr;
};

void TestHostile::initTestCase()
{
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    folder = home.filePath("velmora/programs");
}

void TestHostile::init()
{
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
}

void TestHostile::cleanup()
{
    delete window;
    delete player;
    window = nullptr;
    player = nullptr;
    config.reset();
    installTranslations(QLocale(QLocale::English));
}

void TestHostile::newWindow()
{
    player = new SessionPlayer;
    window = new MainWindow(*player);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_VERIFY(window->programChoice().library().isLoaded());
}

QAction *TestHostile::menuEntry(const QString &text) const
{
    QMenu *menu = window->findChild<QMenu *>("programsMenu");
    emit menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The program's file goes while its session plays: Stop still silences it, and the window comes
// back to how it was before any program was chosen.
void TestHostile::stopAfterTheProgramsFileIsMovedAway()
{
    config = std::make_unique<WindowParts::ConfigFolder>(LightWarningAnswer::Accepted);
    writeFile(folder + "/endless.velmora", endless);
    newWindow();
    const QString idleHeadline = headline();
    QAction *entry = menuEntry("Endless Calm");
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(headline(), "Endless Calm");
    window->findChild<QCheckBox *>("Visualizer")->setChecked(false);
    button("startButton")->click();
    QVERIFY(player->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(player->isSoundPlaying(), 10000);

    QTemporaryDir elsewhere;
    QVERIFY(QFile::rename(folder + "/endless.velmora", elsewhere.filePath("endless.velmora")));
    QTRY_VERIFY_WITH_TIMEOUT(!window->programChoice().isChosen(), 10000);
    QVERIFY(player->isRunning());

    button("startButton")->click();
    QVERIFY(!player->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(player->isSilent(), 10000);
    QCOMPARE(button("startButton")->text(), "Start");
    QCOMPARE(headline(), idleHeadline);
    for (int n = 1; n <= 11; ++n)
        QVERIFY(button(("program" + QByteArray::number(n)).constData())->isEnabled());
}

// The documented example, with unknown groups, keys, comments and a gap in its stage numbers,
// through Edit and Save with nothing changed: the file is as it was, to the byte.
void TestHostile::editAndSaveUnchangedIsByteIdentical()
{
    config = std::make_unique<WindowParts::ConfigFolder>(LightWarningAnswer::Accepted);
    const QString path = folder + "/evening.velmora";
    writeFile(path, documentedExample);
    newWindow();
    QAction *entry = menuEntry("Evening Wind-Down");
    QVERIFY(entry);
    entry->trigger();
    // Edit is enabled as the menu opens, for the program chosen.
    QVERIFY(menuEntry("Evening Wind-Down"));
    bool saved = false;
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<ProgramEditor *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        saved = true;
        editor->findChild<QPushButton *>("saveButton")->click();
    });
    window->findChild<QAction *>("editProgramAction")->trigger();
    QVERIFY(saved);
    QCOMPARE(contents(path), documentedExample);
}

// An own sound removed between sessions: the next session says so in the status bar, plays Pink
// Noise instead, and the box shows it.
void TestHostile::aMissingOwnSoundIsSaidAndFallsBack()
{
    config = std::make_unique<WindowParts::ConfigFolder>(LightWarningAnswer::Accepted);
    QTemporaryDir sounds;
    const QString own = sounds.filePath("rain.wav");
    writeNoiseWav(own);
    Settings().setAmbientSound(AmbientChoice::ownSound(own));
    newWindow();
    QTRY_VERIFY_WITH_TIMEOUT(player->ambientPlayer().sound() == AmbientChoice::ownSound(own),
                             20000);
    QVERIFY(QFile::remove(own));

    button("program3")->click();
    window->findChild<QCheckBox *>("Visualizer")->setChecked(false);
    button("startButton")->click();
    QVERIFY(player->isRunning());
    QCOMPARE(window->statusBar()->currentMessage(), "Your own sound \"rain.wav\" is missing.");
    QCOMPARE(player->ambientSound(), AmbientChoice(AmbientSound::PinkNoise));
    QCOMPARE(window->findChild<QComboBox *>("comboBox")->currentText(), "Pink Noise");
    QTRY_VERIFY_WITH_TIMEOUT(player->ambientPlayer().isPlaying() && player->isSoundPlaying(),
                             10000);
    QCOMPARE(window->statusBar()->currentMessage(), "Your own sound \"rain.wav\" is missing.");
    player->stop();
}

namespace {

// Answers the modal dialogs as they come, one by one, by the functions given, on the event loop
// that each one's exec() runs.
void answerDialogs(QList<std::function<void(QWidget *)>> answers)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answers]() mutable {
        QWidget *dialog = QApplication::activeModalWidget();
        if (answers.isEmpty() || !dialog || !dialog->isVisible() ||
            dialog->property("answered").toBool())
            return;
        dialog->setProperty("answered", true);
        answers.takeFirst()(dialog);
        if (answers.isEmpty())
            poll->deleteLater();
    });
    poll->start();
}

} // namespace

void TestHostile::namesShowTheirAmpersands()
{
    config = std::make_unique<WindowParts::ConfigFolder>(LightWarningAnswer::Accepted);
    writeFile(folder + "/rock.velmora", QByteArray(endless).replace("Endless Calm", "Rock & Roll"));
    newWindow();
    QAction *entry = menuEntry("Rock && Roll");
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(headline(), "Rock & Roll");
}

// A folder of 400 programs: the menu stays within the screen, and "More Programs..." lists them
// all, to choose any.
void TestHostile::everyProgramIsReachedBeyondAScreenful()
{
    config = std::make_unique<WindowParts::ConfigFolder>(LightWarningAnswer::Accepted);
    for (int n = 1; n <= 400; ++n)
        writeFile(
            QStringLiteral("%1/p%2.velmora").arg(folder).arg(n),
            QByteArray(endless).replace(
                "Endless Calm", QStringLiteral("Program %1").arg(n, 3, 10, QChar('0')).toUtf8()));
    newWindow();
    QMenu *menu = window->findChild<QMenu *>("programsMenu");
    emit menu->aboutToShow();
    QVERIFY2(menu->sizeHint().height() <= window->screen()->availableGeometry().height(),
             qPrintable(QString::number(menu->sizeHint().height())));
    QAction *more = window->findChild<QAction *>("morePrograms");
    QVERIFY(more);
    QCOMPARE(menu->actions().last(), more);

    int listed = 0;
    answerDialogs({[&](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>("allProgramsList");
        listed = list->count();
        list->setCurrentRow(349);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    }});
    more->trigger();
    QCOMPARE(listed, 400);
    QCOMPARE(headline(), "Program 350");
}

// A program the trash cannot take, as one on a file system with no trash of its own, or here one
// whose name leaves no room for the trash's note of it: Delete says what it could not do, and
// deletes the program for good when asked to.
void TestHostile::deleteWithNoTrashOffersToDeleteForGood()
{
    config = std::make_unique<WindowParts::ConfigFolder>(LightWarningAnswer::Accepted);
    const QString path = folder + "/" + QString(245, 'e') + ".velmora";
    writeFile(path, endless);
    newWindow();
    menuEntry("Endless Calm")->trigger();
    // Delete is enabled as the menu opens, for the program chosen.
    QVERIFY(menuEntry("Endless Calm"));
    QString said;
    answerDialogs(
        {[](QWidget *dialog) { dialog->findChild<QPushButton *>("moveToTrash")->click(); },
         [&](QWidget *dialog) {
             said = qobject_cast<QMessageBox *>(dialog)->text();
             dialog->findChild<QPushButton *>("deleteForGoodButton")->click();
         }});
    window->findChild<QAction *>("deleteProgramAction")->trigger();
    QVERIFY2(said.contains("could not be moved to the trash"), qPrintable(said));
    QVERIFY(!QFileInfo::exists(path));
    QTRY_VERIFY(!window->programChoice().isChosen());
}

void TestHostile::aPlainLetterDoesNotShowTheLight_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "es", "fr", "it", "pl", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// In a new account the light's warning comes first. Its button's letter alone, with or without
// Shift, answers nothing: the warning stays, the setting stays unanswered and nothing flashes.
// With Alt it is the click on the button.
void TestHostile::aPlainLetterDoesNotShowTheLight()
{
    QFETCH(QString, language);
    installTranslations(QLocale(language));
    config = std::make_unique<WindowParts::ConfigFolder>();
    newWindow();
    button("program3")->click();
    button("startButton")->click();
    const QPointer<QMessageBox> warning = window->findChild<QMessageBox *>("lightWarning");
    QVERIFY(warning);
    QVERIFY(QTest::qWaitForWindowActive(warning));
    QPushButton *showLight = warning->findChild<QPushButton *>("showLight");
    const QKeySequence shortcut = showLight->shortcut();
    QCOMPARE(shortcut.count(), 1);
    QCOMPARE(shortcut[0].keyboardModifiers(), Qt::AltModifier);
    const Qt::Key letter = shortcut[0].key();

    // A message box clicks a button it answers a key for at once, and lets it up a moment later.
    for (QWidget *receiver : {static_cast<QWidget *>(warning), static_cast<QWidget *>(showLight)}) {
        for (Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
            QTest::keyClick(receiver, letter, modifier);
            QVERIFY(!showLight->isDown());
        }
    }
    QCoreApplication::processEvents();
    QVERIFY(warning->isVisible());
    QCOMPARE(Settings().lightWarningAnswer(), LightWarningAnswer::NotAsked);
    QVERIFY(!WindowParts::sessionScreenShown());
    QVERIFY(!player->isRunning());

    // The window manager may have given the main window the focus back meanwhile.
    warning->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), warning.data());
    QTest::keyClick(warning, letter, Qt::AltModifier);
    QTRY_VERIFY(!warning || !warning->isVisible());
    QCOMPARE(Settings().lightWarningAnswer(), LightWarningAnswer::Accepted);
    QTRY_VERIFY(WindowParts::sessionScreenShown());
    QVERIFY(player->isRunning());
    player->stop();
}

QTEST_MAIN(TestHostile)
#include "test_hostile.moc"
