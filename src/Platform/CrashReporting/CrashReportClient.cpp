/*
 * Collects breadcrumbs and a scope for the current run, turns captured errors and the crash
 * records of earlier runs into JSON reports, and hands them to the transport. Both kinds of report
 * pass through finishAndSend, which fills the gaps from options and scope, lets the before-send
 * hook change or drop the event, and sends the result. The mutex guards options, scope and
 * breadcrumbs; methods copy what they need under it and do the slow work afterwards. Once started,
 * the client also stores scope and breadcrumbs on disk, so that the next start can report a crash
 * of this run with them. Earlier crashes are handled on a separate thread that the destructor
 * joins.
 */
#include "Platform/CrashReporting/CrashReportClient.h"

#include "Core/Clock.h"
#include "Platform/CrashReporting/CrashHandler.h"
#include "Platform/CrashReporting/CrashRecord.h"
#include "Platform/CrashReporting/CrashRecordEvent.h"
#include "Platform/CrashReporting/CrashReportTransport.h"
#include "Platform/CrashReporting/CrashReportingPlatformLogging.h"
#include "Platform/CrashReporting/CrashRunJournal.h"
#include "Platform/CrashReporting/CrashSymbolizer.h"

#include <QJsonArray>
#include <QSysInfo>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
QString wireTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QJsonObject frameJson(const CrashEvent::StackFrame &frame)
{
    const auto hex = [](quint64 value) { return u"0x"_s + QString::number(value, 16); };
    QJsonObject json{{u"instruction_addr"_s, hex(frame.instructionAddress)}};
    // The offset is relative to the module, so it is only sent together with the module's name.
    if (!frame.module.isEmpty()) {
        json.insert(u"package"_s, frame.module);
        json.insert(u"module_offset"_s, hex(frame.moduleOffset));
    }
    if (!frame.function.isEmpty())
        json.insert(u"function"_s, frame.function);
    return json;
}

QJsonObject stacktraceJson(const QList<CrashEvent::StackFrame> &stack)
{
    QJsonArray frames;
    // The wire lists the outermost frame first.
    for (auto frame = stack.crbegin(); frame != stack.crend(); ++frame)
        frames.append(frameJson(*frame));
    return QJsonObject{{u"frames"_s, frames}};
}
}

CrashReportClient::CrashReportClient(Clock &clock, std::unique_ptr<CrashReportTransport> transport)
    : m_clock(clock)
    , m_transport(std::move(transport))
{
}

CrashReportClient::~CrashReportClient()
{
    // The reporting thread uses this object, and destroying a std::thread that is still joinable
    // would end the process.
    waitForPreviousCrashReports();
}

void CrashReportClient::start(Options options)
{
    {
        QMutexLocker lock(&m_mutex);
        // A second start changes nothing: the first options, session time and reporting thread
        // stay.
        if (m_started)
            return;
        m_options = std::move(options);
        // At least one breadcrumb is kept, even when the options ask for zero or a negative
        // number.
        m_options.maxBreadcrumbs = std::max(1, m_options.maxBreadcrumbs);
        m_started = true;
        m_sessionStarted = m_clock.now();
        // Only a started client (a reporting key is configured) keeps anything of this run.
        if (const QString stem = CrashHandler::currentRunStem(); !stem.isEmpty())
            m_journal = std::make_unique<CrashRunJournal>(stem, m_options.maxBreadcrumbs);
    }
    // Also writes out what configureScope set before the start, when there was no journal yet. It
    // must stay outside the block above, because persistScope locks the same non-recursive mutex.
    persistScope();
    m_transport->resume();
    // Symbolising is slow, so it gets its own thread; without earlier crashes no thread is
    // started.
    const QStringList stems = CrashHandler::previousCrashStems();
    if (!stems.isEmpty())
        m_previousCrashes = std::thread([this, stems] { reportPreviousCrashes(stems); });
}

bool CrashReportClient::crashedLastRun() const
{
    return CrashHandler::crashedLastRun();
}

void CrashReportClient::waitForPreviousCrashReports()
{
    // False when no thread was started or it was joined before, so repeated calls are harmless.
    if (m_previousCrashes.joinable())
        m_previousCrashes.join();
}

void CrashReportClient::reportPreviousCrashes(const QStringList &stems)
{
    int maxBreadcrumbs = 0;
    {
        QMutexLocker lock(&m_mutex);
        maxBreadcrumbs = m_options.maxBreadcrumbs;
    }
    for (const QString &stem : stems) {
        const QString recordPath = stem + QLatin1StringView(CrashHandler::recordSuffix);
        // Read before the mark below is added, so symbolisingTried tells of an earlier start's
        // attempt and not of this one.
        const std::optional<CrashRecord> record = CrashRecord::read(recordPath);
        // A file that cannot be opened, is too large or is not a crash record gives nothing to
        // report; its run is removed so that it does not come back at every start.
        if (!record) {
            CrashHandler::removeRun(stem);
            continue;
        }
        // Should naming the frames bring this run down, the next start reports without trying again.
        CrashRecord::markSymbolising(recordPath);
        // Gives the event its own run's release, environment, breadcrumbs and scope, read from the
        // files beside the record.
        CrashEvent event = CrashRecordEvent::fatalEvent(*record, CrashRunJournal::read(stem, maxBreadcrumbs));
        // The crashed run's scope comes first; this run's fills what it did not have.
        if (finishAndSend(std::move(event), scope(), true))
            CrashHandler::removeRun(stem);
        else
            qCWarning(lcCrashReportingPlatform) << "a crash of an earlier run could not be reported; it waits for the next start";
    }
}

void CrashReportClient::persistScope()
{
    // The snapshot is filled under the lock and written after it is released, so other threads do
    // not wait for the disk. Without a journal, before the start or when the crash handler is not
    // installed, nothing is stored.
    CrashRunJournal::Snapshot snapshot;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_journal)
            return;
        snapshot.scope = m_scope;
        snapshot.release = m_options.release;
        snapshot.environment = m_options.environment;
        snapshot.sessionStarted = m_sessionStarted;
    }
    m_journal->writeScope(snapshot);
}

bool CrashReportClient::isStarted() const
{
    QMutexLocker lock(&m_mutex);
    return m_started;
}

void CrashReportClient::addBreadcrumb(CrashBreadcrumb breadcrumb)
{
    // A copy of the hook is called without the lock, so it may itself add breadcrumbs; calling it
    // under the lock would deadlock.
    std::function<std::optional<CrashBreadcrumb>(CrashBreadcrumb)> hook;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_started)
            return;
        hook = m_options.beforeBreadcrumb;
    }
    // Filled in before the hook runs, so the hook sees the time too.
    if (!breadcrumb.timestamp.isValid())
        breadcrumb.timestamp = m_clock.now();
    if (hook) {
        std::optional<CrashBreadcrumb> kept = hook(std::move(breadcrumb));
        if (!kept)
            return;
        breadcrumb = std::move(*kept);
    }
    CrashRunJournal *journal = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        m_breadcrumbs.append(breadcrumb);
        // Drops the oldest first: with a limit of 100, the 101st breadcrumb pushes out the first.
        while (m_breadcrumbs.size() > m_options.maxBreadcrumbs)
            m_breadcrumbs.removeFirst();
        // The journal is created once in start and lives as long as the client, so the pointer
        // stays valid after the lock is released.
        journal = m_journal.get();
    }
    if (journal)
        journal->appendBreadcrumb(breadcrumb);
}

void CrashReportClient::captureEvent(CrashEvent event)
{
    // The result is ignored: an event that was dropped or could not be handed over is not kept for
    // later.
    finishAndSend(std::move(event), scope());
}

void CrashReportClient::captureError(const CrashEvent::Exception &error, CrashLevel level,
                                     const std::function<void(CrashScope &)> &configure)
{
    // Works on a copy, so what configure changes here does not reach the shared scope or later
    // reports.
    CrashScope reportScope = scope();
    if (configure)
        configure(reportScope);
    CrashEvent event;
    event.level = level;
    event.exceptions.append(error);
    finishAndSend(std::move(event), reportScope);
}

void CrashReportClient::configureScope(const std::function<void(CrashScope &)> &configure)
{
    {
        QMutexLocker lock(&m_mutex);
        // Runs with the mutex held, so configure must only edit the scope it is given; calling
        // back into this client, even scope(), would deadlock.
        configure(m_scope);
    }
    persistScope();
}

QList<CrashBreadcrumb> CrashReportClient::breadcrumbs() const
{
    QMutexLocker lock(&m_mutex);
    return m_breadcrumbs;
}

CrashScope CrashReportClient::scope() const
{
    QMutexLocker lock(&m_mutex);
    return m_scope;
}

// Completes an event in a fixed order: options first, then the scope, then the hook, so the hook
// sees the event as it would be sent. Before the start nothing is sent and the result is false.
bool CrashReportClient::finishAndSend(CrashEvent event, const CrashScope &scope, bool ownRun)
{
    std::function<std::optional<CrashEvent>(CrashEvent)> hook;
    bool attachStacktrace = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_started)
            return false;
        hook = m_options.beforeSend;
        attachStacktrace = m_options.attachStacktrace;
        // An ordinary event gets this run's release and environment whatever it carried; a crash
        // of an earlier run gets them only where its own are missing. Its breadcrumbs are left as
        // they are, even when empty, since this run's would describe something else.
        if (!ownRun || event.release.isEmpty())
            event.release = m_options.release;
        if (!ownRun || event.environment.isEmpty())
            event.environment = m_options.environment;
        if (!ownRun)
            event.breadcrumbs = m_breadcrumbs;
    }
    // Where the report was made from: this function and the capture call above it are left out.
    if (attachStacktrace && !ownRun && event.stacktrace.isEmpty())
        event.stacktrace = CrashSymbolizer::currentStack(2);
    // A crash event arrives with its id and its time of crash already set; these defaults serve
    // events captured in this run.
    if (event.eventId.isEmpty())
        event.eventId = QUuid::createUuid().toString(QUuid::Id128);
    if (!event.timestamp.isValid())
        event.timestamp = m_clock.now();
    event.serverName = QSysInfo::machineHostName();
    // The event's own tags win over the scope's, and the same goes for contexts and user below. A
    // context is taken or left as a whole: if the event has "session", the scope's "session" is
    // ignored entirely and not merged field by field.
    for (auto tag = scope.tags.cbegin(); tag != scope.tags.cend(); ++tag) {
        if (!event.tags.contains(tag.key()))
            event.tags.insert(tag.key(), tag.value());
    }
    for (auto context = scope.contexts.cbegin(); context != scope.contexts.cend(); ++context) {
        if (!event.contexts.contains(context.key()))
            event.contexts.insert(context.key(), context.value());
    }
    if (!event.user)
        event.user = scope.user;

    // Runs without the lock, and its answer replaces the event completely, so it can also clear
    // fields that were filled above.
    if (hook) {
        std::optional<CrashEvent> kept = hook(std::move(event));
        if (!kept)
            return false;
        event = std::move(*kept);
    }
    return m_transport->send(toJson(event));
}

// Writes id, time, level and platform in every report; the other fields are left out when empty,
// so the receiver sees no blank values.
QJsonObject CrashReportClient::toJson(const CrashEvent &event)
{
    QJsonObject json{{u"event_id"_s, event.eventId},
                     {u"timestamp"_s, wireTime(event.timestamp)},
                     {u"level"_s, crashLevelName(event.level)},
                     {u"platform"_s, u"native"_s}};
    if (!event.release.isEmpty())
        json.insert(u"release"_s, event.release);
    if (!event.environment.isEmpty())
        json.insert(u"environment"_s, event.environment);
    if (!event.serverName.isEmpty())
        json.insert(u"server_name"_s, event.serverName);
    // The template text is added only when there is one, beside the formatted message.
    if (event.message) {
        QJsonObject message{{u"formatted"_s, event.message->formatted}};
        if (!event.message->templateText.isEmpty())
            message.insert(u"message"_s, event.message->templateText);
        json.insert(u"message"_s, message);
    }
    if (event.user) {
        QJsonObject user;
        const std::pair<const char *, QString> fields[] = {{"id", event.user->id},
                                                           {"email", event.user->email},
                                                           {"username", event.user->username},
                                                           {"name", event.user->name},
                                                           {"ip_address", event.user->ipAddress}};
        // Only fields with a value are written, but the user object itself is inserted whenever
        // the event has a user, even if it ends up empty.
        for (const auto &[key, value] : fields) {
            if (!value.isEmpty())
                user.insert(QString::fromLatin1(key), value);
        }
        if (!event.user->data.isEmpty())
            user.insert(u"data"_s, QJsonObject::fromVariantMap(event.user->data));
        json.insert(u"user"_s, user);
    }
    if (!event.extra.isEmpty())
        json.insert(u"extra"_s, QJsonObject::fromVariantMap(event.extra));
    if (!event.contexts.isEmpty()) {
        QJsonObject contexts;
        for (auto context = event.contexts.cbegin(); context != event.contexts.cend(); ++context)
            contexts.insert(context.key(), QJsonObject::fromVariantMap(context.value()));
        json.insert(u"contexts"_s, contexts);
    }
    if (!event.tags.isEmpty()) {
        QJsonObject tags;
        for (auto tag = event.tags.cbegin(); tag != event.tags.cend(); ++tag)
            tags.insert(tag.key(), tag.value());
        json.insert(u"tags"_s, tags);
    }
    if (!event.fingerprint.isEmpty())
        json.insert(u"fingerprint"_s, QJsonArray::fromStringList(event.fingerprint));
    if (!event.exceptions.isEmpty()) {
        QJsonArray values;
        for (const auto &exception : event.exceptions)
            values.append(QJsonObject{{u"type"_s, exception.type}, {u"value"_s, exception.value}});
        // The crash's stack and how it was caught belong to the exception that ended the run.
        QJsonObject first = values.first().toObject();
        // A mechanism means the run ended there, so the exception is marked as not handled.
        if (event.mechanism) {
            QJsonObject mechanism{{u"type"_s, event.mechanism->type}, {u"handled"_s, false}};
            if (!event.mechanism->meta.isEmpty())
                mechanism.insert(u"meta"_s, QJsonObject::fromVariantMap(event.mechanism->meta));
            first.insert(u"mechanism"_s, mechanism);
        }
        if (!event.stacktrace.isEmpty())
            first.insert(u"stacktrace"_s, stacktraceJson(event.stacktrace));
        // The array hands out elements by value, so the edited copy has to be put back.
        values.replace(0, first);
        json.insert(u"exception"_s, QJsonObject{{u"values"_s, values}});
    } else if (!event.stacktrace.isEmpty()) {
        // Without an exception to attach it to, the stack goes to the top level of the report.
        json.insert(u"stacktrace"_s, stacktraceJson(event.stacktrace));
    }
    if (!event.breadcrumbs.isEmpty()) {
        QJsonArray values;
        // Uses the journal's own conversion, so breadcrumbs have one JSON form in the code.
        for (const auto &breadcrumb : event.breadcrumbs)
            values.append(CrashRunJournal::breadcrumbToJson(breadcrumb));
        json.insert(u"breadcrumbs"_s, QJsonObject{{u"values"_s, values}});
    }
    return json;
}
