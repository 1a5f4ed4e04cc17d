// Starts an installed application from its desktop entry.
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

protected:
    ApplicationLauncher() = default;
    ApplicationLauncher(const ApplicationLauncher &) = default;
    ApplicationLauncher &operator=(const ApplicationLauncher &) = default;
};
