// Starts an installed application from its desktop entry, or a command line the user stored.
#pragma once

#include <QCoro/QCoroTask>

#include <QString>

class ApplicationLauncher
{
public:
    virtual ~ApplicationLauncher() = default;

    // True once the desktop accepted the start, or while it is still starting when the launcher
    // stops waiting (it may yet open); false only when the start was refused. Never blocks the
    // calling thread.
    virtual QCoro::Task<bool> launch(QString desktopFilePath) = 0;
    // Starts a command line the user stored (a custom shortcut's), split into its arguments the
    // way the desktop's entries are and run without a shell; `name` names it to the desktop.
    // Only a program given by its full path or found on PATH starts: any other is refused.
    // Answers as launch() does.
    virtual QCoro::Task<bool> launchCommand(QString name, QString commandLine) = 0;

protected:
    ApplicationLauncher() = default;
    ApplicationLauncher(const ApplicationLauncher &) = default;
    ApplicationLauncher &operator=(const ApplicationLauncher &) = default;
};
