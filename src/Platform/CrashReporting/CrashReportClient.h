// The crash- and error-report client: options fixed at start, a scope attached to every report,
// a bounded trail of breadcrumbs, the before-send and before-breadcrumb hooks, and hand-off of
// each finished report to a transport. Native crashes are caught by CrashHandler; the client
// keeps this run's breadcrumbs and scope beside its record and reports earlier runs' crashes.
#pragma once

#include "Platform/CrashReporting/CrashBreadcrumb.h"
#include "Platform/CrashReporting/CrashEvent.h"
#include "Platform/CrashReporting/CrashScope.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMutex>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

class Clock;
class CrashReportTransport;
class CrashRunJournal;

class CrashReportClient
{
public:
    struct Options {
        QString dsn;
        QString environment;
        QString release;
        double tracesSampleRate = 0;
        double profilesSampleRate = 0;
        bool attachStacktrace = true;
        bool autoSessionTracking = true;
        int maxBreadcrumbs = 100;
        // Returns the event to send (possibly changed), or nothing to drop it.
        std::function<std::optional<CrashEvent>(CrashEvent)> beforeSend;
        // Returns the breadcrumb to keep (possibly changed), or nothing to drop it.
        std::function<std::optional<CrashBreadcrumb>(CrashBreadcrumb)> beforeBreadcrumb;
    };

    CrashReportClient(Clock &clock, std::unique_ptr<CrashReportTransport> transport);
    ~CrashReportClient();

    void start(Options options);
    [[nodiscard]] bool isStarted() const;
    // Whether an earlier run ended in a crash (as CrashHandler found at install).
    [[nodiscard]] bool crashedLastRun() const;
    // Blocks until the crashes of earlier runs, reported off the calling thread at start, are
    // in the transport.
    void waitForPreviousCrashReports();

    void addBreadcrumb(CrashBreadcrumb breadcrumb);
    void captureEvent(CrashEvent event);
    // Reports an error value at `level`; `configure` edits the scope of this one report only.
    void captureError(const CrashEvent::Exception &error, CrashLevel level,
                      const std::function<void(CrashScope &)> &configure = {});
    void configureScope(const std::function<void(CrashScope &)> &configure);

    [[nodiscard]] QList<CrashBreadcrumb> breadcrumbs() const;
    [[nodiscard]] CrashScope scope() const;

    // The wire form of a report.
    [[nodiscard]] static QJsonObject toJson(const CrashEvent &event);

private:
    // A crash event carries its own run's release and breadcrumbs; other events get this run's.
    // Returns whether the event reached the transport.
    bool finishAndSend(CrashEvent event, const CrashScope &scope, bool ownRun = false);
    void reportPreviousCrashes(const QStringList &stems);
    void persistScope();

    Clock &m_clock;
    std::unique_ptr<CrashReportTransport> m_transport;
    // Never held while a hook or the transport runs: hooks may report breadcrumbs themselves.
    mutable QMutex m_mutex;
    bool m_started = false;
    Options m_options;
    CrashScope m_scope;
    QList<CrashBreadcrumb> m_breadcrumbs;
    QDateTime m_sessionStarted;
    std::unique_ptr<CrashRunJournal> m_journal;
    std::thread m_previousCrashes;
};
