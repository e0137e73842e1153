/*
 * Each setting is read through value(), which prefers what was set in this run and otherwise asks
 * the QSettings file, and written through setValue(), which records it for the run and then writes
 * and syncs the file. The constructor leaves `file` null when the path exists but is not a
 * readable file, or when QSettings reports an error; from then on nothing touches the file. The
 * typed accessors turn stored strings and numbers back into choices, and anything they do not
 * recognise falls back to a default. warn() prints at most one line per Settings object.
 */
#include "app/settings.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSettings, "velmora.settings", QtInfoMsg)

namespace {

const char lightWarningKey[] = "lightWarning";
const char toneKindKey[] = "sound/tone";
const char ambientSoundKey[] = "sound/ambient";
const char sessionSecondsKey[] = "session/seconds";

} // namespace

Settings::Settings()
    : Settings(userFileName())
{
}

Settings::Settings(const QString &fileName)
    : fileName(fileName)
{
    const QFileInfo info(fileName);
    // A missing file is not caught here: QSettings is opened on it and creates it on the first
    // write.
    if (info.exists() && (!info.isFile() || !info.isReadable())) {
        warn("cannot be read: Velmora goes on as if it were new, and leaves the file as it is");
        return;
    }
    file = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    if (file->status() != QSettings::NoError) {
        file.reset();
        warn(info.exists()
                 ? "is corrupt: Velmora goes on as if it were new, and leaves the file as it is"
                 : "cannot be read: Velmora goes on as if it were new");
    }
}

Settings::~Settings() = default;

QString Settings::userFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/velmora/velmora.conf");
}

LightWarningAnswer Settings::lightWarningAnswer() const
{
    const QString answer = value(QLatin1String(lightWarningKey)).toString();
    if (answer == QLatin1String("accepted"))
        return LightWarningAnswer::Accepted;
    if (answer == QLatin1String("declined"))
        return LightWarningAnswer::Declined;
    return LightWarningAnswer::NotAsked;
}

void Settings::setLightWarningAnswer(LightWarningAnswer answer)
{
    switch (answer) {
    case LightWarningAnswer::NotAsked:
        // An invalid QVariant makes setValue() remove the key from the file, while the run's map
        // keeps the invalid value, so lightWarningAnswer() then reads an empty string and returns
        // NotAsked.
        setValue(QLatin1String(lightWarningKey), QVariant());
        break;
    case LightWarningAnswer::Declined:
        setValue(QLatin1String(lightWarningKey), QStringLiteral("declined"));
        break;
    case LightWarningAnswer::Accepted:
        setValue(QLatin1String(lightWarningKey), QStringLiteral("accepted"));
        break;
    }
}

ToneKind Settings::toneKind() const
{
    // A stored name that fromName() does not recognise, or no name at all, gives Binaural.
    return ToneKinds::fromName(value(QLatin1String(toneKindKey)).toString())
        .value_or(ToneKind::Binaural);
}

void Settings::setToneKind(ToneKind kind)
{
    setValue(QLatin1String(toneKindKey), ToneKinds::name(kind));
}

QVariant Settings::value(const QString &key) const
{
    // contains() rather than a plain lookup, because a key cleared in this run holds an invalid
    // QVariant that must still hide the file's old value.
    if (setInThisRun.contains(key))
        return setInThisRun.value(key);
    return file ? file->value(key) : QVariant();
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    // Recorded before the file check, so a value set without a usable file still holds until the
    // object is gone.
    setInThisRun.insert(key, value);
    if (!file)
        return;
    if (value.isValid())
        file->setValue(key, value);
    else
        file->remove(key);
    // Written at once, atomically (QSettings saves through a temporary file), so that a crash or a
    // power cut later in the night loses no answer.
    file->sync();
    if (file->status() != QSettings::NoError)
        warn("cannot be written: what is set holds until Velmora quits");
}

void Settings::warn(const char *what)
{
    // Only the first problem is reported; a later write failure after a read warning stays silent.
    if (warned)
        return;
    warned = true;
    qCWarning(lcSettings, "The settings file %s %s", qPrintable(fileName), what);
}

AmbientChoice Settings::ambientSound() const
{
    return AmbientChoice::fromName(value(QLatin1String(ambientSoundKey)).toString());
}

void Settings::setAmbientSound(const AmbientChoice &sound)
{
    setValue(QLatin1String(ambientSoundKey), sound.name());
}

int Settings::sessionSeconds() const
{
    bool isNumber = false;
    const int seconds = value(QLatin1String(sessionSecondsKey)).toInt(&isNumber);
    // Only lengths the boxes can show pass: 7500 (2h05m) is a multiple of 300 and not of 3600, so
    // it is kept; 7200 (2h00m) fails the last test and 7350 fails the multiple-of-300 test, and
    // both give 300.
    const bool offered = isNumber && seconds >= shortestSessionSeconds &&
        seconds <= longestSessionSeconds && seconds % shortestSessionSeconds == 0 &&
        seconds % 3600 != 0;
    return offered ? seconds : shortestSessionSeconds;
}

void Settings::setSessionSeconds(int seconds)
{
    setValue(QLatin1String(sessionSecondsKey), seconds);
}
