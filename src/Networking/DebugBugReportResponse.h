// The backend's answer to an uploaded bug report.
#pragma once

#include <QJsonValue>
#include <QString>

struct DebugBugReportResponse {
    bool ok = false;
    // The identifier under which the backend filed the report.
    QString reportId;
    bool stored = false;

    // Every member is required. Throws JsonDecodeError.
    [[nodiscard]] static DebugBugReportResponse fromJson(const QJsonValue &value);
    friend bool operator==(const DebugBugReportResponse &, const DebugBugReportResponse &) = default;
};
