// Every decoder of a backend answer, behind the body reader the backend client uses: an answer
// that does not fit its schema may only throw the decode error. Records the app also stores
// must read back as they were decoded.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Apps/AppCatalogEntry.h"
#include "Apps/AppCatalogResponse.h"
#include "Apps/AppCategoryDefault.h"
#include "Apps/AppClassifyResult.h"
#include "Apps/BackendEnvelope.h"
#include "Apps/LocalizedTone.h"
#include "Apps/ToneCatalogResponse.h"
#include "Networking/APIError.h"
#include "Networking/AuthSignInResponse.h"
#include "Networking/BackendJson.h"
#include "Networking/DebugBugReportResponse.h"
#include "Networking/IsDirectedAtAssistantSchema.h"
#include "Networking/MessageGenerationSchema.h"
#include "Networking/VoiceCommandCandidates.h"
#include "Networking/VoiceCommandIntentSchema.h"
#include "Networking/VoiceDictationSchema.h"
#include "Networking/VoiceTranscribeSchema.h"

namespace
{
// Runs one decoder on a parsed value. JsonDecodeError counts as a normal refusal; an exception of
// another type is not caught here and ends the run.
template<typename T>
void decode(const QJsonValue &value)
{
    // The optional lets the record outlive the try block without T needing a default constructor.
    std::optional<T> decoded;
    try {
        decoded = T::fromJson(value);
    } catch (const JsonDecodeError &) {
        return;
    }
    // Chosen at compile time: a type with a toJson that converts to QJsonValue and with an
    // equality operator gets the round trip below, while others stop after decoding.
    if constexpr (requires(const T &record) {
                      { record.toJson() } -> std::convertible_to<QJsonValue>;
                      record == record;
                  }) {
        // What is decoded, written the way it is stored and read again, is the same record.
        const QJsonValue stored = decoded->toJson();
        // A second try is needed because the same exception now means failure: the value was
        // written from a record that had already decoded.
        try {
            FUZZ_CHECK(T::fromJson(BackendJson::parse(BackendJson::encode(stored))) == *decoded);
        } catch (const JsonDecodeError &) {
            // A string literal is never a null pointer, so negating it is false and the check
            // fails whenever this line is reached.
            FUZZ_CHECK(!"a stored record no longer decodes");
        }
    }
}

using Decode = void (*)(const QJsonValue &);
// The fuzzer's choice indexes this table, so reordering entries makes a saved input exercise a
// different decoder. ToneCatalogResponse is listed both bare and inside its envelope.
constexpr Decode decoders[] = {
    &decode<AuthUserDTO>,
    &decode<AuthSignInResponse>,
    &decode<AuthMeResponse>,
    &decode<AppAuthStartResponse>,
    &decode<AppAuthPollResponse>,
    &decode<DebugBugReportResponse>,
    &decode<IsDirectedAtAssistantResult>,
    &decode<MessageGenerationResult>,
    &decode<VoiceCommandIntentResult>,
    &decode<VoiceDictationResult>,
    &decode<VoiceTranscribeResult>,
    &decode<VoiceCommandIntentCandidate>,
    &decode<VoiceCommandInstalledAppCandidate>,
    &decode<VoiceCommandShortcutCandidate>,
    &decode<BackendEnvelope<AppCatalogResponse>>,
    &decode<BackendEnvelope<ToneCatalogResponse>>,
    &decode<AppClassifyResult>,
    &decode<AppCatalogEntry>,
    &decode<AppCategoryDefault>,
    &decode<LocalizedTone>,
    &decode<ToneCatalogResponse>,
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    // One choice more than the table holds: with 21 decoders, 0 to 20 pick an entry and 21 picks
    // the error body reader.
    const quint32 choice = input.takeChoice(std::size(decoders) + 1);
    const QByteArray body = input.takeRest();
    // APIError::decodeBody gets the raw bytes, before any parsing, so bodies that are not JSON
    // reach it too.
    if (choice == std::size(decoders)) {
        if (const auto error = APIError::decodeBody(body))
            FUZZ_CHECK(!error->localizedDescription().isEmpty());
        return 0;
    }
    QJsonValue value;
    try {
        value = BackendJson::parse(body);
    } catch (const JsonDecodeError &) {
        return 0;
    }
    // The extra choice has already returned above, so the index is within the table here.
    decoders[choice](value);
    return 0;
}
