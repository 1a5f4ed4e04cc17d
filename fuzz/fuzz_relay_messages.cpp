// What one running copy reads from another: the acknowledgement line written to its socket, the
// relayed sign-in callback message, the stored record of the last relayed callback, and endpoint
// paths named in messages. Whatever arrives, an accepted value must keep the promises the
// receiver relies on.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "App/Relay/DuplicateCallbackAckEndpointPolicy.h"
#include "App/Relay/DuplicateCallbackAckServer.h"
#include "App/Relay/DurableDuplicateCallbackOwnership.h"
#include "App/Relay/RelayedCallbackMessage.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace
{
const QString &endpointFolder()
{
    static const QString folder = [] {
        const QString path = FuzzSupport::scratchPath(QStringLiteral("endpoints"));
        QDir().mkpath(path);
        return DuplicateCallbackAckEndpointPolicy::normalized(path);
    }();
    return folder;
}

void readAckLine(const QByteArray &bytes)
{
    const auto payload = DuplicateCallbackAckServer::parsePayloadLine(bytes);
    FUZZ_CHECK(!payload || bytes.contains('\n'));
    // Receivers only ever write fingerprints they computed themselves (base64url), so only
    // those must come back unchanged.
    static const QRegularExpression base64url(QStringLiteral("^[A-Za-z0-9_-]*$"));
    if (payload && !QUuid::fromString(payload->deliveryID).isNull()
        && base64url.match(payload->codeFingerprint).hasMatch()) {
        // What a receiver writes is read back as exactly what it meant.
        const QUuid id = QUuid::fromString(payload->deliveryID);
        const auto again = DuplicateCallbackAckServer::parsePayloadLine(
            DuplicateCallbackAckServer::wireLine(id, payload->codeFingerprint));
        FUZZ_CHECK(again && again->codeFingerprint == payload->codeFingerprint);
    }
}

void readRelayedMessage(FuzzInput &input)
{
    const qint32 ownPID = qint32(input.takeUInt16()) + 1;
    const qint32 senderPID = qint32(input.takeUInt16()) + 1;
    const QJsonDocument document = QJsonDocument::fromJson(input.takeRest());
    const QVariantMap userInfo = document.object().toVariantMap();
    const auto accepted = RelayedCallbackMessage::read(userInfo, ownPID, senderPID, endpointFolder());
    if (!accepted)
        return;
    // Never from this copy, always from the connection the bus named, only with a checked socket
    // and a code whose fingerprint is the one named.
    FUZZ_CHECK(accepted->sourcePID == senderPID && senderPID != ownPID);
    FUZZ_CHECK(DuplicateCallbackAckEndpointPolicy::isValid(accepted->ackEndpoint, endpointFolder()));
    FUZZ_CHECK(accepted->identity.codeFingerprint == accepted->key.codeFingerprint);
    FUZZ_CHECK(!accepted->key.deliveryID.isNull());
}

void readDurableRecord(const QByteArray &bytes)
{
    const auto record = DurableDuplicateCallbackOwnership::fromJson(QString::fromUtf8(bytes));
    if (!record)
        return;
    const auto again = DurableDuplicateCallbackOwnership::fromJson(record->toJson());
    FUZZ_CHECK(again && again->key == record->key);
}

void readEndpoint(const QByteArray &bytes)
{
    const QString endpoint = QString::fromUtf8(bytes);
    if (!DuplicateCallbackAckEndpointPolicy::isValid(endpoint, endpointFolder()))
        return;
    FUZZ_CHECK(endpoint.startsWith(endpointFolder() + u'/'));
    FUZZ_CHECK(!endpoint.contains(QStringLiteral("..")) && !endpoint.contains(QChar(0)));
    FUZZ_CHECK(endpoint.toUtf8().size() < 100);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    switch (input.takeChoice(4)) {
    case 0:
        readAckLine(input.takeRest());
        break;
    case 1:
        readRelayedMessage(input);
        break;
    case 2:
        readDurableRecord(input.takeRest());
        break;
    default:
        readEndpoint(input.takeRest());
        break;
    }
    return 0;
}
