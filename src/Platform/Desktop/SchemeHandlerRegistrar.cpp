#include "Platform/Desktop/SchemeHandlerRegistrar.h"

#include "Core/RuntimeFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{
// Quoting of a desktop entry's Exec argument: reserved characters force quotes, and inside
// quotes '"', '`', '$' and '\' are escaped. '%' is doubled so it is not read as a field code.
QString quotedExecArgument(const QString &argument)
{
    QString escaped;
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (u" \t\n\"'\\><~|&;$*?#()`"_s.contains(c))
            needsQuotes = true;
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
        if (c == u'%')
            escaped += u'%';
    }
    // The desktop file format escapes backslashes once more in string values.
    escaped.replace(u"\\"_s, u"\\\\"_s);
    return needsQuotes ? u'"' + escaped + u'"' : escaped;
}

QString mimeType(const QString &scheme)
{
    return u"x-scheme-handler/"_s + scheme;
}

// The two keys of a desktop file's main group that decide whether it is our scheme's handler.
struct DesktopEntryKeys {
    QStringList mimeTypes;
    QString exec;
};

DesktopEntryKeys readEntry(const QString &path)
{
    DesktopEntryKeys keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == "[Desktop Entry]"_L1;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inEntry || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (key == "MimeType"_L1)
            keys.mimeTypes = line.mid(equals + 1).split(u';', Qt::SkipEmptyParts);
        else if (key == "Exec"_L1)
            keys.exec = line.mid(equals + 1).trimmed();
    }
    return keys;
}

// The program an Exec value starts: its first argument, with the string escapes of the format
// and the argument quoting undone (the reverse of quotedExecArgument).
QString execProgram(const QString &exec)
{
    QString value;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == u'\\' && i + 1 < exec.size() && exec[i + 1] == u'\\')
            ++i;
        value += exec[i];
    }
    QString program;
    const bool quoted = value.startsWith(u'"');
    for (qsizetype i = quoted ? 1 : 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (quoted && c == u'\\' && i + 1 < value.size()) {
            program += value[++i];
            continue;
        }
        if ((quoted && c == u'"') || (!quoted && c.isSpace()))
            break;
        program += c;
        if (c == u'%' && i + 1 < value.size() && value[i + 1] == u'%')
            ++i;
    }
    return program;
}

bool isSameProgram(const QString &program, const QString &executable)
{
    if (program.isEmpty() || executable.isEmpty())
        return false;
    const QString found = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    const QString a = QFileInfo(found).canonicalFilePath();
    const QString b = QFileInfo(executable).canonicalFilePath();
    return a.isEmpty() || b.isEmpty() ? QDir::cleanPath(found) == QDir::cleanPath(executable) : a == b;
}
}

SchemeHandlerRegistrar::SchemeHandlerRegistrar(QString desktopId, QString displayName, QString executable, int commandTimeoutMs)
    : m_desktopId(std::move(desktopId))
    , m_displayName(std::move(displayName))
    , m_executable(std::move(executable))
    , m_timeoutMs(commandTimeoutMs)
{
}

QString SchemeHandlerRegistrar::currentExecutable()
{
    const QString target = QFileInfo(u"/proc/self/exe"_s).canonicalFilePath();
    return target.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath() : target;
}

QByteArray SchemeHandlerRegistrar::desktopEntry(const QString &displayName, const QString &executable, const QString &scheme)
{
    QString entry = u"[Desktop Entry]\n"_s;
    entry += u"Type=Application\n"_s;
    entry += u"Name="_s + displayName + u'\n';
    entry += u"Exec="_s + quotedExecArgument(executable) + u" %u\n"_s;
    entry += u"Terminal=false\n"_s;
    entry += u"NoDisplay=true\n"_s;
    entry += u"MimeType="_s + mimeType(scheme) + u";\n"_s;
    return entry.toUtf8();
}

QStringList SchemeHandlerRegistrar::filesDeclaring(const QString &scheme)
{
    QStringList found;
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString &folder : folders) {
        QDirIterator it(folder, {u"*.desktop"_s}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (readEntry(path).mimeTypes.contains(mimeType(scheme)))
                found.append(path);
        }
    }
    return found;
}

QByteArray SchemeHandlerRegistrar::run(const QString &program, const QStringList &arguments) const
{
    // Short desktop tools with a time limit: waited for in place.
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(m_timeoutMs))
        return {};
    if (!process.waitForFinished(m_timeoutMs)) {
        process.kill();
        process.waitForFinished(100);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

QString SchemeHandlerRegistrar::currentHandler(const QString &scheme) const
{
    const QByteArray output = run(u"xdg-mime"_s, {u"query"_s, u"default"_s, mimeType(scheme)});
    return QString::fromUtf8(output).trimmed();
}

QString SchemeHandlerRegistrar::ownDesktopId(const QString &desktopId, const QString &executable)
{
    const QString stem = desktopId.endsWith(".desktop"_L1) ? desktopId.chopped(8) : desktopId;
    const QByteArray digest = QCryptographicHash::hash(executable.toUtf8(), QCryptographicHash::Sha256).toHex();
    return stem + u'-' + QString::fromLatin1(digest.left(8)) + u".desktop"_s;
}

QString SchemeHandlerRegistrar::resolvedFile(const QString &desktopId)
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(desktopId);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool SchemeHandlerRegistrar::startsThisProgram(const QString &path) const
{
    return isSameProgram(execProgram(readEntry(path).exec), m_executable);
}

void SchemeHandlerRegistrar::retireStaleOwnEntry(const QString &scheme) const
{
    // An entry written for another program under the shared id (as copies used to write) hides
    // the installed entry of that id, so a link would start that other program. Only a file
    // exactly as we write it is ours to remove.
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString path = QDir(userFolder).filePath(m_desktopId);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray content = file.readAll();
    file.close();
    const QString program = execProgram(readEntry(path).exec);
    if (program.isEmpty() || isSameProgram(program, m_executable)
        || content != desktopEntry(m_displayName, program, scheme))
        return;
    if (QFile::remove(path))
        run(u"update-desktop-database"_s, {userFolder});
}

bool SchemeHandlerRegistrar::prefer(const QString &scheme) const
{
    retireStaleOwnEntry(scheme);
    // Our id named counts only when the entry the desktop finds for it starts this program: a file
    // of the same id in a folder read earlier may start another one.
    const QString before = currentHandler(scheme);
    if ((before == m_desktopId || before == ownDesktopId(m_desktopId, m_executable))
        && startsThisProgram(resolvedFile(before)))
        return true;

    // Only an entry that starts this very program counts: any desktop file may declare the
    // scheme, and naming another program the handler would hand it the sign-in codes.
    const QStringList declaring = filesDeclaring(scheme);
    const auto ours = std::find_if(declaring.cbegin(), declaring.cend(), [this](const QString &path) {
        return resolvedFile(QFileInfo(path).fileName()) == path && startsThisProgram(path);
    });
    QString handlerId;
    if (ours != declaring.cend()) {
        handlerId = QFileInfo(*ours).fileName();
    } else {
        // An id of this program's own, so that its entry never hides an installed one. The id
        // follows from this program's path and is nobody else's: whatever file is found under it
        // (one planted there would start another program on every link) is replaced whole, in one
        // rename that never follows a link planted in its place.
        handlerId = ownDesktopId(m_desktopId, m_executable);
        const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        const QString path = QDir(userFolder).filePath(handlerId);
        if (m_executable.isEmpty() || !QDir().mkpath(userFolder))
            return false;
        if (!RuntimeFolder::writePrivateFile(path, desktopEntry(m_displayName, m_executable, scheme)))
            return false;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        run(u"update-desktop-database"_s, {userFolder});
    }
    run(u"xdg-mime"_s, {u"default"_s, handlerId, mimeType(scheme)});
    // Confirmed only by what the desktop answers now, and only for an entry that starts us.
    const QString after = currentHandler(scheme);
    return after == handlerId && startsThisProgram(resolvedFile(after));
}
