/*
 * Hands URLs to Qt and scheme registration to a registrar set up for the running executable, and
 * brings the application's visible windows forward itself.
 */
#include "Platform/Desktop/XdgDesktopShell.h"

#include "Core/AppIdentity.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

XdgDesktopShell::XdgDesktopShell()
    : m_registrar(u"app.nolvar.Nolvar.desktop"_s, QString::fromLatin1(AppIdentity::displayName),
                  SchemeHandlerRegistrar::currentExecutable())
{
}

bool XdgDesktopShell::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QCoro::Task<bool> XdgDesktopShell::preferAsSchemeHandler(QString scheme)
{
    // Nothing is awaited here: the registrar waits for its desktop tools in place, so the calling
    // thread is held until they finish or time out.
    const bool confirmed = m_registrar.prefer(scheme);
    co_return confirmed;
}

void XdgDesktopShell::activateApplication()
{
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->isVisible()) {
            window->raise();
            window->requestActivate();
        }
    }
}
