// One stored event of the structured event log, and the retry a failed dictation step offers.
#pragma once

#include "Core/EventKind.h"
#include "Models/PostAction.h"
#include "Models/Record.h"

#include <QJsonObject>
#include <QUrl>

#include <optional>
#include <variant>

class DebugEvent final : public Record
{
public:
    enum Field { Id, CreatedAt, TypeRaw, Message, PayloadJSON, HostApplicationID, RetryPayloadJSON };

    struct TranscribeRetry {
        QUrl audioURL;
        qint64 durationMs = 0;
        std::optional<QString> languageHint;
    };
    struct PolishRetry {
        QString transcript;
        QString tone;
        QString host;
        QString voiceProfileJSON;
        QStringList recentChatHistory;
        PostAction postAction = PostAction::none;
        std::optional<QString> detectedLanguage;
        std::optional<QString> requestedLanguageHint;
        std::optional<QString> detectedScript;
    };
    struct PasteRetry {
        QString text;
        QString host;
        PostAction postAction = PostAction::none;
    };
    struct BypassSpeakerGateRetry {
        QUrl audioURL;
        qint64 durationMs = 0;
        QString host;
    };
    using RetryAction = std::variant<TranscribeRetry, PolishRetry, PasteRetry, BypassSpeakerGateRetry>;

    static const RecordSchema &schema();

    // Every field at its declared default.
    DebugEvent();
    // `retryPayloadJSON` holds the unredacted payload values a retry needs; it stays on this
    // machine: no outlet sends or journals it.
    DebugEvent(const QUuid &id, const QDateTime &createdAt, const QString &typeRaw, const QString &message,
               const QString &payloadJSON, const QString &hostApplicationID, const QString &retryPayloadJSON = {});

    [[nodiscard]] QDateTime createdAt() const { return dateTime(CreatedAt); }
    void setCreatedAt(const QDateTime &value) { setValue(CreatedAt, value); }
    [[nodiscard]] QString typeRaw() const { return text(TypeRaw); }
    void setTypeRaw(const QString &value) { setValue(TypeRaw, value); }
    [[nodiscard]] QString message() const { return text(Message); }
    void setMessage(const QString &value) { setValue(Message, value); }
    [[nodiscard]] QString payloadJSON() const { return text(PayloadJSON); }
    void setPayloadJSON(const QString &value) { setValue(PayloadJSON, value); }
    [[nodiscard]] QString hostApplicationID() const { return text(HostApplicationID); }
    void setHostApplicationID(const QString &value) { setValue(HostApplicationID, value); }
    [[nodiscard]] QString retryPayloadJSON() const { return text(RetryPayloadJSON); }
    void setRetryPayloadJSON(const QString &value) { setValue(RetryPayloadJSON, value); }

    // The kind of `typeRaw`; any unknown text reads as `error`.
    [[nodiscard]] EventKind kind() const;

    // The retry this event offers, read from `retryPayloadJSON`; none when it offers none or an
    // audio file it needs is gone (so this checks the file system on every read).
    [[nodiscard]] std::optional<RetryAction> retryAction() const;
};
