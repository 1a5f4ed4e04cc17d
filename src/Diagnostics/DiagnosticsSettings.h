// The settings of the event log, its journal and the crash reporter.
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace DiagnosticsSettings
{
// Callers that log performance events echo them on the console while this is on.
inline constexpr Setting<bool> perfConsoleLogging{"nolvar.perf.consoleLoggingEnabled", false};
// The privacy switch of the journal file.
inline constexpr Setting<bool> journalEnabled{"nolvar.diagnostics.jsonlEnabled", true};
// The crash reporter's daily budget: the local day it counts ("2026-1-5") and what it sent that day.
inline const Setting<QString> crashBudgetDay{"nolvar.sentry.eventBudget.day", QString()};
inline constexpr Setting<qint64> crashBudgetCount{"nolvar.sentry.eventBudget.count", 0};
}
