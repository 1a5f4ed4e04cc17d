// The severity of a crash report or breadcrumb, with its wire name.
#pragma once

#include <QString>

enum class CrashLevel { Debug, Info, Warning, Error, Fatal };

[[nodiscard]] inline QString crashLevelName(CrashLevel level)
{
    switch (level) {
    case CrashLevel::Debug:
        return QStringLiteral("debug");
    case CrashLevel::Info:
        return QStringLiteral("info");
    case CrashLevel::Warning:
        return QStringLiteral("warning");
    case CrashLevel::Error:
        return QStringLiteral("error");
    case CrashLevel::Fatal:
        return QStringLiteral("fatal");
    }
    return QStringLiteral("error");
}
