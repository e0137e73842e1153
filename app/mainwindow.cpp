#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/lightwarningdialog.h"
#include "app/programeditor.h"
#include "app/wheelguard.h"
#include "display/sessionscreen.h"
#include "player/sessionplayer.h"
#include "render/renderoptions.h"
#include "render/sessionexport.h"
#include "session/programcatalogue.h"
#include "session/session.h"
#include "session/timeline.h"
#include "sound/ownsound.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A file dialog opened on a folder that does not exist takes the folder's name for the file's;
// so a standard folder the account lacks gives way to the home folder.
QString existingFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

MainWindow::MainWindow(SessionPlayer &player, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , player(player)
    , programButtons(new QButtonGroup(this))
    , exportJob(new ExportJob(this))
{
    ui->setupUi(this);
    idleTitle = windowTitle();
    idleDescription = ui->sessionDescription->toHtml();
    ui->Visualizer->setChecked(lightWarning.visualizerCheckedAtStart());
    for (AmbientSound sound : AmbientSounds::all())
        ui->comboBox->addItem(AmbientSounds::label(sound), AmbientChoice(sound).name());
    ui->comboBox->addItem(tr("Your Own Sound..."));
    restoreAmbientSound();
    player.setToneKind(settings.toneKind());
    ui->selectedLabel->setText(ToneKinds::headline(player.toneKind()));
    restoreSessionLength();
    connectForm();
    connectPlayer();
    makeProgramsMenu();
    addSoundMenu();
    addHelpMenu();
    guardTheWheel();
    enableActions();
}

// The programs folder is read once the window is on the screen, and on another thread, so that no
// number of programs in it delays the window or holds it up.
bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Paint && !library.isLoaded() && !userProgramsAskedFor) {
        userProgramsAskedFor = true;
        QTimer::singleShot(0, &library, &ProgramLibrary::loadInBackground);
    }
    return QMainWindow::event(event);
}

MainWindow::~MainWindow() = default;

void MainWindow::connectForm()
{
    const QList<QPushButton *> buttons = {ui->program1, ui->program2,  ui->program3, ui->program4,
                                          ui->program5, ui->program6,  ui->program7, ui->program8,
                                          ui->program9, ui->program10, ui->program11};
    // A checked button marks the program chosen.
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setCheckable(true);
        programButtons->addButton(buttons[i], i + 1);
    }
    programButtons->setExclusive(false);
    connect(programButtons, &QButtonGroup::idClicked, this, &MainWindow::selectProgram);

    connect(ui->startButton, &QPushButton::clicked, this, &MainWindow::startOrStopSession);
    connect(ui->Tone, &QCheckBox::clicked, this, &MainWindow::changeSecondaryTone);
    connect(ui->Visualizer, &QCheckBox::clicked, this, &MainWindow::showSessionScreenIfRunning);
    connect(ui->comboBox, &QComboBox::currentIndexChanged, this, &MainWindow::chooseAmbientItem);

    for (QComboBox *box : {ui->hours, ui->minutes})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            settings.setSessionSeconds(chosenSeconds());
            // A refusal of the former length in the headline goes with it.
            if (!player.isRunning())
                showSelectedProgram();
        });

    QMenu *fileMenu = ui->menuBar->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    exportAction = fileMenu->addAction(tr("&Export Session..."));
    exportAction->setObjectName(QStringLiteral("exportSession"));
    exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(exportAction, &QAction::triggered, this, &MainWindow::exportSession);
    fileMenu->addSeparator();
    // The one window's close ends the program, as Quit does.
    QAction *closeAction = fileMenu->addAction(tr("&Close Window"), this, &QWidget::close);
    closeAction->setObjectName(QStringLiteral("closeWindowAction"));
    closeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    QAction *quitAction = fileMenu->addAction(tr("&Quit"), this, &MainWindow::quitRequested);
    quitAction->setObjectName(QStringLiteral("quitAction"));
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exportJob, &ExportJob::progressed, this, &MainWindow::showExportProgress);
    connect(exportJob, &ExportJob::finished, this, &MainWindow::showExportFinished);
    connect(ui->statusBar, &QStatusBar::messageChanged, this, &MainWindow::restoreLastingMessage);
}

void MainWindow::connectPlayer()
{
    connect(&player, &SessionPlayer::started, this, &MainWindow::showStarted);
    connect(&player, &SessionPlayer::timeLeftChanged, this, &MainWindow::showTimeLeft);
    connect(&player, &SessionPlayer::screenColourChanged, this, &MainWindow::showScreenColour);
    connect(&player, &SessionPlayer::soundPlayingChanged, this, &MainWindow::showSoundPlaying);
    connect(&player, &SessionPlayer::stopped, this, &MainWindow::showStopped);
    connect(&player, &SessionPlayer::ambientSoundFailed, this, &MainWindow::showAmbientSoundFailed);
    connect(&player, &SessionPlayer::toneAdvice, ui->statusBar,
            [this](const QString &advice) { ui->statusBar->showMessage(advice); });
}

void MainWindow::makeProgramsMenu()
{
    programsMenu = menuBar()->addMenu(tr("&Programs"));
    programsMenu->setObjectName(QStringLiteral("programsMenu"));
    // A program file's error shows in its entry's tooltip.
    programsMenu->setToolTipsVisible(true);
    const auto add = [this](const char *name, const QString &text, void (MainWindow::*slot)()) {
        QAction *action = programsMenu->addAction(text, this, slot);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    add("newProgramAction", tr("&New Program..."), &MainWindow::newProgram)
        ->setShortcut(QKeySequence::New);
    add("openProgramAction", tr("&Open Program File..."), &MainWindow::openProgramFile)
        ->setShortcut(QKeySequence::Open);
    editAction = add("editProgramAction", tr("&Edit Program..."), &MainWindow::editProgram);
    duplicateAction =
        add("duplicateProgramAction", tr("D&uplicate Program..."), &MainWindow::duplicateProgram);
    deleteAction = add("deleteProgramAction", tr("&Delete Program"), &MainWindow::deleteProgram);
    programsMenu->addSeparator();
    // Only the user's own programs can be edited or deleted; any can be duplicated. The user's
    // programs are listed when the menu opens: a thousand of them take a moment to make.
    connect(programsMenu, &QMenu::aboutToShow, this, [this] {
        enableActions();
        if (userProgramsListed != UserProgramsListed::Yes)
            listUserPrograms();
    });
    connect(&choice, &ProgramChoice::menuChanged, this, [this] {
        userProgramsListed = UserProgramsListed::Stale;
        if (programsMenu->isVisible())
            listUserPrograms();
    });
    connect(&choice, &ProgramChoice::chosenChanged, this, &MainWindow::showChoice);
    connect(&library, &ProgramLibrary::changed, this, [this] {
        if (!library.folderError().isEmpty())
            ui->statusBar->showMessage(library.folderError());
    });
    // The user's programs are one choice, with the built-in ones: at most one is checked.
    userProgramGroup = new QActionGroup(programsMenu);
    userProgramGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

void MainWindow::enableActions()
{
    const bool idle = !player.isRunning();
    const bool usersOwn = !choice.userPath().isEmpty();
    editAction->setEnabled(idle && usersOwn && choice.editable().has_value());
    deleteAction->setEnabled(idle && usersOwn);
    duplicateAction->setEnabled(choice.isChosen() && choice.error().isEmpty());
}

void MainWindow::loadUserPrograms()
{
    if (!library.isLoaded())
        library.load();
}

// As many of the user's programs as fit on the screen below the menu's actions; the rest, and
// all of them once more, through "More Programs...". A name's '&' is shown as written, not taken
// for an access key.
void MainWindow::listUserPrograms()
{
    qDeleteAll(userProgramActions);
    userProgramActions.clear();
    const QList<ProgramChoice::MenuEntry> entries = choice.menuEntries();
    const int fit = userProgramsThatFit();
    const bool tooMany = entries.size() > fit;
    for (const ProgramChoice::MenuEntry &entry : entries.mid(0, tooMany ? fit - 1 : -1)) {
        QAction *action = programsMenu->addAction(
            QString(entry.text).replace(QLatin1Char('&'), QLatin1String("&&")));
        action->setCheckable(true);
        action->setActionGroup(userProgramGroup);
        action->setToolTip(entry.error);
        action->setData(entry.path);
        action->setEnabled(!player.isRunning());
        connect(action, &QAction::triggered, this,
                [this, path = entry.path] { choice.chooseUser(path); });
        userProgramActions.append(action);
    }
    if (tooMany) {
        QAction *more = programsMenu->addAction(tr("More Programs..."), this,
                                                &MainWindow::chooseFromAllPrograms);
        more->setObjectName(QStringLiteral("morePrograms"));
        more->setEnabled(!player.isRunning());
        userProgramActions.append(more);
    }
    userProgramsListed = UserProgramsListed::Yes;
    checkChosenProgram();
}

int MainWindow::userProgramsThatFit() const
{
    const QList<QAction *> actions = programsMenu->actions();
    const int rowHeight = qMax(1, programsMenu->actionGeometry(actions.first()).height());
    const int height = screen()->availableGeometry().height();
    // The menu's own actions and its separator, and a row to spare for the menu's margins.
    const int fixedRows = int(actions.size() - userProgramActions.size()) + 1;
    return qMax(1, height / rowHeight - fixedRows);
}

// Every one of the user's programs in a list that scrolls, however many there are.
void MainWindow::chooseFromAllPrograms()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("allPrograms"));
    dialog.setWindowTitle(tr("Programs"));
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("allProgramsList"));
    list->setUniformItemSizes(true);
    const QString chosenPath = choice.userPath();
    for (const ProgramChoice::MenuEntry &entry : choice.menuEntries()) {
        auto *item = new QListWidgetItem(entry.text, list);
        item->setData(Qt::UserRole, entry.path);
        if (entry.path == chosenPath)
            list->setCurrentItem(item);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (dialog.exec() == QDialog::Accepted && list->currentItem() && !player.isRunning())
        choice.chooseUser(list->currentItem()->data(Qt::UserRole).toString());
}

void MainWindow::checkChosenProgram()
{
    for (QAction *action : std::as_const(userProgramActions))
        action->setChecked(action->data().toString() == choice.userPath());
}

// One choice of tone kind for every program, from the table of kinds.
void MainWindow::addSoundMenu()
{
    QMenu *menu = ui->menuBar->addMenu(tr("&Sound"));
    menu->setObjectName(QStringLiteral("soundMenu"));
    auto *kinds = new QActionGroup(menu);
    for (ToneKind kind : ToneKinds::all()) {
        QAction *action = menu->addAction(ToneKinds::label(kind));
        action->setCheckable(true);
        action->setChecked(kind == player.toneKind());
        action->setActionGroup(kinds);
        connect(action, &QAction::triggered, this, [this, kind] { changeToneKind(kind); });
    }
}

void MainWindow::addHelpMenu()
{
    QMenu *menu = ui->menuBar->addMenu(tr("&Help"));
    menu->setObjectName(QStringLiteral("helpMenu"));
    menu->addAction(tr("&Health Note"), this, &MainWindow::showHealthNote)
        ->setObjectName(QStringLiteral("healthNoteAction"));
    menu->addAction(tr("&About Velmora"), this, &MainWindow::showAbout)
        ->setObjectName(QStringLiteral("aboutAction"));
}

// Both notes leave the window usable while they are read, and go when closed.
void MainWindow::showHealthNote()
{
    auto *note = new QMessageBox(QMessageBox::Information, tr("Health Note"),
                                 tr("Velmora is made to help you relax, sleep and wake. It is not "
                                    "a medical treatment and does not take the place of one."),
                                 QMessageBox::Close, this);
    note->setObjectName(QStringLiteral("healthNote"));
    note->setInformativeText(
        tr("The Visualizer flashes the whole screen up to 12.5 times a second. Flashing light at "
           "these rates can trigger seizures in people with photosensitive epilepsy: if you, or "
           "anyone who may see the screen, could be at risk, leave Visualizer unchecked.\n\n"
           "Do not listen while you drive or do anything else that needs your attention, and "
           "keep the volume low."));
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->open();
}

void MainWindow::showAbout()
{
    auto *about =
        new QMessageBox(QMessageBox::NoIcon, tr("About Velmora"),
                        QStringLiteral("<h3>Velmora %1</h3>").arg(QStringLiteral(VELMORA_VERSION)),
                        QMessageBox::Close, this);
    about->setObjectName(QStringLiteral("aboutVelmora"));
    about->setIconPixmap(windowIcon().pixmap(64));
    about->setInformativeText(
        tr("A brainwave-entrainment player: a beat in your headphones, a calm ambient sound and, "
           "if you wish, a flashing light, moving through the stages of a program to help you "
           "fall asleep or wake up."));
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void MainWindow::guardTheWheel()
{
    wheelGuard = new WheelGuard([this] { return player.isRunning(); }, this);
    wheelGuard->watch(ui->comboBox, WheelGuard::LastItem::OpensDialog);
    wheelGuard->watch(ui->hours);
    wheelGuard->watch(ui->minutes);
}

// The boxes offer every length the settings keep.
void MainWindow::restoreSessionLength()
{
    const int seconds = settings.sessionSeconds();
    ui->hours->setCurrentIndex(seconds / 3600);
    ui->minutes->setCurrentIndex(seconds % 3600 / 300 - 1);
}

void MainWindow::selectProgram(int number)
{
    choice.chooseBuiltIn(number);
}

void MainWindow::showChoice()
{
    showLastingMessage(QString());
    checkChosenProgram();
    markChosenProgram();
    enableActions();
    if (!player.isRunning())
        showSelectedProgram();
    if (choice.isChosen())
        emit programSelected(choice.name());
}

void MainWindow::play()
{
    if (choice.isChosen() && !player.isRunning())
        startSession(LightWarning::From::Desktop);
}

void MainWindow::markChosenProgram()
{
    for (QAbstractButton *button : programButtons->buttons())
        button->setChecked(programButtons->id(button) == choice.builtInNumber());
}

// With no program chosen, as when the one chosen was removed, the window shows what it showed at
// its start.
void MainWindow::showSelectedProgram()
{
    if (!choice.isChosen()) {
        ui->selectedLabel->setText(ToneKinds::headline(player.toneKind()));
        ui->sessionDescription->setHtml(idleDescription);
        return;
    }
    // A user's program whose file has an error shows it beside its name.
    const QString name = choice.error().isEmpty()
        ? choice.name()
        : tr("%1: this program's file has an error").arg(choice.name());
    if (ui->selectedLabel->text() != name)
        ui->selectedLabel->setText(name);
    // Setting the same document again would lay it out and repaint it for nothing. The raw text
    // keeps the no-break spaces that a translation may have, which the plain text turns into
    // spaces.
    const QString description = choice.description();
    if (ui->sessionDescription->document()->toRawText() != description)
        ui->sessionDescription->setText(description);
}

void MainWindow::openProgramFiles(const QStringList &paths)
{
    loadUserPrograms();
    for (const QString &path : paths) {
        const QString error = choice.open(path);
        if (!error.isEmpty())
            showProgramsError(error);
    }
}

void MainWindow::newProgram()
{
    ProgramDefinition program;
    program.name = library.unusedName(tr("New Program"));
    program.stages = {{{StageLength::Kind::Rest, 0, 0}, 10, 10, {0, 0, 1}, {0, 0, 1}}};
    editInDialog(program, {}, tr("New Program"));
}

void MainWindow::openProgramFile()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open Program File"), QDir::homePath(),
        tr("Velmora programs (*.velmora)") + QStringLiteral(";;") + tr("All files (*)"));
    if (!path.isEmpty())
        openProgramFiles({path});
}

void MainWindow::editProgram()
{
    if (const std::optional<ProgramDefinition> program = choice.editable())
        editInDialog(*program, choice.userPath(), tr("Edit Program"));
}

void MainWindow::duplicateProgram()
{
    if (const std::optional<ProgramDefinition> copy = choice.duplicate(chosenSeconds()))
        editInDialog(*copy, {}, tr("Duplicate Program"));
}

void MainWindow::deleteProgram()
{
    if (choice.userPath().isEmpty())
        return;
    QMessageBox question(QMessageBox::Question, tr("Delete Program"),
                         tr("Move \"%1\" to the trash?").arg(choice.name()), QMessageBox::Cancel,
                         this);
    question.setObjectName(QStringLiteral("deleteQuestion"));
    QPushButton *moveToTrash =
        question.addButton(tr("Move to &Trash"), QMessageBox::DestructiveRole);
    moveToTrash->setObjectName(QStringLiteral("moveToTrash"));
    question.setDefaultButton(QMessageBox::Cancel);
    question.exec();
    if (question.clickedButton() != moveToTrash)
        return;
    const QString error = choice.deleteChosen();
    if (error.isEmpty())
        return;
    // A folder on a file system with no trash: the program can still go for good, if so wished.
    QMessageBox forGoodQuestion(QMessageBox::Warning, tr("Delete Program"), error,
                                QMessageBox::Cancel, this);
    forGoodQuestion.setObjectName(QStringLiteral("deleteForGood"));
    forGoodQuestion.setInformativeText(tr("Delete \"%1\" for good instead?").arg(choice.name()));
    QPushButton *forGood =
        forGoodQuestion.addButton(tr("Delete for Good"), QMessageBox::DestructiveRole);
    forGood->setObjectName(QStringLiteral("deleteForGoodButton"));
    forGoodQuestion.setDefaultButton(QMessageBox::Cancel);
    forGoodQuestion.exec();
    if (forGoodQuestion.clickedButton() != forGood)
        return;
    const QString lastError = choice.deleteChosen(ProgramLibrary::Removal::ForGood);
    if (!lastError.isEmpty())
        showProgramsError(lastError);
}

void MainWindow::editInDialog(const ProgramDefinition &program, const QString &path,
                              const QString &title)
{
    ProgramEditor editor(program, chosenSeconds(), this);
    editor.setWindowTitle(title);
    while (editor.exec() == QDialog::Accepted) {
        const QString error = choice.save(editor.program(), path);
        if (error.isEmpty())
            return;
        showProgramsError(error);
    }
}

void MainWindow::showProgramsError(const QString &message)
{
    QMessageBox::warning(this, tr("Programs"), message);
}

// A running session stops whatever became of the program behind it: its file may have gone.
void MainWindow::startOrStopSession()
{
    showLastingMessage(QString());
    if (player.isRunning()) {
        player.stop();
    } else if (!choice.isChosen()) {
        ui->selectedLabel->setText(tr("Select a session first!"));
        QApplication::beep();
    } else {
        startSession(LightWarning::From::Window);
    }
}

void MainWindow::startSession(LightWarning::From from)
{
    const QString refusal = choice.sessionFor(chosenSeconds()).refusal;
    if (!refusal.isEmpty()) {
        ui->selectedLabel->setText(refusal);
        QApplication::beep();
        return;
    }
    if (ui->Visualizer->checkState() == Qt::Unchecked) {
        startPlayer();
        return;
    }
    switch (lightWarning.lightWanted(from)) {
    case LightWarning::Step::ShowLight:
        showSessionScreen();
        startPlayer();
        break;
    case LightWarning::Step::AskFirst:
        askBeforeTheLight(true);
        break;
    case LightWarning::Step::PlayWithoutLight:
        ui->Visualizer->setChecked(false);
        startPlayer();
        break;
    }
}

void MainWindow::startPlayer()
{
    const ProgramChoice::Session session = choice.sessionFor(chosenSeconds());
    const bool secondaryTone = ui->Tone->checkState() != Qt::Unchecked;
    // A program that names its own kind of tone plays with it; the others with the menu's.
    player.setToneKind(session.tone.value_or(settings.toneKind()));
    if (session.builtIn)
        player.start(*session.builtIn, chosenSeconds(), chosenAmbientSound(), secondaryTone);
    else
        player.start(session.name, session.stages, chosenAmbientSound(), secondaryTone);
}

// The hours box holds 0 to 12 hours, the minutes box 5 to 55 minutes past the hour.
int MainWindow::chosenSeconds() const
{
    return ui->hours->currentIndex() * 3600 + (ui->minutes->currentIndex() + 1) * 5 * 60;
}

// The last choice comes back; an own recording whose file has gone since gives way to Pink Noise,
// and the status bar says so. The setting keeps the file, which may be back at the next start,
// on a drive mounted again.
void MainWindow::restoreAmbientSound()
{
    AmbientChoice sound = settings.ambientSound();
    if (sound.isOwnSound() && !QFileInfo::exists(sound.ownFile())) {
        ui->statusBar->showMessage(
            tr("Your own sound \"%1\" is gone: Pink Noise plays instead.").arg(sound.label()));
        sound = AmbientSound::PinkNoise;
    }
    showAmbientSound(sound);
    player.setAmbientSound(sound);
}

void MainWindow::chooseAmbientItem(int index)
{
    showLastingMessage(QString());
    const QVariant name = ui->comboBox->itemData(index);
    if (name.isValid()) {
        changeAmbientSound(AmbientChoice::fromName(name.toString()));
        return;
    }
    const QString path = askForOwnSound();
    if (path.isEmpty()) {
        showAmbientSound(player.ambientSound());
        return;
    }
    const AmbientChoice sound = AmbientChoice::ownSound(path);
    showAmbientSound(sound);
    changeAmbientSound(sound);
}

void MainWindow::changeAmbientSound(const AmbientChoice &sound)
{
    player.setAmbientSound(sound);
    settings.setAmbientSound(sound);
}

// An own recording has one item of its own, just above "Your Own Sound...", named by its file.
void MainWindow::showAmbientSound(const AmbientChoice &sound)
{
    const QSignalBlocker quiet(ui->comboBox);
    int index = ui->comboBox->findData(sound.name());
    if (index < 0) {
        const int ownItem = ui->comboBox->count() - 2;
        const QVariant shown = ui->comboBox->itemData(ownItem);
        if (AmbientChoice::fromName(shown.toString()).isOwnSound()) {
            ui->comboBox->setItemText(ownItem, sound.label());
            ui->comboBox->setItemData(ownItem, sound.name());
            index = ownItem;
        } else {
            index = ownItem + 1;
            ui->comboBox->insertItem(index, sound.label(), sound.name());
        }
        ui->comboBox->setItemData(index, sound.ownFile(), Qt::ToolTipRole);
    }
    ui->comboBox->setCurrentIndex(index);
}

// What plays is what played before; the box and the settings say so again.
void MainWindow::showAmbientSoundFailed(const QString &message)
{
    ui->statusBar->showMessage(message);
    showAmbientSound(player.ambientSound());
    settings.setAmbientSound(player.ambientSound());
}

AmbientChoice MainWindow::chosenAmbientSound() const
{
    const QVariant name = ui->comboBox->currentData();
    return name.isValid() ? AmbientChoice::fromName(name.toString()) : player.ambientSound();
}

QString MainWindow::askForOwnSound()
{
    const AmbientChoice current = player.ambientSound();
    const QString folder = current.isOwnSound() ? QFileInfo(current.ownFile()).absolutePath()
                                                : existingFolder(QStandardPaths::MusicLocation);
    const QString filters = tr("Sound files (%1)").arg(OwnSound::fileNamePatterns().join(' ')) +
        QLatin1String(";;") + tr("All files (*)");
    return QFileDialog::getOpenFileName(this, tr("Choose Your Own Sound"), folder, filters);
}

void MainWindow::changeSecondaryTone(bool on)
{
    player.setSecondaryTone(on);
    if (player.isRunning())
        ui->sessionDescription->setText(
            tr("Your changes will take effect during the next tone scheduled tone change."));
}

// The headline, while it shows, says whether the kind needs headphones.
void MainWindow::changeToneKind(ToneKind kind)
{
    const bool headlineShown = ui->selectedLabel->text() == ToneKinds::headline(player.toneKind());
    player.setToneKind(kind);
    if (headlineShown)
        ui->selectedLabel->setText(ToneKinds::headline(kind));
    settings.setToneKind(kind);
    if (player.isRunning())
        ui->sessionDescription->setText(
            tr("Your changes will take effect during the next tone scheduled tone change."));
}

void MainWindow::showSessionScreenIfRunning(bool checked)
{
    if (!checked || !player.isRunning())
        return;
    if (lightWarning.lightWanted(LightWarning::From::Window) == LightWarning::Step::ShowLight) {
        showSessionScreen();
    } else {
        // The box shows whether the light is on, and it is not until the user says so.
        ui->Visualizer->setChecked(false);
        askBeforeTheLight(false);
    }
}

// The session, if the question came at its Start, waits for the answer; one that runs plays on
// meanwhile.
void MainWindow::askBeforeTheLight(bool startsSession)
{
    if (lightWarningDialog)
        return;
    lightWarningDialog = new LightWarningDialog(this);
    lightWarningDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(lightWarningDialog, &LightWarningDialog::answered, this,
            [this, startsSession](bool showLight) { takeLightAnswer(showLight, startsSession); });
    lightWarningDialog->open();
}

// The media controls may have started the session while the question was open: then a yes shows
// the light on it.
void MainWindow::takeLightAnswer(bool showLight, bool startsSession)
{
    lightWarning.answer(showLight);
    ui->Visualizer->setChecked(showLight);
    const bool running = player.isRunning();
    if (showLight && (running || startsSession))
        showSessionScreen();
    if (startsSession && !running)
        startPlayer();
}

void MainWindow::showSessionScreen()
{
    if (!sessionScreen) {
        sessionScreen = std::make_unique<SessionScreen>();
        sessionScreen->setTimeText(
            Timeline::sessionScreenTimeText(player.secondsLeft()).toUtf8().constData());
        sessionScreen->setColour(player.screenColour());
        connect(sessionScreen.get(), &SessionScreen::shownChanged, this,
                &MainWindow::followSessionScreen);
    }
    // Full screen on the window's own screen.
    sessionScreen->move(screen()->geometry().topLeft());
    sessionScreen->showFullScreen();
}

// The flash needs every tick only while it is on show. A hidden screen unchecks the box at once:
// the session's next tick may be a second away.
void MainWindow::followSessionScreen(bool shown)
{
    player.setColourShown(shown);
    if (!shown && player.isRunning())
        ui->Visualizer->setChecked(false);
    emit sessionScreenShownChanged(shown);
}

// The title names the program that plays, beside the time left in the headline.
void MainWindow::showStarted()
{
    ui->startButton->setText(tr("Stop"));
    setProgramButtonsEnabled(false);
    setWindowTitle(tr("%1 - %2").arg(player.programName(), idleTitle));
    enableActions();
}

void MainWindow::showTimeLeft(int seconds)
{
    ui->selectedLabel->setText(Timeline::timeLeftText(seconds));
    if (sessionScreen)
        sessionScreen->setTimeText(Timeline::sessionScreenTimeText(seconds).toUtf8().constData());
}

void MainWindow::showScreenColour(const QColor &colour)
{
    // Escape, another window or a fresh show all leave the screen inactive; the box follows it.
    // This runs on every tick: the cheap tests come first, and a hidden screen, which cannot be
    // active, is not asked.
    const bool screenShown = sessionScreen && sessionScreen->isVisible();
    if (player.isRunning() && ui->Visualizer->isChecked() &&
        (!screenShown || !sessionScreen->isActiveWindow()))
        ui->Visualizer->setChecked(false);
    if (sessionScreen)
        sessionScreen->setColour(colour);
}

// While the tone cannot play, the status bar says so; once it plays, any other message stays.
void MainWindow::showSoundPlaying(bool playing)
{
    const QString noSound = tr("No sound output: check your speakers or headphones");
    if (!playing)
        ui->statusBar->showMessage(noSound);
    else if (ui->statusBar->currentMessage() == noSound)
        ui->statusBar->clearMessage();
}

// A session stopped by the user leaves its screen as it was, last colour and all, until they close
// it. One that ends by itself closes its screen and leaves "Ending..." on show for one more tick,
// then the selection comes back.
void MainWindow::showStopped(bool atItsEnd)
{
    ui->statusBar->clearMessage();
    ui->startButton->setText(tr("Start"));
    setWindowTitle(idleTitle);
    setProgramButtonsEnabled(true);
    enableActions();
    if (!atItsEnd) {
        showSelectedProgram();
        return;
    }
    if (sessionScreen)
        sessionScreen->setVisible(false);
    QTimer::singleShot(Session::tickIntervalMs, this, [this] {
        if (!player.isRunning())
            showSelectedProgram();
    });
}

void MainWindow::setProgramButtonsEnabled(bool enabled)
{
    for (QAbstractButton *button : programButtons->buttons())
        button->setEnabled(enabled);
    for (QAction *action : std::as_const(userProgramActions))
        action->setEnabled(enabled);
}

void MainWindow::exportSession()
{
    showLastingMessage(QString());
    const ProgramChoice::Session session = choice.sessionFor(chosenSeconds());
    if (!choice.isChosen() || !session.refusal.isEmpty()) {
        ui->selectedLabel->setText(choice.isChosen() ? session.refusal
                                                     : tr("Select a session first!"));
        QApplication::beep();
        return;
    }
    if (exportJob->isRunning())
        return;
    const QString folder = existingFolder(QStandardPaths::MusicLocation);
    // The dialog asks before it replaces a file.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Session"), QDir(folder).filePath(session.name + QLatin1String(".flac")),
        tr("Sound files (*.flac *.mp3 *.ogg *.opus *.wav)"));
    if (path.isEmpty())
        return;
    const std::optional<RenderOptions::OutputFormat> format = RenderOptions::outputFormatFor(path);
    if (!format) {
        QMessageBox::warning(this, tr("Export Session"),
                             tr("End the file name with .flac, .mp3, .ogg, .opus or .wav."));
        return;
    }

    RenderOptions::Request request;
    request.seconds = chosenSeconds();
    request.ambient = chosenAmbientSound();
    request.tone = session.tone.value_or(settings.toneKind());
    request.secondaryTone = ui->Tone->checkState() != Qt::Unchecked;
    request.output = path;
    request.outputName = QFile::encodeName(path);
    request.format = *format;
    exportPath = path;

    exportProgress =
        new QProgressDialog(tr("Exporting the session..."), tr("Cancel"), 0, 100, this);
    exportProgress->setAttribute(Qt::WA_DeleteOnClose);
    exportProgress->setWindowTitle(tr("Export Session"));
    exportProgress->setWindowModality(Qt::WindowModal);
    exportProgress->setMinimumDuration(0);
    exportProgress->setAutoClose(false);
    exportProgress->setAutoReset(false);
    connect(exportProgress, &QProgressDialog::canceled, exportJob, &ExportJob::cancel);
    exportProgress->show();
    exportTime = std::make_unique<QElapsedTimer>();
    exportTime->start();
    exportJob->start(request,
                     session.builtIn ? SessionPlan::of(*session.builtIn, request.seconds)
                                     : SessionPlan::of(session.stages));
}

void MainWindow::showExportProgress(qint64 doneFrames, qint64 totalFrames)
{
    if (!exportProgress || totalFrames <= 0 || doneFrames <= 0)
        return;
    const int percent = int(100 * doneFrames / totalFrames);
    const qint64 secondsLeft =
        exportTime->elapsed() * (totalFrames - doneFrames) / doneFrames / 1000;
    exportProgress->setValue(percent);
    exportProgress->setLabelText(
        tr("%1% done, about %2 left").arg(percent).arg(RenderOptions::clockText(secondsLeft)));
}

void MainWindow::showExportFinished(bool succeeded, bool cancelled, const QString &error)
{
    if (exportProgress) {
        exportProgress->close();
        exportProgress = nullptr;
    }
    if (succeeded) {
        showLastingMessage(tr("Session exported to %1").arg(QDir::toNativeSeparators(exportPath)));
    } else if (cancelled) {
        ui->statusBar->showMessage(tr("Export cancelled: no file written"));
    } else {
        // No former message, an earlier export's "exported to" least of all, may stand beside
        // this one's failure.
        showLastingMessage(QString());
        ui->statusBar->clearMessage();
        QMessageBox::warning(this, tr("Export Session"),
                             tr("The session could not be exported: %1").arg(error));
    }
}

void MainWindow::showLastingMessage(const QString &message)
{
    const QString shown = lastingMessage;
    lastingMessage = message;
    if (!message.isEmpty())
        ui->statusBar->showMessage(message);
    else if (!shown.isEmpty() && ui->statusBar->currentMessage() == shown)
        ui->statusBar->clearMessage();
}

void MainWindow::restoreLastingMessage(const QString &shown)
{
    if (shown.isEmpty() && !lastingMessage.isEmpty())
        ui->statusBar->showMessage(lastingMessage);
}
