#include "Platform/Workspace/GioApplicationLauncher.h"

#include "Platform/Workspace/WorkspaceLogging.h"

#include <QCoro/QCoroSignal>

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

// GLib headers last: they define macros (signals) that clash with Qt.
#undef signals
#include <gio/gdesktopappinfo.h>

namespace
{
bool launchEntry(const QByteArray &path)
{
    GDesktopAppInfo *info = g_desktop_app_info_new_from_filename(path.constData());
    if (info == nullptr)
        return false;
    GError *error = nullptr;
    const bool launched = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, &error) != 0;
    if (error != nullptr) {
        qCWarning(lcWorkspace) << "could not start" << path << error->message;
        g_error_free(error);
    }
    g_object_unref(info);
    return launched;
}
}

GioApplicationLauncher::GioApplicationLauncher(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
}

QCoro::Task<bool> GioApplicationLauncher::launch(QString desktopFilePath)
{
    // A D-Bus activated application is started by the bus, which may take its time or never
    // answer: the launch runs on a worker and is given up on after the limit.
    const QByteArray path = desktopFilePath.toLocal8Bit();
    auto watcher = std::make_unique<QFutureWatcher<bool>>();
    watcher->setFuture(QtConcurrent::run(launchEntry, path));
    if (!watcher->isFinished()) {
        const auto finished = co_await qCoro(watcher.get(), &QFutureWatcher<bool>::finished,
                                             std::chrono::milliseconds(m_timeoutMs));
        if (!finished) {
            qCWarning(lcWorkspace) << "starting" << desktopFilePath << "took too long";
            co_return false;
        }
    }
    co_return watcher->result();
}
