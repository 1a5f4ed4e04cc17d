#include "Platform/Workspace/GioApplicationLauncher.h"

#include "Platform/Workspace/WorkspaceLogging.h"

#include <QCoro/QCoroSignal>

#include <QFutureWatcher>
#include <QPromise>
#include <QThread>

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
    // GIO reaches the session bus before it starts anything, and a bus that never answers holds
    // the call for good: the launch gets a thread of its own, so that it holds no worker the rest
    // of the process shares, and is waited for only so long.
    const QByteArray path = desktopFilePath.toLocal8Bit();
    QPromise<bool> promise;
    auto watcher = std::make_unique<QFutureWatcher<bool>>();
    watcher->setFuture(promise.future());
    QThread *thread = QThread::create([promise = std::move(promise), path]() mutable {
        promise.start();
        promise.addResult(launchEntry(path));
        promise.finish();
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    if (!watcher->isFinished()) {
        const auto finished = co_await qCoro(watcher.get(), &QFutureWatcher<bool>::finished,
                                             std::chrono::milliseconds(m_timeoutMs));
        if (!finished) {
            // Not refused, only slow: the application may still open, so it is no failure.
            qCWarning(lcWorkspace) << "starting" << desktopFilePath << "takes long; it may still open";
            co_return true;
        }
    }
    co_return watcher->result();
}
