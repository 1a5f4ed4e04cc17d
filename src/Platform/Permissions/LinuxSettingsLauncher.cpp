/*
 * Maps a permission and the desktop's name to a program to start or a help page to open, then
 * launches it. The choice is made in commandFor, which reads nothing from the session itself: the
 * desktop text, the program finder and the help base are passed in. sessionCommandFor fills these
 * with the real session's values, and both launching methods go through it. They differ on
 * failure: open falls back to the help page, while openSoundSettings only reports false.
 */
#include "Platform/Permissions/LinuxSettingsLauncher.h"

#include "Core/AppConstants.h"
#include "Platform/Permissions/PermissionsLogging.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{
bool desktopIs(const QString &currentDesktop, std::initializer_list<QLatin1StringView> names)
{
    // The text may name several desktops: "ubuntu:GNOME" gives the parts "ubuntu" and "GNOME", and
    // the second one matches. Whole parts are compared, so "GNOME-Classic" alone would not match.
    const QStringList parts = currentDesktop.split(u':', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        for (QLatin1StringView name : names) {
            if (part.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

// The page that explains each permission on Linux, at the permission's own section.
QUrl helpPage(const QUrl &helpBase, Permission permission)
{
    // A relative path replaces whatever follows the last slash of the base: a base path of "/app/"
    // gives "/app/help/linux-permissions", but "/app" gives "/help/linux-permissions".
    QUrl help = helpBase.resolved(QUrl(u"help/linux-permissions"_s));
    help.setFragment(rawValue(permission));
    return help;
}
}

LinuxSettingsLauncher::Command LinuxSettingsLauncher::commandFor(Permission permission, const QString &currentDesktop,
                                                                 const ExecutableFinder &find, const QUrl &helpBase)
{
    const bool microphone = permission == Permission::Microphone;
    const bool accessibility = permission == Permission::Accessibility;

    // A program that is not installed gives nullopt, which lets the code below try the next
    // candidate.
    const auto program = [&](const QString &name, QStringList arguments) -> std::optional<Command> {
        const QString path = find(name);
        if (path.isEmpty())
            return std::nullopt;
        return Command{path, std::move(arguments), {}};
    };

    std::optional<Command> command;
    if (desktopIs(currentDesktop, {"GNOME"_L1, "Unity"_L1, "Budgie"_L1})) {
        if (microphone)
            command = program(u"gnome-control-center"_s, {u"sound"_s});
        else if (accessibility)
            command = program(u"gnome-control-center"_s, {u"universal-access"_s});
    } else if (desktopIs(currentDesktop, {"KDE"_L1})) {
        // Speech recognition and input watching have no module here, so they stay without a
        // command and end at the help page.
        const QString module = microphone ? u"kcm_pulseaudio"_s : accessibility ? u"kcm_access"_s : QString();
        if (!module.isEmpty()) {
            command = program(u"systemsettings"_s, {module});
            if (!command)
                command = program(u"systemsettings5"_s, {module});
        }
    } else if (desktopIs(currentDesktop, {"XFCE"_L1}) && accessibility) {
        command = program(u"xfce4-accessibility-settings"_s, {});
    }
    // Any desktop: the sound server's own mixer shows and unmutes the capture sources.
    if (!command && microphone)
        command = program(u"pavucontrol"_s, {u"--tab=4"_s});
    if (command)
        return *command;

    // Speech recognition runs locally and input watching depends on the session type: no
    // settings program changes them, so the help page explains.
    return Command{{}, {}, helpPage(helpBase, permission)};
}

namespace
{
LinuxSettingsLauncher::Command sessionCommandFor(Permission permission)
{
    return LinuxSettingsLauncher::commandFor(
        permission, qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
        [](const QString &name) { return QStandardPaths::findExecutable(name); }, AppConstants::webAuthBaseURL());
}
}

bool LinuxSettingsLauncher::openSoundSettings()
{
    const Command command = sessionCommandFor(Permission::Microphone);
    if (command.program.isEmpty())
        return false;
    if (QProcess::startDetached(command.program, command.arguments))
        return true;
    qCWarning(lcPermissions) << "could not start" << command.program;
    return false;
}

void LinuxSettingsLauncher::open(Permission permission)
{
    // A command that holds a program has no help page, so after a failed start the page is built
    // again below.
    const Command command = sessionCommandFor(permission);
    if (!command.program.isEmpty()) {
        // The result only tells whether the program started; what it does afterwards is not
        // watched.
        if (QProcess::startDetached(command.program, command.arguments))
            return;
        qCWarning(lcPermissions) << "could not start" << command.program;
    }
    // A settings program that would not start leaves the help page.
    const QUrl help = command.helpPage.isValid() ? command.helpPage : helpPage(AppConstants::webAuthBaseURL(), permission);
    if (!QDesktopServices::openUrl(help))
        qCWarning(lcPermissions) << "could not open" << help;
}
