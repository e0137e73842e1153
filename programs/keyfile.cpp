/*
 * Parses a key file into a list of groups, each holding its lines together with the exact text
 * each was read as, and writes it back by reusing that text for every header and line not changed
 * since. Lookups walk the groups by name, so a group whose header appears twice reads as one, and
 * a key given twice yields its last line. setValue clears a line's stored text when its value
 * changes, which makes toData write that line anew from its key, locale and escaped value; lines
 * and groups that setValue adds have no text and are written the same way. parse begins the list
 * with one unnamed group for whatever comes before the first header.
 */
#include "programs/keyfile.h"

#include <QCoreApplication>

namespace {

// A group name must be non-empty and hold no bracket and no control character below 0x20, so
// "[a]b]" or a name holding a tab is refused.
bool isGroupNameValid(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('[') || c == QLatin1Char(']') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

} // namespace

bool KeyFile::parse(const QByteArray &text, int *errorLine, QString *error)
{
    // Parsing again drops everything read before; the unnamed group collects the blank lines and
    // comments that come before any header.
    groupList.clear();
    groupList.append(Group());
    static const QByteArray mark = QByteArrayLiteral("\xEF\xBB\xBF");
    // Remembered so that toData writes the mark back.
    byteOrderMark = text.startsWith(mark);
    // Splitting on '\n' alone leaves a '\r' with its line; it is chopped below only for parsing,
    // so CRLF ends survive in the text kept.
    const QList<QByteArray> rawLines = (byteOrderMark ? text.mid(mark.size()) : text).split('\n');
    for (int i = 0; i < rawLines.size(); ++i) {
        QByteArray raw = rawLines[i];
        // A final newline ends the last line; it does not begin another.
        if (i == rawLines.size() - 1 && raw.isEmpty())
            break;
        // The kept text has the '\r' and gets back the '\n' that split removed, except on a last
        // line that had none, so toData can give back the input byte for byte: "a=1\r\nb=2" keeps
        // "a=1\r\n" and "b=2".
        const QString asWritten =
            QString::fromUtf8(raw) + (i < rawLines.size() - 1 ? QStringLiteral("\n") : QString());
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString lineText = QString::fromUtf8(raw);
        const QString trimmed = lineText.trimmed();
        Line line;
        line.number = i + 1;
        line.text = asWritten;
        // Blank lines and '#' comments stay in the current group as text with no key.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) {
            groupList.last().lines.append(line);
            continue;
        }
        if (trimmed.startsWith(QLatin1Char('['))) {
            // The name is what lies between the first and last characters, so "[Main]" gives
            // "Main".
            const QString name = trimmed.mid(1, trimmed.size() - 2);
            if (!trimmed.endsWith(QLatin1Char(']')) || !isGroupNameValid(name)) {
                *errorLine = line.number;
                // A line of any length is quoted short enough to read.
                const QString shown =
                    trimmed.size() > 60 ? trimmed.left(60) + QChar(0x2026) : trimmed;
                *error =
                    QCoreApplication::translate("KeyFile", "\"%1\" is not a group name").arg(shown);
                return false;
            }
            Group group;
            group.name = name;
            group.header = asWritten;
            group.number = line.number;
            groupList.append(group);
            continue;
        }
        // equals > 0 refuses a line that begins with '='; with no '=' at all indexOf gives -1, the
        // key is empty, and the line is refused below.
        const int equals = trimmed.indexOf(QLatin1Char('='));
        QString key = equals > 0 ? trimmed.left(equals).trimmed() : QString();
        // A locale is split off the key: for "Name[de]" open is 4, the locale is mid(5, 8 - 4 - 2)
        // = "de", and the key is "Name".
        if (key.endsWith(QLatin1Char(']'))) {
            const int open = key.indexOf(QLatin1Char('['));
            if (open > 0) {
                line.locale = key.mid(open + 1, key.size() - open - 2);
                key = key.left(open).trimmed();
            }
        }
        // Brackets still left in the key, as in "Na[me" or "[x]Key" (open 0), make the line
        // neither a key nor a group.
        if (key.isEmpty() || key.contains(QLatin1Char('[')) || key.contains(QLatin1Char(']'))) {
            *errorLine = line.number;
            *error = QCoreApplication::translate(
                "KeyFile", "the line is neither a [group], a key=value pair nor a #comment");
            return false;
        }
        // A size of 1 means only the unnamed group exists so far.
        if (groupList.size() == 1) {
            *errorLine = line.number;
            *error = QCoreApplication::translate("KeyFile", "a key comes before the first group");
            return false;
        }
        line.key = key;
        // The value is everything after the first '=', trimmed and then unescaped, so spaces at
        // either end are lost unless written as an escape.
        line.value = unescaped(trimmed.mid(equals + 1).trimmed());
        groupList.last().lines.append(line);
    }
    return true;
}

// Rebuilds the file group by group, with each header and line as read where it has kept text, and
// anew from its fields where it has none.
QByteArray KeyFile::toData() const
{
    QString out;
    if (byteOrderMark)
        out += QChar(0xfeff);
    // A line written anew after a last line that had no end of its own begins a line of its own.
    const auto newLine = [&out] {
        // Only a last line read without '\n' lacks an end in its kept text; a line written anew
        // after it first gets one here.
        if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
            out += QLatin1Char('\n');
    };
    for (const Group &group : groupList) {
        // A header read from the file is reused; a group added has none and is written from its
        // name; the unnamed group has neither and writes no header.
        if (!group.header.isEmpty()) {
            out += group.header;
        } else if (!group.name.isEmpty()) {
            newLine();
            out += QLatin1Char('[') + group.name + QLatin1String("]\n");
        }
        for (const Line &line : group.lines) {
            // Non-empty text means the line is unchanged since it was read.
            if (!line.text.isEmpty()) {
                out += line.text;
                continue;
            }
            newLine();
            // A blank Line added by setValue before a new group has no key and writes only its
            // '\n'.
            if (!line.key.isEmpty())
                out += line.key +
                    (line.locale.isEmpty() ? QString()
                                           : QLatin1Char('[') + line.locale + QLatin1Char(']')) +
                    QLatin1Char('=') + escaped(line.value);
            out += QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

QStringList KeyFile::groups() const
{
    // Names in file order, each once, leaving out the unnamed first group.
    QStringList names;
    for (const Group &group : groupList) {
        if (!group.name.isEmpty() && !names.contains(group.name))
            names.append(group.name);
    }
    return names;
}

bool KeyFile::hasGroup(const QString &group) const
{
    return findGroup(group) != nullptr;
}

int KeyFile::groupLine(const QString &group) const
{
    // Groups added by setValue keep number 0 as well, since nothing sets it for them.
    const Group *found = findGroup(group);
    return found ? found->number : 0;
}

bool KeyFile::hasKey(const QString &group, const QString &key, const QString &locale) const
{
    return findLine(group, key, locale) != nullptr;
}

QString KeyFile::value(const QString &group, const QString &key, const QString &locale) const
{
    const Line *line = findLine(group, key, locale);
    return line ? line->value : QString();
}

int KeyFile::keyLine(const QString &group, const QString &key, const QString &locale) const
{
    const Line *line = findLine(group, key, locale);
    return line ? line->number : 0;
}

QStringList KeyFile::locales(const QString &group, const QString &key) const
{
    // Locales in the order they first appear, across every group of that name.
    QStringList found;
    for (const Group &each : groupList) {
        if (each.name != group)
            continue;
        for (const Line &line : each.lines) {
            if (line.key == key && !line.locale.isEmpty() && !found.contains(line.locale))
                found.append(line.locale);
        }
    }
    return found;
}

void KeyFile::setValue(const QString &group, const QString &key, const QString &value,
                       const QString &locale)
{
    // Searching from the end finds the same line value() reads, the last of the key; the text is
    // cleared only when the value differs, so setting an equal value keeps the line's bytes.
    for (auto each = groupList.rbegin(); each != groupList.rend(); ++each) {
        if (each->name != group)
            continue;
        for (auto line = each->lines.rbegin(); line != each->lines.rend(); ++line) {
            if (line->key == key && line->locale == locale) {
                if (line->value != value) {
                    line->value = value;
                    line->text.clear();
                }
                return;
            }
        }
    }
    // The key is in no group of that name: it goes into the first such group, or into a group
    // added at the end when there is none.
    Group *target = findGroup(group);
    if (!target) {
        // A blank line separates the new group from what comes before it, unless the file has
        // nothing at all yet.
        if (groupList.size() > 1 || !groupList.first().lines.isEmpty()) {
            Line blank;
            groupList.last().lines.append(blank);
        }
        Group added;
        added.name = group;
        groupList.append(added);
        target = &groupList.last();
    }
    Line line;
    line.key = key;
    line.locale = locale;
    line.value = value;
    // After the group's last key, before the blank lines and comments that lead to the next one.
    int at = target->lines.size();
    while (at > 0 && target->lines[at - 1].key.isEmpty())
        --at;
    target->lines.insert(at, line);
}

void KeyFile::removeKey(const QString &group, const QString &key)
{
    // Every occurrence and every locale of the key goes, in each group of that name.
    for (Group &each : groupList) {
        if (each.name == group)
            each.lines.removeIf([&](const Line &line) { return line.key == key; });
    }
}

void KeyFile::removeGroup(const QString &group)
{
    // Removes each group of that name with its header and every line in it, comments included.
    groupList.removeIf([&](const Group &each) { return each.name == group; });
}

// Only a leading space is escaped, as \s, because parse trims the start of a value; a backslash is
// doubled so unescaped() reads it back as one.
QString KeyFile::escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char(' ') && i == 0)
            out += QLatin1String("\\s");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else
            out += c;
    }
    return out;
}

QString KeyFile::unescaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash that ends the value is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        // An escape not in the table, such as "\x", keeps both characters.
        const QChar next = value[++i];
        if (next == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + next;
    }
    return out;
}

const KeyFile::Group *KeyFile::findGroup(const QString &name) const
{
    // The first group of the name wins; an empty name never matches, so the unnamed group is never
    // returned.
    for (const Group &group : groupList) {
        if (group.name == name && !name.isEmpty())
            return &group;
    }
    return nullptr;
}

KeyFile::Group *KeyFile::findGroup(const QString &name)
{
    for (Group &group : groupList) {
        if (group.name == name && !name.isEmpty())
            return &group;
    }
    return nullptr;
}

const KeyFile::Line *KeyFile::findLine(const QString &group, const QString &key,
                                       const QString &locale) const
{
    // The scan goes on to the end, so the last match wins, also across repeated groups.
    const Line *found = nullptr;
    for (const Group &each : groupList) {
        if (each.name != group)
            continue;
        for (const Line &line : each.lines) {
            if (line.key == key && line.locale == locale)
                found = &line;
        }
    }
    return found;
}
