// The suggestion request against the loopback backend for autocomplete tests: a signed-in
// service with streaming on, the event-stream lines the backend answers with, and the steps the
// coordinator left in the event log.
#pragma once

#include "Autocomplete/Network/AutocompleteService.h"
#include "Autocomplete/Settings/AutocompleteSettingKeys.h"
#include "Core/SettingsStore.h"
#include "support/BackendHarness.h"
#include "support/RecordingEventLog.h"

#include <memory>

namespace AutocompleteBackend
{
inline const QString path = QStringLiteral("/v2/autocomplete");

// One piece of the alternative numbered `index`.
inline QByteArray alt(int index, const QString &token)
{
    return "data: {\"type\":\"alt\",\"index\":" + QByteArray::number(index) + ",\"token\":\"" + token.toUtf8()
        + "\"}\n\n";
}
inline const QByteArray done = "data: {\"type\":\"done\"}\n\n";

// Signs `backend` in and switches streaming on in `settings`.
inline std::unique_ptr<AutocompleteService> service(BackendHarness &backend, SettingsStore &settings)
{
    backend.session.signIn(QStringLiteral("user-a"));
    backend.tokens.seed(QStringLiteral("access-1"), 3600, QStringLiteral("refresh-1"));
    settings.set(AutocompleteSettingKeys::delegateStreamingEnabled, true);
    AutocompleteService::Dependencies dependencies;
    dependencies.backendClient = backend.client.get();
    dependencies.session = &backend.session;
    dependencies.settings = &settings;
    dependencies.clock = &backend.clock;
    dependencies.appSecret = [] { return QString::fromLatin1(BackendHarness::kAppSecret); };
    dependencies.networkFactory = BackendHarness::loopbackNetwork();
    return std::make_unique<AutocompleteService>(backend.backend.baseUrl(), std::move(dependencies));
}

// The next requests answer with these lines; `keepOpen` leaves the stream open after them.
inline void streamReplies(BackendHarness &backend, const QList<QByteArray> &events, bool keepOpen = false)
{
    LoopbackBackend::Reply reply = LoopbackBackend::Reply::eventStream(events);
    reply.keepStreamOpen = keepOpen;
    backend.backend.setReply("POST", path, reply);
}

inline qsizetype requestCount(const BackendHarness &backend)
{
    return backend.backend.requests("POST", path).size();
}

// The context the last request carried.
inline QString lastContext(const BackendHarness &backend)
{
    return backend.backend.requests("POST", path).last().json().value(QStringLiteral("context")).toString();
}

// The payloads of the logged events with this step, in order.
inline QList<QVariantMap> steps(const RecordingEventLog &log, const QString &step)
{
    QList<QVariantMap> found;
    for (const auto &entry : log.entries()) {
        if (entry.payload.value(QStringLiteral("step")).toString() == step)
            found.append(entry.payload);
    }
    return found;
}
}
