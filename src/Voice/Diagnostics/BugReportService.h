// The bug report of the last fifteen minutes: the stored events and the journal lines of the
// window, the microphone and always-on diagnostics with their findings and facts about the
// application and the machine, all cleaned once more, trimmed until the body fits and sent as one
// upload. Its sending is itself logged. The heads-up display's report button calls
// sendRecentReport().
#pragma once

#include "Networking/DebugBugReportResponse.h"
#include "Voice/Diagnostics/BugReportError.h"
#include "Voice/Diagnostics/BugReportReadings.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class BackendClient;
class Clock;
class DebugLogService;

// What one report reads and keeps at most.
struct BugReportLimits {
    int eventReadLimit = 240;
    int payloadCharLimit = 6000;
    qint64 tailReadBytes = 360'000;
    int tailLineLimit = 180;
    int lineCharLimit = 3000;
    qint64 maxBodyBytes = 1'500'000;
};

class BugReportService final : public QObject
{
    Q_OBJECT

public:
    static constexpr int windowMinutes = 15;

    using Limits = BugReportLimits;

    // The encoded report and what went into it.
    struct PreparedReport {
        QByteArray body;
        int eventCount = 0;
        int jsonlTailLineCount = 0;
        // Some event or journal line was left out for size.
        bool trimmed = false;
        // Each encoding tried, as (events, journal lines), in order.
        QList<std::pair<int, int>> attempts;
    };

    // `readings` is asked once per report, on the GUI thread.
    BugReportService(BackendClient &backend, DebugLogService &debugLog, Clock &clock,
                     std::function<BugReportReadings()> readings, Limits limits = {}, QObject *parent = nullptr);

    // GUI thread. Assembles and sends one report; the answer names the report and whether the
    // backend kept it. Throws BugReportError or the backend's error unchanged; nothing is logged
    // on failure.
    QCoro::Task<DebugBugReportResponse> sendRecentReport();

    // GUI thread. The assembly and trimming of a report of the window [cutoff, now]. Throws
    // BugReportError.
    [[nodiscard]] PreparedReport preparedReport(const QDateTime &now, const QDateTime &cutoff) const;

    // The cleaned journal lines of the file at `path` whose time is at or after `since` (lines
    // without a readable time count as inside), oldest first, the last `maxLines` of them. Only
    // the last `maxReadBytes` bytes are read; when that is not the whole file the first line is
    // dropped, as it may begin mid-line. Any problem gives an empty list.
    [[nodiscard]] static QStringList jsonlTail(const QString &path, const QDateTime &since, qint64 maxReadBytes,
                                               int maxLines, int lineCharLimit);
    // One JSON text cleaned again and written back compact with sorted keys, cut to `charLimit`;
    // text that is not JSON is cleaned of secrets and cut. No payload for an empty text.
    [[nodiscard]] static std::optional<QString> sanitizedPayloadJSON(const QString &text, int charLimit);
    [[nodiscard]] static QString sanitizedJSONLLine(const QString &line, int charLimit);

private:
    BackendClient &m_backend;
    DebugLogService &m_debugLog;
    Clock &m_clock;
    std::function<BugReportReadings()> m_readings;
    Limits m_limits;
};
