// The desktop around the application: opening a web page in the user's browser, making this
// program the handler of our URL scheme, and bringing the application to the front.
#pragma once

#include <QCoro/QCoroTask>

#include <QUrl>

class DesktopShell
{
public:
    virtual ~DesktopShell() = default;

    // False when no browser could be asked to open the page.
    [[nodiscard]] virtual bool openUrl(const QUrl &url) = 0;
    // True once the desktop confirms this program handles `scheme` links; never throws.
    virtual QCoro::Task<bool> preferAsSchemeHandler(QString scheme) = 0;
    virtual void activateApplication() = 0;

protected:
    DesktopShell() = default;
    DesktopShell(const DesktopShell &) = default;
    DesktopShell &operator=(const DesktopShell &) = default;
};
