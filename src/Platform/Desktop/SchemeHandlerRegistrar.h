// Makes a desktop file the user's handler of a URL scheme in the XDG folders: an installed one
// that declares the scheme and starts this very program, or else our own desktop file, written
// for the purpose under an id of this program's own (never the installed entry's, which it would
// hide) in place of whatever is there; refreshes the MIME cache, names the handler with xdg-mime
// and checks that the desktop now names it. Every command runs with fixed arguments, never through
// a shell.
#pragma once

#include <QString>
#include <QStringList>

class SchemeHandlerRegistrar
{
public:
    // `desktopId` is our desktop file's name ("app.nolvar.Nolvar.desktop"); `executable` the
    // real path of the program the desktop file starts.
    SchemeHandlerRegistrar(QString desktopId, QString displayName, QString executable, int commandTimeoutMs = 1000);

    // The running program's own path, read from /proc/self/exe.
    [[nodiscard]] static QString currentExecutable();
    // The desktop entry that starts `executable` with the URL as its argument.
    [[nodiscard]] static QByteArray desktopEntry(const QString &displayName, const QString &executable, const QString &scheme);

    // The desktop id the system names for the scheme now; empty when none.
    [[nodiscard]] QString currentHandler(const QString &scheme) const;
    // True when the scheme's handler is ours (or an installed file of this program declaring it)
    // afterwards, as the desktop answers when asked again.
    [[nodiscard]] bool prefer(const QString &scheme) const;

    // The installed desktop files (user folder first) whose MimeType declares the scheme.
    [[nodiscard]] static QStringList filesDeclaring(const QString &scheme);
    // The id of the entry written for `executable` when no installed entry starts it: the
    // shared id with a short digest of the program's path.
    [[nodiscard]] static QString ownDesktopId(const QString &desktopId, const QString &executable);
    // The file the desktop opens for an id: the first applications folder (user folder first)
    // that holds it; empty when none does.
    [[nodiscard]] static QString resolvedFile(const QString &desktopId);

private:
    // The command's standard output when it ran and succeeded in time; empty otherwise.
    QByteArray run(const QString &program, const QStringList &arguments) const;
    [[nodiscard]] bool startsThisProgram(const QString &path) const;
    // Removes an entry we wrote under the shared id for another program.
    void retireStaleOwnEntry(const QString &scheme) const;

    QString m_desktopId;
    QString m_displayName;
    QString m_executable;
    int m_timeoutMs;
};
