/*
 * Finds or loads an echo-cancel module for a capture, and unloads those that this application no
 * longer needs. Each request goes through Connection::run, which sends it to the server and blocks
 * until a callback on the PulseAudio loop thread has filled the shared Call, or the time limit
 * passes. m_lock is held for the whole of an acquire, release or sweep, so the connection and
 * m_ownModules have one user at a time. m_ownModules decides what may be unloaded: release and the
 * destructor take modules in it, the sweep only modules outside it. The first sweep runs on its
 * own thread, which has to be joined without holding m_lock.
 */
#include "Platform/Audio/PulseEchoCanceller.h"

#include "Platform/Audio/AudioLogging.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>

#include <optional>

#include <pulse/pulseaudio.h>

using namespace Qt::StringLiterals;

namespace
{
constexpr char echoCancelModule[] = "module-echo-cancel";
constexpr char echoCancelDriver[] = "module-echo-cancel.c";
constexpr char applicationID[] = "app.nolvar.Nolvar";

struct ModuleRow {
    quint32 index = 0;
    QString name;
    QString argument;
};

struct SourceRow {
    QString name;
    QString driver;
    quint32 ownerModule = PA_INVALID_INDEX;
    bool isMonitor = false;
};

// One request to the server: what its callbacks gather, and the signal that it is done.
struct Call {
    QSemaphore done;
    QList<ModuleRow> modules;
    QList<SourceRow> sources;
    // The processes connected to the server as this application.
    QSet<qint64> copies;
    // Keeps this value unless onIndex stores another; the server also answers a failed load with
    // it, so acquire needs just one test.
    quint32 index = PA_INVALID_INDEX;
    bool success = false;
};
using CallHolder = std::shared_ptr<Call>;

// Ends a request from the loop thread. The holder is deleted after the release because the waiter
// may wake at once and drop its own reference; this one keeps the semaphore alive until release()
// has returned. No callback may touch userdata afterwards.
void finish(void *userdata)
{
    auto *holder = static_cast<CallHolder *>(userdata);
    (*holder)->done.release();
    delete holder;
}

void onModule(pa_context *, const pa_module_info *info, int eol, void *userdata)
{
    // A non-zero eol closes the list: positive after the last entry, negative on an error. There
    // is no entry to read in that call, so info must not be used before this check.
    if (eol != 0) {
        finish(userdata);
        return;
    }
    (*static_cast<CallHolder *>(userdata))
        ->modules.append({info->index, QString::fromUtf8(info->name), QString::fromUtf8(info->argument)});
}

void onSource(pa_context *, const pa_source_info *info, int eol, void *userdata)
{
    if (eol != 0) {
        finish(userdata);
        return;
    }
    (*static_cast<CallHolder *>(userdata))
        ->sources.append({QString::fromUtf8(info->name), QString::fromUtf8(info->driver), info->owner_module,
                          info->monitor_of_sink != PA_INVALID_INDEX});
}

void onClient(pa_context *, const pa_client_info *info, int eol, void *userdata)
{
    if (eol != 0) {
        finish(userdata);
        return;
    }
    // Either property may be absent, which gives null. The process id is normally filled in by
    // libpulse itself; the application id is the one that connect() sets, which is how copies of
    // this program recognise each other.
    const char *application = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_ID);
    const char *process = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    if (application == nullptr || process == nullptr || qstrcmp(application, applicationID) != 0)
        return;
    bool ok = false;
    const qint64 pid = QByteArray(process).toLongLong(&ok);
    if (ok && pid > 0)
        (*static_cast<CallHolder *>(userdata))->copies.insert(pid);
}

void onIndex(pa_context *, uint32_t index, void *userdata)
{
    (*static_cast<CallHolder *>(userdata))->index = index;
    finish(userdata);
}

void onSuccess(pa_context *, int success, void *userdata)
{
    (*static_cast<CallHolder *>(userdata))->success = success != 0;
    finish(userdata);
}

// The value of `key` among a module's "key=value" words (quotes around it dropped); empty when
// it has none. Compared whole: "desk_mic" is not "desk_mic_2", nor our source 1 our source 10.
QString argumentValue(const QString &arguments, const QString &key)
{
    // The "=" belongs to the prefix, so looking for "source_name" cannot match a longer key that
    // merely begins with it.
    const QString prefix = key + u'=';
    for (const QString &word : arguments.split(u' ', Qt::SkipEmptyParts)) {
        if (!word.startsWith(prefix))
            continue;
        QString value = word.mid(prefix.size());
        // Only a matching pair is dropped: "desk_mic" in quotes becomes desk_mic. The size check
        // keeps a lone quote character from counting as both ends of a pair.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// The process that made one of our sources ("nolvar_echo_cancel_<pid>_<serial>"); none for a
// name of another shape.
std::optional<qint64> makerOf(const QString &sourceName)
{
    const QStringList parts = sourceName.mid(qsizetype(qstrlen(PulseEchoCanceller::sourcePrefix))).split(u'_');
    if (parts.size() != 3 || !parts.at(0).isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 pid = parts.at(1).toLongLong(&ok);
    return ok && pid > 0 ? std::optional(pid) : std::nullopt;
}
}

struct PulseEchoCanceller::Connection {
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;

    // The order matters. Stopping the loop first ends its thread, so the context can then be taken
    // down without the lock, and the loop is freed last because the context works through its API.
    // The null checks cover a connect() that gave up halfway. The lock must not be held here, as
    // stopping waits for the thread.
    ~Connection()
    {
        if (loop)
            pa_threaded_mainloop_stop(loop);
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop)
            pa_threaded_mainloop_free(loop);
    }

    [[nodiscard]] pa_context_state_t state()
    {
        // The loop thread changes the context's state, so even a read from another thread needs
        // the lock.
        pa_threaded_mainloop_lock(loop);
        const pa_context_state_t current = pa_context_get_state(context);
        pa_threaded_mainloop_unlock(loop);
        return current;
    }

    // Issues one request and waits for it (bounded); false when it failed or took too long.
    template<typename Issue>
    bool run(const CallHolder &call, Issue issue)
    {
        // The callback gets its own reference to the call on the heap and deletes it through
        // finish(). Where no callback will come, this method has to delete it: when nothing was
        // sent, and when the request is cancelled.
        auto *holder = new CallHolder(call);
        pa_threaded_mainloop_lock(loop);
        pa_operation *operation = issue(context, holder);
        pa_threaded_mainloop_unlock(loop);
        if (operation == nullptr) {
            delete holder;
            return false;
        }
        // Waits with the loop unlocked, since callbacks run under that lock and could otherwise
        // never release the semaphore.
        const bool answered = call->done.tryAcquire(1, operationTimeoutMs);
        pa_threaded_mainloop_lock(loop);
        // Under the lock no callback runs: a request still open is called off and never calls back.
        if (!answered && pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
            pa_operation_cancel(operation);
            delete holder;
        }
        pa_operation_unref(operation);
        pa_threaded_mainloop_unlock(loop);
        return answered;
    }
};

PulseEchoCanceller::PulseEchoCanceller(const QString &server)
    : m_server(server.toUtf8())
{
    // Started in the body, when all members exist. An acquire may win m_lock before this thread
    // does; its module is then in m_ownModules and the sweep passes it over.
    m_startingSweep = std::thread([this] {
        QMutexLocker locker(&m_lock);
        if (connect())
            removeLeftoversLocked();
    });
}

PulseEchoCanceller::~PulseEchoCanceller()
{
    // Comes before taking m_lock, which the sweep needs to finish: joining with it held would
    // deadlock. Destroying a thread that is still joinable would end the program.
    awaitStartingSweep();
    QMutexLocker locker(&m_lock);
    // A capture still holding ours at exit would leave it in the user's sound server.
    if (m_connection && m_connection->state() == PA_CONTEXT_READY) {
        for (const quint32 module : std::as_const(m_ownModules)) {
            auto call = std::make_shared<Call>();
            m_connection->run(call, [module](pa_context *context, CallHolder *holder) {
                return pa_context_unload_module(context, module, &onSuccess, holder);
            });
        }
    }
}

// The caller holds m_lock. A ready connection is reused; otherwise a new one replaces it, which
// also stops the old one's loop thread.
bool PulseEchoCanceller::connect()
{
    if (m_connection && m_connection->state() == PA_CONTEXT_READY)
        return true;
    m_connection = std::make_unique<Connection>();
    m_connection->loop = pa_threaded_mainloop_new();
    if (!m_connection->loop)
        return false;
    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Nolvar");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, applicationID);
    m_connection->context =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_connection->loop), "Nolvar echo cancellation", props);
    // The context has made its own copy of the properties.
    pa_proplist_free(props);
    if (!m_connection->context || pa_threaded_mainloop_start(m_connection->loop) < 0)
        return false;
    pa_threaded_mainloop_lock(m_connection->loop);
    // A null server name selects the default server. NOAUTOSPAWN makes the attempt fail when no
    // server runs instead of starting one.
    const int connected = pa_context_connect(m_connection->context, m_server.isEmpty() ? nullptr : m_server.constData(),
                                             PA_CONTEXT_NOAUTOSPAWN, nullptr);
    pa_threaded_mainloop_unlock(m_connection->loop);
    if (connected < 0)
        return false;
    const QDeadlineTimer deadline(operationTimeoutMs);
    // Polls every 5 ms for at most 1500 ms, and leaves early once the context has failed or
    // terminated, since it cannot become ready after that.
    while (!deadline.hasExpired()) {
        const pa_context_state_t state = m_connection->state();
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            break;
        QThread::msleep(5);
    }
    qCInfo(lcAudio) << "echo cancellation: the sound server does not answer";
    m_connection.reset();
    return false;
}

Outcome<EchoCanceller::Source, QString> PulseEchoCanceller::acquire(const QString &masterName)
{
    QMutexLocker locker(&m_lock);
    if (!connect())
        return u"the sound server is not reachable"_s;
    removeLeftoversLocked();

    auto sources = std::make_shared<Call>();
    if (!m_connection->run(sources, [](pa_context *context, CallHolder *holder) {
            return pa_context_get_source_info_list(context, &onSource, holder);
        }))
        return u"the sound server did not list its sources"_s;
    auto modules = std::make_shared<Call>();
    if (!m_connection->run(modules, [](pa_context *context, CallHolder *holder) {
            return pa_context_get_module_info_list(context, &onModule, holder);
        }))
        return u"the sound server did not list its modules"_s;

    // The user's own canceller: the input itself, or one over that input (over the default input
    // when none was named).
    for (const SourceRow &source : std::as_const(sources->sources)) {
        // Sources with our prefix are passed over because each belongs to the capture that loaded
        // it, here or in another copy, and would vanish when that capture releases it.
        if (source.isMonitor || source.driver != QLatin1String(echoCancelDriver)
            || source.name.startsWith(QLatin1String(sourcePrefix)))
            continue;
        const auto module = std::find_if(modules->modules.cbegin(), modules->modules.cend(),
                                         [&](const ModuleRow &row) { return row.index == source.ownerModule; });
        // A module loaded without source_master yields an empty value, which cannot equal
        // masterName here, as an empty masterName has already matched.
        const bool overMaster = masterName.isEmpty() || source.name == masterName
            || (module != modules->modules.cend() && argumentValue(module->argument, u"source_master"_s) == masterName);
        if (overMaster)
            return Source{source.name, false};
    }

    // Process 4120 gets "nolvar_echo_cancel_4120_1", then "..._2". makerOf() reads the process
    // back out of this name, so the two must change together. The serial advances even when the
    // load fails.
    const QString name = u"%1_%2_%3"_s.arg(QLatin1String(sourcePrefix))
                             .arg(QCoreApplication::applicationPid())
                             .arg(m_nextSerial++);
    QString arguments = u"source_name=%1 sink_name=%1_sink aec_method=webrtc"_s.arg(name);
    // Left out when no input is named, so that the server uses its default source.
    if (!masterName.isEmpty())
        arguments += u" source_master="_s + masterName;
    const QByteArray moduleArguments = arguments.toUtf8();
    // A load that timed out may still complete in the server. Its index is then not in
    // m_ownModules, so the next sweep treats the module as a left-over of this process.
    auto load = std::make_shared<Call>();
    if (!m_connection->run(load, [&moduleArguments](pa_context *context, CallHolder *holder) {
            return pa_context_load_module(context, echoCancelModule, moduleArguments.constData(), &onIndex, holder);
        })
        || load->index == PA_INVALID_INDEX)
        return u"the sound server could not load its echo canceller"_s;
    m_ownModules.insert(load->index);
    qCInfo(lcAudio) << "echo cancellation: loaded" << name << "as module" << load->index;
    return Source{name, true};
}

void PulseEchoCanceller::release(const Source &source)
{
    if (!source.ours)
        return;
    QMutexLocker locker(&m_lock);
    if (!connect())
        return;
    // Source carries a name but no module index, so the index is looked up through the source_name
    // argument. If the list does not come, the index stays in m_ownModules and the destructor can
    // try again.
    auto modules = std::make_shared<Call>();
    if (!m_connection->run(modules, [](pa_context *context, CallHolder *holder) {
            return pa_context_get_module_info_list(context, &onModule, holder);
        }))
        return;
    for (const ModuleRow &module : std::as_const(modules->modules)) {
        if (module.name != QLatin1String(echoCancelModule) || !m_ownModules.contains(module.index)
            || argumentValue(module.argument, u"source_name"_s) != source.name)
            continue;
        auto unload = std::make_shared<Call>();
        const quint32 index = module.index;
        m_connection->run(unload, [index](pa_context *context, CallHolder *holder) {
            return pa_context_unload_module(context, index, &onSuccess, holder);
        });
        // Forgotten whether or not the unload succeeded: a module that survived it is now open to
        // the next sweep, which skips whatever is in m_ownModules.
        m_ownModules.remove(index);
        qCInfo(lcAudio) << "echo cancellation: unloaded" << source.name;
    }
}

void PulseEchoCanceller::awaitStartingSweep()
{
    // A thread may be joined only once. The lock makes a second caller wait until the first has
    // joined; it then finds nothing joinable.
    QMutexLocker locker(&m_sweepLock);
    if (m_startingSweep.joinable())
        m_startingSweep.join();
}

int PulseEchoCanceller::removeLeftovers()
{
    awaitStartingSweep();
    QMutexLocker locker(&m_lock);
    return connect() ? removeLeftoversLocked() : 0;
}

// Needs m_lock held and a ready connection. Returns how many modules the server confirmed as
// unloaded.
int PulseEchoCanceller::removeLeftoversLocked()
{
    auto modules = std::make_shared<Call>();
    if (!m_connection->run(modules, [](pa_context *context, CallHolder *holder) {
            return pa_context_get_module_info_list(context, &onModule, holder);
        }))
        return 0;
    // Another copy of ours that runs now holds its canceller for a capture of its own; only the
    // sources of copies that are gone are left-overs. Without the list nobody can be told apart,
    // and a canceller left behind is less harm than one pulled from under a running capture.
    auto clients = std::make_shared<Call>();
    if (!m_connection->run(clients, [](pa_context *context, CallHolder *holder) {
            return pa_context_get_client_info_list(context, &onClient, holder);
        }))
        return 0;
    const qint64 ownPid = QCoreApplication::applicationPid();
    int removed = 0;
    for (const ModuleRow &module : std::as_const(modules->modules)) {
        const QString sourceName = argumentValue(module.argument, u"source_name"_s);
        if (module.name != QLatin1String(echoCancelModule) || m_ownModules.contains(module.index)
            || !sourceName.startsWith(QLatin1String(sourcePrefix)))
            continue;
        // This process's own that no capture holds are left-overs of an earlier canceller here, or
        // of a run long gone whose number this process now has.
        const std::optional<qint64> maker = makerOf(sourceName);
        // This process is itself a connected client, so its own number must be exempt or its
        // left-overs would always look held. In process 5000, a source of 4120 stays while 4120 is
        // connected and goes once it is not. A name with no readable maker goes too.
        if (maker && *maker != ownPid && clients->copies.contains(*maker))
            continue;
        auto unload = std::make_shared<Call>();
        const quint32 index = module.index;
        if (m_connection->run(unload, [index](pa_context *context, CallHolder *holder) {
                return pa_context_unload_module(context, index, &onSuccess, holder);
            })
            && unload->success) {
            ++removed;
            qCInfo(lcAudio) << "echo cancellation: removed a left-over canceller, module" << index;
        }
    }
    return removed;
}
