// The payloads of the retry events; a failure the user can retry again carries the same keys the
// stored row reads its retry from.
#pragma once

#include "Models/DebugEvent.h"

#include <QVariantMap>

namespace RetryPayloads
{
[[nodiscard]] QVariantMap transcribeFailed(const QString &description, const QString &audioPath, qint64 durationMs,
                                           const std::optional<QString> &languageHint);
[[nodiscard]] QVariantMap polishCompleted(qint64 polishedChars, const std::optional<QString> &language,
                                          const std::optional<QString> &requestedLanguageHint, const QString &script);
[[nodiscard]] QVariantMap polishFailed(const QString &description, const DebugEvent::PolishRetry &inputs);
[[nodiscard]] QVariantMap pasteNotForeground(const QString &text, const QString &host, PostAction postAction);
}
