// The crash- and error-report client: options fixed at start, a scope attached to every report,
// a bounded trail of breadcrumbs, the before-send and before-breadcrumb hooks, and hand-off of
// each finished report to a transport. Native crash capture (signals) is not done here.
#pragma once

#include "Platform/CrashReporting/CrashBreadcrumb.h"
#include "Platform/CrashReporting/CrashEvent.h"
#include "Platform/CrashReporting/CrashScope.h"

#include <QJsonObject>
#include <QList>
#include <QMutex>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class CrashReportTransport;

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
    // Whether the previous run ended in a crash; always false while native crashes are not captured.
    [[nodiscard]] bool crashedLastRun() const { return false; }

    void addBreadcrumb(CrashBreadcrumb breadcrumb);
    void captureEvent(CrashEvent event);
    // Reports an error value; `configure` edits the scope of this one report only.
    void captureError(const CrashEvent::Exception &error, const std::function<void(CrashScope &)> &configure = {});
    void configureScope(const std::function<void(CrashScope &)> &configure);

    [[nodiscard]] QList<CrashBreadcrumb> breadcrumbs() const;
    [[nodiscard]] CrashScope scope() const;

    // The wire form of a report.
    [[nodiscard]] static QJsonObject toJson(const CrashEvent &event);

private:
    void finishAndSend(CrashEvent event, const CrashScope &scope);

    Clock &m_clock;
    std::unique_ptr<CrashReportTransport> m_transport;
    // Never held while a hook or the transport runs: hooks may report breadcrumbs themselves.
    mutable QMutex m_mutex;
    bool m_started = false;
    Options m_options;
    CrashScope m_scope;
    QList<CrashBreadcrumb> m_breadcrumbs;
};
