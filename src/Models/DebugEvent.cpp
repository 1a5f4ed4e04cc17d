/*
 * Keeps a logged event as a record and rebuilds from its retry payload the action that can be run
 * again. retryAction() parses the JSON on each call, picks a branch by the action name and checks
 * the one value that branch cannot do without: an audio file, a transcript or a text. Other values
 * that are absent or of the wrong type fall back to a default instead of ending the retry; for the
 * host that is the record's own.
 */
#include "Models/DebugEvent.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// Trims, so " de " gives "de" and a blank string counts as absent.
std::optional<QString> nonEmptyString(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QString trimmed = value.toString().trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

qint64 integerOrZero(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Fractions and huge numbers give 0: 1500 passes, 1500.5 does not. Up to 9.0e15, which is
    // below 2 to the power of 53, a double holds each whole number exactly, so the conversion
    // loses nothing.
    if (std::floor(number) != number || std::abs(number) > 9.0e15)
        return 0;
    return qint64(number);
}

PostAction retryPostAction(const QJsonObject &payload)
{
    // An unrecognised name does not end the search; "auto_enter" may still decide.
    if (const QJsonValue raw = payload.value(u"post_action"_s); raw.isString()) {
        if (const auto action = postActionFromRaw(raw.toString()))
            return *action;
    }
    if (const QJsonValue autoEnter = payload.value(u"auto_enter"_s); autoEnter.isBool())
        return autoEnter.toBool() ? PostAction::enter : PostAction::none;
    return PostAction::none;
}

// A non-empty path of a file that still exists, taken as written.
std::optional<QUrl> existingAudio(const QJsonObject &payload)
{
    // Checked at each call, because the recording may have been deleted since the event.
    const QJsonValue path = payload.value(u"audio_path"_s);
    if (!path.isString() || path.toString().isEmpty() || !QFileInfo::exists(path.toString()))
        return std::nullopt;
    return QUrl::fromLocalFile(path.toString());
}

QString hostOr(const QJsonObject &payload, const QString &fallback)
{
    // An empty string counts as a host; only an absent or non-string value takes the fallback.
    const QJsonValue host = payload.value(u"host"_s);
    return host.isString() ? host.toString() : fallback;
}

QString stringOrEmpty(const QJsonObject &payload, const QString &key)
{
    const QJsonValue value = payload.value(key);
    return value.isString() ? value.toString() : QString();
}
}

const RecordSchema &DebugEvent::schema()
{
    static const RecordSchema schema{
        u"DebugEvent"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"createdAt"_s, FieldType::DateTime, {}},
            {u"typeRaw"_s, FieldType::Text, QString()},
            {u"message"_s, FieldType::Text, QString()},
            {u"payloadJSON"_s, FieldType::Text, QString()},
            {u"hostBundleID"_s, FieldType::Text, QString()},
            {u"retryPayloadJSON"_s, FieldType::Text, QString()},
        },
        {},
        [] { return std::make_shared<DebugEvent>(); },
    };
    return schema;
}

DebugEvent::DebugEvent()
    : Record(schema())
{
}

DebugEvent::DebugEvent(const QUuid &id, const QDateTime &createdAt, const QString &typeRaw, const QString &message,
                       const QString &payloadJSON, const QString &hostApplicationID, const QString &retryPayloadJSON)
    : DebugEvent()
{
    setId(id);
    setCreatedAt(createdAt);
    setTypeRaw(typeRaw);
    setMessage(message);
    setPayloadJSON(payloadJSON);
    setHostApplicationID(hostApplicationID);
    setRetryPayloadJSON(retryPayloadJSON);
}

EventKind DebugEvent::kind() const
{
    // An unrecognised raw type reads as an error, so callers get a kind in either case.
    return EventKinds::fromRaw(typeRaw()).value_or(EventKind::error);
}

// Empty when no retry can be offered: no payload, broken JSON, an unknown action name or a missing
// essential value. The result is not stored, so an audio retry disappears once its file does.
std::optional<DebugEvent::RetryAction> DebugEvent::retryAction() const
{
    const QString json = retryPayloadJSON();
    if (json.isEmpty())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject() || document.object().isEmpty())
        return std::nullopt;
    const QJsonObject payload = document.object();
    const QJsonValue action = payload.value(u"retry_action"_s);
    if (!action.isString())
        return std::nullopt;
    const QString name = action.toString();

    if (name == u"transcribe"_s) {
        const auto audio = existingAudio(payload);
        if (!audio)
            return std::nullopt;
        // Taken untrimmed; an empty hint is left unset rather than passed on as a language.
        std::optional<QString> hint;
        if (const QJsonValue value = payload.value(u"language_hint"_s); value.isString() && !value.toString().isEmpty())
            hint = value.toString();
        return TranscribeRetry{*audio, integerOrZero(payload.value(u"duration_ms"_s)), hint};
    }
    if (name == u"polish"_s) {
        const QJsonValue transcript = payload.value(u"transcript"_s);
        if (!transcript.isString() || transcript.toString().isEmpty())
            return std::nullopt;
        QStringList history;
        if (const QJsonValue value = payload.value(u"recent_chat_history"_s); value.isArray()) {
            for (const auto &element : value.toArray()) {
                // One wrong element discards the whole history but not the retry: ["a", 3, "b"]
                // gives an empty list.
                if (!element.isString()) {
                    history.clear();
                    break;
                }
                history.append(element.toString());
            }
        }
        // The values are positional, with three optional strings side by side at the end, so a
        // changed order would still compile and mix them up.
        return PolishRetry{transcript.toString(),
                           stringOrEmpty(payload, u"tone"_s),
                           hostOr(payload, hostApplicationID()),
                           stringOrEmpty(payload, u"voice_profile_json"_s),
                           history,
                           retryPostAction(payload),
                           nonEmptyString(payload.value(u"detected_language"_s)),
                           nonEmptyString(payload.value(u"requested_language_hint"_s)),
                           nonEmptyString(payload.value(u"detected_script"_s))};
    }
    if (name == u"paste"_s) {
        const QJsonValue text = payload.value(u"text"_s);
        if (!text.isString() || text.toString().isEmpty())
            return std::nullopt;
        return PasteRetry{text.toString(), hostOr(payload, hostApplicationID()), retryPostAction(payload)};
    }
    if (name == u"bypass_speaker_gate"_s) {
        // Needs an existing recording just as "transcribe" does, but carries the host instead of a
        // language hint.
        const auto audio = existingAudio(payload);
        if (!audio)
            return std::nullopt;
        return BypassSpeakerGateRetry{*audio, integerOrZero(payload.value(u"duration_ms"_s)), hostOr(payload, hostApplicationID())};
    }
    // Reached only by an unknown action name, since each branch above returns.
    return std::nullopt;
}
