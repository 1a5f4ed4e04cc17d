// The settings of text delivery: paste timings, the clipboard lease, post-paste keys, the history.
#pragma once

#include "Core/Setting.h"

#include <QByteArray>
#include <QString>

namespace DeliverySettings
{
inline constexpr BoundedSetting<qint64> keyDwellMs{"nolvar.clipboard.keyDwellMs", 45, 5, 120};
// Absent or below 1: the host's built-in wait. Otherwise at most 500 ms.
inline constexpr Setting<qint64> pasteReadyDelayMs{"nolvar.clipboard.pasteReadyDelayMs", 0};
// Absent or below 1: the host's built-in wait. Otherwise clamped to 50...750 ms.
inline constexpr Setting<qint64> pasteRetryDelayMs{"nolvar.clipboard.pasteRetryDelayMs", 0};
inline constexpr Setting<bool> preserveSystemClipboard{"nolvar.clipboard.preserveSystemClipboard", true};
inline constexpr BoundedSetting<qint64> restoreDelayMs{"nolvar.clipboard.restoreDelayMs", 1600, 500, 5000};

inline const Setting<QString> postPasteAction{"nolvar.postPasteAction", {}};
inline constexpr Setting<bool> autoEnterAfterPaste{"nolvar.autoEnterAfterPaste", false};
inline constexpr BoundedSetting<qint64> postPasteActionDelayMs{"nolvar.postPasteActionDelayMs", 0, 50, 2500};
// Per application: the key prefix, followed by the application id.
inline constexpr char postActionConfiguredPrefix[] = "nolvar.postActionConfigured.";
inline constexpr char autoEnterDelayPrefix[] = "nolvar.autoEnterDelayMs.";

inline const Setting<QByteArray> clipboardItems{"nolvar.clipboard.items.v1", {}};

[[nodiscard]] inline QString perApplicationKey(const char *prefix, const QString &applicationID)
{
    return QString::fromLatin1(prefix) + applicationID;
}
}
