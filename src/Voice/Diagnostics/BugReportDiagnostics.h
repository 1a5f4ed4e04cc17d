// The picture of the microphone and of always-on dictation that a bug report carries, the
// plain-language findings that point a reader at the likely cause of a hands-free problem, and
// the facts about the application and the machine. Device names, device ids and the focused
// application never enter it: only the number of devices does.
#pragma once

#include "Networking/DebugBugReportDiagnostics.h"
#include "Networking/DebugBugReportRequest.h"
#include "Voice/Diagnostics/BugReportReadings.h"

#include <QDateTime>
#include <QStringList>

namespace BugReportDiagnostics
{
// The report's read limit of stored events, which the volume finding names.
inline constexpr int eventReadLimit = 240;
// A stored microphone sample at least this old no longer describes the report's window.
inline constexpr double staleSnapshotSeconds = 900;

// The values as they stand at `now`; `eventCount` (stored events read for the report) only feeds
// the findings.
[[nodiscard]] DebugBugReportDiagnostics diagnostics(const BugReportReadings &readings, const QDateTime &now,
                                                    int eventCount);
// The finding sentences, in the order of their checks, each at most once. `inputDeviceNames`
// are looked at for a Bluetooth headset and never written.
[[nodiscard]] QStringList micFindings(const DebugBugReportMicDiagnostics &mic,
                                      const DebugBugReportPipelineDiagnostics &pipeline, int eventCount,
                                      const QStringList &inputDeviceNames);
// This application and this machine.
[[nodiscard]] DebugBugReportAppInfo appInfo();
}
