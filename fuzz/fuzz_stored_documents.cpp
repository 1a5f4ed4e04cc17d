// Documents the app reads back from its own storage, where a damaged file, an older version or a
// hand edit can leave anything: per-app settings, the sign-in hand-off records, the Apple user
// record, the permission snapshot and the profile's documents. Each either refuses the text or
// reads a record that, written again, reads back the same.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Apps/PromptContext.h"
#include "Apps/Services/PerAppSettings.h"
#include "Auth/WebAuthRecords.h"
#include "Core/UserAccount.h"
#include "Core/JsonFields.h"
#include "Health/PermissionSnapshot.h"
#include "Models/FactSheet.h"
#include "Models/VoiceSignature.h"

#include <QJsonDocument>

namespace
{
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// `read` gives an optional record from stored bytes; `write` the bytes stored for a record.
template<typename Read, typename Write>
void roundTrip(const QByteArray &stored, Read read, Write write)
{
    const auto record = read(stored);
    if (record)
        FUZZ_CHECK(read(write(*record)) == record);
}

void perAppSettings(const QByteArray &stored)
{
    const auto read = [](const QByteArray &bytes) -> std::optional<PerAppSettings> {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (!document.isObject())
            return std::nullopt;
        try {
            return PerAppSettings::fromJson(document.object());
        } catch (const JsonDecodeError &) {
            return std::nullopt;
        }
    };
    roundTrip(stored, read, [](const PerAppSettings &settings) { return compact(settings.toJson()); });
}

template<typename Record>
void handoffRecord(const QByteArray &stored)
{
    roundTrip(
        stored, [](const QByteArray &bytes) { return Record::fromJson(QString::fromUtf8(bytes)); },
        [](const Record &record) { return record.toJson().toUtf8(); });
}

using Reader = void (*)(const QByteArray &);
constexpr Reader readers[] = {
    &perAppSettings,
    &handoffRecord<WebAuthPendingState>,
    &handoffRecord<WebAuthCallbackDeliveryState>,
    &handoffRecord<WebAuthCompletedCallbackState>,
    [](const QByteArray &stored) {
        roundTrip(
            stored, [](const QByteArray &bytes) { return UserAccount::fromJsonText(QString::fromUtf8(bytes)); },
            [](const UserAccount &user) { return user.toJsonText().toUtf8(); });
    },
    [](const QByteArray &stored) {
        roundTrip(stored, &PermissionSnapshot::fromJson, [](const PermissionSnapshot &snapshot) { return snapshot.toJson(); });
    },
    [](const QByteArray &stored) {
        roundTrip(
            stored, [](const QByteArray &bytes) { return FactSheet::fromJson(bytes); },
            [](const FactSheet &sheet) { return compact(sheet.toJson()); });
    },
    [](const QByteArray &stored) {
        roundTrip(
            stored, [](const QByteArray &bytes) { return VoiceSignature::fromJson(bytes); },
            [](const VoiceSignature &signature) { return compact(signature.toJson()); });
    },
    [](const QByteArray &stored) {
        roundTrip(stored, &PromptContext::fromJson, [](const PromptContext &context) { return context.encodeStableJSON().toUtf8(); });
    },
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const quint32 choice = input.takeChoice(std::size(readers));
    readers[choice](input.takeRest());
    return 0;
}
