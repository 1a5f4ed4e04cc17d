#include "Platform/Permissions/LinuxSettingsLauncher.h"

#include "Core/AppConstants.h"
#include "Platform/Permissions/PermissionsLogging.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace
{
bool desktopIs(const QString &currentDesktop, std::initializer_list<QLatin1StringView> names)
{
    const QStringList parts = currentDesktop.split(u':', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        for (QLatin1StringView name : names) {
            if (part.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}
}

QString LinuxSettingsLauncher::anchorOf(const QString &urlString)
{
    const qsizetype question = urlString.indexOf(u'?');
    return question < 0 ? QString() : urlString.mid(question + 1);
}

LinuxSettingsLauncher::Command LinuxSettingsLauncher::commandFor(const QString &anchor, const QString &currentDesktop,
                                                                 const ExecutableFinder &find, const QUrl &helpBase)
{
    const bool microphone = anchor == "Privacy_Microphone"_L1;
    const bool accessibility = anchor == "Privacy_Accessibility"_L1;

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
    QUrl help = helpBase.resolved(QUrl(u"help/linux-permissions"_s));
    if (!anchor.isEmpty())
        help.setFragment(anchor);
    return Command{{}, {}, help};
}

void LinuxSettingsLauncher::open(const QString &urlString)
{
    const Command command = commandFor(
        anchorOf(urlString), qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
        [](const QString &name) { return QStandardPaths::findExecutable(name); }, AppConstants::webAuthBaseURL());
    if (!command.program.isEmpty()) {
        if (QProcess::startDetached(command.program, command.arguments))
            return;
        qCWarning(lcPermissions) << "could not start" << command.program;
    }
    const QUrl help = command.helpPage.isValid() ? command.helpPage
                                                 : AppConstants::webAuthBaseURL().resolved(QUrl(u"help/linux-permissions"_s));
    if (!QDesktopServices::openUrl(help))
        qCWarning(lcPermissions) << "could not open" << help;
}
