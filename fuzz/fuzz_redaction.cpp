// The diagnostic sanitisers, on event messages and on JSON payloads. A message never comes back
// longer than its cap; in a payload every sensitive key holds the marker at any depth, keys and
// non-text values are kept, and the JSON and variant roads clean alike.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Diagnostics/DiagnosticRedaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// The message sanitiser takes an event kind, and these are the eight it is tried with. The mode
// byte's low bit is already spent on choosing the message path, so the index uses the rest: mode
// 11 gives 11 >> 1 = 5, which is "polish".
const QString kinds[] = {
    QStringLiteral("transcribe"), QStringLiteral("paste"), QStringLiteral("stitch.flush"), QStringLiteral("stitch"),
    QStringLiteral("voice.match"), QStringLiteral("polish"), QStringLiteral("error"), QStringLiteral("network"),
};

// Walks the original and the cleaned tree side by side, recursing through objects and arrays.
// Descent ends at a sensitive key, because the marker has to stand in for its whole value.
void checkCleaned(const QJsonValue &original, const QJsonValue &cleaned)
{
    switch (original.type()) {
    case QJsonValue::Object: {
        FUZZ_CHECK(cleaned.isObject());
        const QJsonObject in = original.toObject();
        const QJsonObject out = cleaned.toObject();
        // The loop below visits only the original's keys, so a key added by the cleaning would go
        // unnoticed without this comparison.
        FUZZ_CHECK(in.keys() == out.keys());
        for (auto it = in.begin(); it != in.end(); ++it) {
            // The key is tested before the value's type, so an object or array under a sensitive
            // key must also have become the plain marker text.
            if (DiagnosticRedaction::shouldRedactKey(it.key()))
                FUZZ_CHECK(out.value(it.key()) == QJsonValue(QString::fromLatin1(DiagnosticRedaction::redactedMarker)));
            else
                checkCleaned(it.value(), out.value(it.key()));
        }
        break;
    }
    case QJsonValue::Array: {
        FUZZ_CHECK(cleaned.isArray());
        const QJsonArray in = original.toArray();
        const QJsonArray out = cleaned.toArray();
        // Extra elements in the cleaned array would slip past the loop, which runs over the
        // original's length.
        FUZZ_CHECK(in.size() == out.size());
        for (qsizetype i = 0; i < in.size(); ++i)
            checkCleaned(in.at(i), out.at(i));
        break;
    }
    case QJsonValue::String:
        // The expected text comes from sanitizedSecrets itself, so this proves that the walk
        // applies it to each string, not what it removes.
        FUZZ_CHECK(cleaned == QJsonValue(DiagnosticRedaction::sanitizedSecrets(original.toString())));
        break;
    default:
        FUZZ_CHECK(cleaned == original);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const quint8 mode = input.takeByte();
    if (mode & 1) {
        const QString &kind = kinds[(mode >> 1) % std::size(kinds)];
        const QString message = input.takeRestAsText();
        const QString cleaned = DiagnosticRedaction::sanitizedMessage(kind, message);
        FUZZ_CHECK(DiagnosticRedaction::characterCount(cleaned) <= DiagnosticRedaction::maxMessageCharacters);
        return 0;
    }
    const QJsonDocument document = QJsonDocument::fromJson(input.takeRest());
    // Input that does not parse gives a null document, which leaves nothing to compare.
    if (document.isNull())
        return 0;
    const QJsonValue payload = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    const QJsonValue cleaned = DiagnosticRedaction::sanitizedJSONObject(payload);
    checkCleaned(payload, cleaned);
    // The variant result is turned back into JSON so that both roads are compared in the same
    // form.
    FUZZ_CHECK(QJsonValue::fromVariant(DiagnosticRedaction::sanitizedJSONObject(payload.toVariant())) == cleaned);
    // The map overload has no counterpart for a top-level array, so only objects take this third
    // road.
    if (document.isObject())
        FUZZ_CHECK(QJsonValue(QJsonObject::fromVariantMap(DiagnosticRedaction::sanitizedPayload(document.object().toVariantMap())))
                   == cleaned);
    return 0;
}
