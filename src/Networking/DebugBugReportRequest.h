// The body of a bug-report upload: the window it covers, facts about the application and the
// computer, the stored debug events, the live diagnostics and the tail of the event log.
#pragma once

#include "Networking/DebugBugReportDiagnostics.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QUuid>

#include <optional>

struct DebugBugReportWindow {
    QDateTime from;
    QDateTime to;
    int minutes = 15;
};

struct DebugBugReportAppInfo {
    QString applicationID;
    QString version;
    QString build;
    QString osVersion;
    int processorCount = 0;
    qint64 physicalMemoryMB = 0;
};

struct DebugBugReportEvent {
    // Canonical upper-case UUID text.
    QString id;
    // Preformatted, with milliseconds: "2025-03-01T12:00:00.123Z".
    QString createdAt;
    QString kind;
    // Already redacted.
    QString message;
    std::optional<QString> hostApplicationID;
    // Already redacted and cut.
    std::optional<QString> payloadJSON;
};

struct DebugBugReportRequest {
    QUuid reportId;
    QDateTime createdAt;
    DebugBugReportWindow window;
    DebugBugReportAppInfo app;
    QList<DebugBugReportEvent> events;
    DebugBugReportDiagnostics diagnostics;
    QStringList jsonlTail;

    // The stable form (sorted keys, "/" bare, dates in UTC with whole seconds, upper-case
    // UUIDs, absent members left out). None when a number is not finite.
    [[nodiscard]] std::optional<QByteArray> encoded() const;
};
