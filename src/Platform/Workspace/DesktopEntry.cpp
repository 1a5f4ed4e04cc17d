/*
 * Turns the text of one desktop entry file into a DesktopEntry. Reading gathers the keys of the
 * main group into a hash first and fills the fields from it only at the end of the file, so the
 * localized names may come in any order. A missing key leaves its text empty or its flag false.
 */
#include "Platform/Workspace/DesktopEntry.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace
{
// "Name[de_DE]" for "de_DE", then "Name[de]", then "Name".
QString localizedName(const QHash<QString, QString> &values, const QString &locale)
{
    if (!locale.isEmpty()) {
        const QString full = u"Name["_s + locale + u']';
        if (values.contains(full))
            return values.value(full);
        // "de_DE" is cut at the underscore to "de", so a file with only "Name[de]" still answers
        // in German.
        const QString language = u"Name["_s + locale.section(u'_', 0, 0) + u']';
        if (values.contains(language))
            return values.value(language);
    }
    return values.value(u"Name"_s);
}

bool isTrue(const QString &value)
{
    return value.trimmed() == u"true"_s;
}
}

std::optional<DesktopEntry> DesktopEntry::read(const QString &filePath, const QString &id, const QString &locale)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QHash<QString, QString> values;
    QStringList names;
    bool inGroup = false;
    bool sawGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Any other group header turns reading off, so the Name of an action further down
            // never joins the entry's own names.
            inGroup = line == u"[Desktop Entry]"_s;
            sawGroup = sawGroup || inGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // No equals sign gives -1 and an empty key gives 0; both lines are skipped.
        if (!inGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // The first value of a repeated key stands, which also keeps its name from being listed
        // twice.
        if (values.contains(key))
            continue;
        values.insert(key, line.mid(equals + 1).trimmed());
        if (key == u"Name"_s || (key.startsWith(u"Name["_s) && key.endsWith(u']')))
            names.append(values.value(key));
    }
    if (!sawGroup)
        return std::nullopt;
    DesktopEntry entry;
    entry.id = id;
    entry.filePath = filePath;
    entry.name = localizedName(values, locale);
    entry.names = names;
    entry.icon = values.value(u"Icon"_s);
    entry.startupWMClass = values.value(u"StartupWMClass"_s);
    entry.exec = values.value(u"Exec"_s);
    entry.noDisplay = isTrue(values.value(u"NoDisplay"_s));
    entry.hidden = isTrue(values.value(u"Hidden"_s));
    entry.isApplication = values.value(u"Type"_s) == u"Application"_s;
    return entry;
}

QString DesktopEntry::executableName() const
{
    QString program = exec.section(u' ', 0, 0, QString::SectionSkipEmpty);
    // For "/usr/bin/foo" %U the quotes come off here, and the result is foo.
    if (program.size() >= 2 && program.startsWith(u'"') && program.endsWith(u'"'))
        program = program.mid(1, program.size() - 2);
    return QFileInfo(program).fileName();
}
