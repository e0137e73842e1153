/*
 * Holds the choice either as a built-in program number or as a user file path: each choose call
 * sets one, clears the other and emits chosenChanged. What is shown and played is looked up afresh
 * in the catalogue or the library at each call, so a file edited on disk shows what it holds now.
 * The library's changed signal drives follow(), which drops a chosen file that has gone and has
 * the window rebuild its menu.
 */
#include "programs/programchoice.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString language()
{
    // The name of the default locale, such as "de_DE", which picks a user program's localized name
    // and description.
    return QLocale().name();
}

// A program file may hold a name or a description of any length, up to the size of the file: the
// window shows as much as anyone reads, and lays out no more.
constexpr int longestName = 100;
constexpr int longestDescription = 4000;

} // namespace

ProgramChoice::ProgramChoice(ProgramLibrary &library, QObject *parent)
    : QObject(parent)
    , programs(library)
{
    // Every change the library reports goes through follow().
    connect(&programs, &ProgramLibrary::changed, this, &ProgramChoice::follow);
}

bool ProgramChoice::isChosen() const
{
    // builtIn 0 and an empty path together mean nothing is chosen.
    return builtIn != 0 || !userFile.isEmpty();
}

void ProgramChoice::chooseBuiltIn(int number)
{
    // An unknown number leaves the choice as it was and emits nothing.
    if (!ProgramCatalogue::contains(number))
        return;
    builtIn = number;
    userFile.clear();
    emit chosenChanged();
}

bool ProgramChoice::chooseUser(const QString &path)
{
    const UserProgram *found = programs.findByPath(path);
    if (!found)
        return false;
    builtIn = 0;
    // The path is stored as the library records it, so later lookups by it match.
    userFile = found->path;
    emit chosenChanged();
    return true;
}

const UserProgram *ProgramChoice::chosenUserProgram() const
{
    // Looked up at every call, so a file the library no longer has gives nullptr.
    return userFile.isEmpty() ? nullptr : programs.findByPath(userFile);
}

QString ProgramChoice::name() const
{
    if (ProgramCatalogue::contains(builtIn))
        return ProgramCatalogue::translatedName(ProgramCatalogue::program(builtIn));
    const UserProgram *user = chosenUserProgram();
    return user ? ProgramFile::elided(user->name(language()), longestName) : QString();
}

QString ProgramChoice::description() const
{
    if (ProgramCatalogue::contains(builtIn))
        return ProgramCatalogue::translatedDescription(ProgramCatalogue::program(builtIn));
    const UserProgram *user = chosenUserProgram();
    if (!user)
        return {};
    // For a file that does not parse, its error is shown where the description goes, shortened
    // alike.
    return ProgramFile::elided(user->program ? user->program->descriptionFor(language())
                                             : user->error,
                               longestDescription);
}

QString ProgramChoice::error() const
{
    const UserProgram *user = chosenUserProgram();
    return user ? user->error : QString();
}

ProgramChoice::Session ProgramChoice::sessionFor(int seconds) const
{
    Session session;
    session.name = name();
    // A built-in session plays the catalogue program itself; its stages and refusal stay empty.
    if (ProgramCatalogue::contains(builtIn)) {
        session.builtIn = &ProgramCatalogue::program(builtIn);
        return session;
    }
    const UserProgram *user = chosenUserProgram();
    if (!user || !user->program) {
        session.refusal = tr("This program's file has an error.");
        return session;
    }
    session.tone = user->program->tone;
    // No plan means the session is too short for the program's stages, which the refusal explains
    // in minutes.
    const std::optional<StagePlan> stages = StagePlanner::plan(*user->program, seconds);
    if (!stages)
        session.refusal = StagePlanner::tooShortMessage(*user->program);
    else
        session.stages = *stages;
    return session;
}

QList<ProgramChoice::MenuEntry> ProgramChoice::menuEntries() const
{
    QList<MenuEntry> entries;
    for (const UserProgram &user : programs.programs()) {
        const QString name = ProgramFile::elided(user.name(language()), longestName);
        if (user.program)
            entries.append({user.path, name, true, {}});
        else
            entries.append({user.path, tr("%1 (error)").arg(name), false, user.error});
    }
    return entries;
}

QString ProgramChoice::open(const QString &path)
{
    const ProgramLibrary::Result imported = programs.import(path);
    if (!imported.error.isEmpty())
        return imported.error;
    // The file imported is chosen; its error, if any, shows through error() and the menu.
    chooseUser(imported.path);
    return {};
}

std::optional<ProgramDefinition> ProgramChoice::editable() const
{
    const UserProgram *user = chosenUserProgram();
    if (!user)
        return std::nullopt;
    return user->program;
}

std::optional<ProgramDefinition> ProgramChoice::duplicate(int seconds) const
{
    std::optional<ProgramDefinition> copy;
    if (ProgramCatalogue::contains(builtIn))
        copy = ProgramFile::copyOf(ProgramCatalogue::program(builtIn), seconds);
    else if (const UserProgram *user = chosenUserProgram())
        copy = user->program;
    if (copy) {
        // The copy's localized names are cleared so that the new unused name is the one shown in
        // every language.
        copy->name = programs.unusedName(copy->name);
        copy->localizedNames.clear();
    }
    return copy;
}

QString ProgramChoice::save(const ProgramDefinition &program, const QString &path)
{
    const ProgramLibrary::Result saved = programs.save(program, path);
    // Only a program actually saved becomes the choice.
    if (saved.error.isEmpty())
        chooseUser(saved.path);
    return saved.error;
}

QString ProgramChoice::deleteChosen(ProgramLibrary::Removal removal)
{
    // With a built-in program or nothing chosen there is nothing to delete, and no error.
    if (userFile.isEmpty())
        return {};
    const QString error = programs.remove(userFile, removal);
    if (error.isEmpty()) {
        userFile.clear();
        emit chosenChanged();
    }
    return error;
}

// A file chosen that changed on disk shows what it holds now; one that has gone is chosen no more.
void ProgramChoice::follow()
{
    if (!userFile.isEmpty()) {
        // chosenChanged is emitted even when the file is still there, so its new content is shown.
        if (!programs.findByPath(userFile))
            userFile.clear();
        emit chosenChanged();
    }
    emit menuChanged();
}
