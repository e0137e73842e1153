/*
 * Keeps one row per tone kind in a table: its command-line name and the untranslated label and
 * headline. Each lookup finds a kind's row by using the enum's value as the table index, and a
 * compile-time check holds the table to the enum's order. Text is translated only when it is asked
 * for, so it follows the user's language at that moment.
 */
#include "sound/tonekind.h"

#include <QCoreApplication>

#include <iterator>

namespace {

struct Row
{
    ToneKind kind;
    const char *name;
    const char *label;
    const char *headline;
};

// The two speaker kinds share one headline, so its text is marked for translation once.
const char headphonesHeadline[] =
    QT_TRANSLATE_NOOP("ToneKind", "Headphones required for best results");
const char speakersHeadline[] = QT_TRANSLATE_NOOP("ToneKind", "Plays on speakers or headphones");

// QT_TRANSLATE_NOOP only marks the strings for extraction under the "ToneKind" context; the
// lookups below pass that same context to translate().
constexpr Row rows[] = {
    {ToneKind::Binaural, "binaural", QT_TRANSLATE_NOOP("ToneKind", "&Binaural Beat (Headphones)"),
     headphonesHeadline},
    {ToneKind::Isochronic, "isochronic",
     QT_TRANSLATE_NOOP("ToneKind", "&Isochronic Pulses (Speakers)"), speakersHeadline},
    {ToneKind::Monaural, "monaural", QT_TRANSLATE_NOOP("ToneKind", "&Monaural Beat (Speakers)"),
     speakersHeadline},
};

// Evaluated at compile time: a row out of place or missing before a later one fails the build.
constexpr bool rowsInTheEnumsOrder()
{
    for (int i = 0; i < int(std::size(rows)); ++i) {
        if (int(rows[i].kind) != i)
            return false;
    }
    return true;
}
static_assert(rowsInTheEnumsOrder(), "a kind's row is found by its value");

// Uses the value as an index with no search, which is only right while the static_assert above
// holds.
const Row &rowOf(ToneKind kind)
{
    return rows[int(kind)];
}

} // namespace

QList<ToneKind> ToneKinds::all()
{
    QList<ToneKind> kinds;
    for (const Row &row : rows)
        kinds.append(row.kind);
    return kinds;
}

QString ToneKinds::label(ToneKind kind)
{
    return QCoreApplication::translate("ToneKind", rowOf(kind).label);
}

QString ToneKinds::headline(ToneKind kind)
{
    return QCoreApplication::translate("ToneKind", rowOf(kind).headline);
}

// Each ear of a binaural beat hears one steady tone; through speakers both reach both ears and
// the beat is lost. The other kinds make theirs in the air.
QString ToneKinds::adviceFor(ToneKind kind, OutputPort port)
{
    if (kind != ToneKind::Binaural || port != OutputPort::Speakers)
        return QString();
    return QCoreApplication::translate(
        "ToneKind", "On speakers, choose Isochronic or Monaural in the Sound menu");
}

QString ToneKinds::name(ToneKind kind)
{
    return QString::fromLatin1(rowOf(kind).name);
}

std::optional<ToneKind> ToneKinds::fromName(const QString &name)
{
    for (const Row &row : rows) {
        // Case-insensitive, so "Binaural" and "BINAURAL" both match; a name that matches no row
        // gives std::nullopt.
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.kind;
    }
    return std::nullopt;
}
