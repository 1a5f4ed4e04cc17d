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
// Takes the reference to `info`.
bool launchInfo(GAppInfo *info, const QByteArray &shownAs)
{
    GError *error = nullptr;
    const bool launched = g_app_info_launch(info, nullptr, nullptr, &error) != 0;
    if (error != nullptr) {
        qCWarning(lcWorkspace) << "could not start" << shownAs << error->message;
        g_error_free(error);
    }
    g_object_unref(info);
    return launched;
}

bool launchEntry(const QByteArray &path)
{
    GDesktopAppInfo *info = g_desktop_app_info_new_from_filename(path.constData());
    return info != nullptr && launchInfo(G_APP_INFO(info), path);
}

// Whether the program a stored command names can start: an absolute path to an executable file,
// or a name found on PATH. GIO starts it through a helper of its own, which would take any name
// and fail unseen; and a relative path would run whatever stands there in the folder Nolvar
// happened to start in.
bool programCanStart(const QByteArray &name, const QByteArray &commandLine)
{
    int count = 0;
    char **arguments = nullptr;
    // Split as GIO splits the line before it starts it.
    if (!g_shell_parse_argv(commandLine.constData(), &count, &arguments, nullptr))
        return true; // refused when GIO reads it, with GIO's own reason
    const QByteArray program(arguments[0]);
    g_strfreev(arguments);
    bool found = false;
    if (program.startsWith('/')) {
        found = g_file_test(program.constData(), G_FILE_TEST_IS_EXECUTABLE)
            && !g_file_test(program.constData(), G_FILE_TEST_IS_DIR);
    } else if (!program.contains('/')) {
        char *path = g_find_program_in_path(program.constData());
        found = path != nullptr;
        g_free(path);
    }
    if (!found)
        qCWarning(lcWorkspace) << "the command of" << name << "names" << program
                               << "which is neither an executable file by its full path nor a program on PATH";
    return found;
}

bool launchCommandLine(const QByteArray &name, const QByteArray &commandLine)
{
    if (!programCanStart(name, commandLine))
        return false;
    // GIO splits the line into arguments itself (quotes and escapes as in a desktop entry); no
    // shell ever reads it.
    GError *error = nullptr;
    GAppInfo *info = g_app_info_create_from_commandline(commandLine.constData(), name.constData(),
                                                        G_APP_INFO_CREATE_NONE, &error);
    if (info == nullptr) {
        qCWarning(lcWorkspace) << "could not read the command of" << name << (error ? error->message : "");
        if (error != nullptr)
            g_error_free(error);
        return false;
    }
    return launchInfo(info, name);
}
}

GioApplicationLauncher::GioApplicationLauncher(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
}

QCoro::Task<bool> GioApplicationLauncher::launch(QString desktopFilePath)
{
    // Named, not temporaries of the co_await: GCC destroys those twice.
    const QByteArray path = desktopFilePath.toLocal8Bit();
    std::function<bool()> start = [path] { return launchEntry(path); };
    QCoro::Task<bool> starting = onOwnThread(std::move(start), desktopFilePath);
    const bool started = co_await std::move(starting);
    co_return started;
}

QCoro::Task<bool> GioApplicationLauncher::launchCommand(QString name, QString commandLine)
{
    const QByteArray shownAs = name.toUtf8();
    const QByteArray line = commandLine.toUtf8();
    std::function<bool()> start = [shownAs, line] { return launchCommandLine(shownAs, line); };
    QCoro::Task<bool> starting = onOwnThread(std::move(start), name);
    const bool started = co_await std::move(starting);
    co_return started;
}

QCoro::Task<bool> GioApplicationLauncher::onOwnThread(std::function<bool()> start, QString shownAs)
{
    // GIO reaches the session bus before it starts anything, and a bus that never answers holds
    // the call for good: the launch gets a thread of its own, so that it holds no worker the rest
    // of the process shares, and is waited for only so long.
    QPromise<bool> promise;
    auto watcher = std::make_unique<QFutureWatcher<bool>>();
    watcher->setFuture(promise.future());
    QThread *thread = QThread::create([promise = std::move(promise), start = std::move(start)]() mutable {
        promise.start();
        promise.addResult(start());
        promise.finish();
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    if (!watcher->isFinished()) {
        const auto finished = co_await qCoro(watcher.get(), &QFutureWatcher<bool>::finished,
                                             std::chrono::milliseconds(m_timeoutMs));
        if (!finished) {
            // Not refused, only slow: the application may still open, so it is no failure.
            qCWarning(lcWorkspace) << "starting" << shownAs << "takes long; it may still open";
            co_return true;
        }
    }
    co_return watcher->result();
}
