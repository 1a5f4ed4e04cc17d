// Starts an installed application from its desktop entry.
#pragma once

#include <QCoro/QCoroTask>

#include <QString>

class ApplicationLauncher
{
public:
    virtual ~ApplicationLauncher() = default;

    // True once the application was started; false when it could not be, or when starting it
    // took longer than the launcher waits. Never blocks the calling thread.
    virtual QCoro::Task<bool> launch(QString desktopFilePath) = 0;

protected:
    ApplicationLauncher() = default;
    ApplicationLauncher(const ApplicationLauncher &) = default;
    ApplicationLauncher &operator=(const ApplicationLauncher &) = default;
};
