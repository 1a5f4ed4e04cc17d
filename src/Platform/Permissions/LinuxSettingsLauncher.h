// Which desktop settings program shows a privacy pane on Linux, or the help page when none does.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class LinuxSettingsLauncher
{
public:
    // Either a program to start (no shell) or a page to open.
    struct Command {
        QString program;
        QStringList arguments;
        QUrl helpPage;
    };

    using ExecutableFinder = std::function<QString(const QString &name)>;

    // The permission anchor after the '?' of a privacy-pane URL ("Privacy_Microphone"); empty
    // when there is none.
    [[nodiscard]] static QString anchorOf(const QString &urlString);

    // What to launch for `anchor` on the desktop named by $XDG_CURRENT_DESKTOP (colon list);
    // `find` answers the full path of an installed program or an empty text.
    [[nodiscard]] static Command commandFor(const QString &anchor, const QString &currentDesktop,
                                            const ExecutableFinder &find, const QUrl &helpBase);

    // Launches the command for `urlString` in this session.
    static void open(const QString &urlString);
};
