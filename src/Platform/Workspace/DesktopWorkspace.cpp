#include "Platform/Workspace/DesktopWorkspace.h"

#include "Core/AppIdentity.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QWindow>

using namespace Qt::StringLiterals;

// Hands URLs to Qt's desktop services and scheme registration to the registrar, and brings the
// program's own windows forward.
DesktopWorkspace::DesktopWorkspace()
    : m_registrar(u"app.nolvar.Nolvar.desktop"_s, QString::fromLatin1(AppIdentity::displayName),
                  SchemeHandlerRegistrar::currentExecutable())
{
}

bool DesktopWorkspace::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QCoro::Task<bool> DesktopWorkspace::preferAsSchemeHandler(QString scheme)
{
    // Nothing is awaited, so prefer() has run to its end before the caller gets the task.
    const bool confirmed = m_registrar.prefer(scheme);
    co_return confirmed;
}

void DesktopWorkspace::activateApplication()
{
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        // Hidden windows are passed over and stay hidden.
        if (window->isVisible()) {
            window->raise();
            window->requestActivate();
        }
    }
}
