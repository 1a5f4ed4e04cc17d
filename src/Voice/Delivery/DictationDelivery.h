// Where a finished dictation goes: pasted into its host, copied, or kept in the history only;
// and what delivery needs of the session that produced it.
#pragma once

#include "Voice/Text/SnippetHit.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One session's final text and the session facts fixed when the flow produced it.
struct FinalizedDictation {
    QString transcript;
    QString polished;
    QString tone;
    std::optional<QString> language;
    QString host;
    double durationSeconds = 0.0;
    bool polishEnabled = false;
    QUuid sessionToken;
    // Read from the session being delivered, never from whichever session is current by then.
    QString activationSource;
    bool isSandboxedTryIt = false;
};

// The pipeline's side of a delivery: whether the session still owns the shared state, and the
// session work only the pipeline may touch.
class DeliverySession
{
public:
    virtual ~DeliverySession() = default;

    // True when the delivering task was cancelled or a newer session has started since.
    [[nodiscard]] virtual bool phaseMutationCancelled(const QUuid &sessionToken) const = 0;
    // Removes the token from the superseded sessions; true when it was there (deliver headless).
    virtual bool takeHeadlessDeliveryToken(const QUuid &sessionToken) = 0;
    virtual void cancelProcessingWatchdog() = 0;
    virtual void scheduleFadeToIdle(qint64 delayMs) = 0;
    virtual void publishOnboardingSandboxResult(const QString &transcript, const QString &polished) = 0;

protected:
    DeliverySession() = default;
    DeliverySession(const DeliverySession &) = default;
    DeliverySession &operator=(const DeliverySession &) = default;
};

class DictationDelivery
{
public:
    virtual ~DictationDelivery() = default;

    // Delivers once; never throws, never shows an error phase. Returns when delivery is over (the
    // record and the other bookkeeping may still be running).
    virtual QCoro::Task<> finalizeDictation(FinalizedDictation dictation, DeliverySession &session) = 0;
    // Main thread: counts the snippets a dictation expanded and reports those installed from a
    // prompt template. A delivery that keeps no usage ignores it.
    virtual void recordSnippetUse(const QList<SnippetHit> &hits) { Q_UNUSED(hits) }

protected:
    DictationDelivery() = default;
    DictationDelivery(const DictationDelivery &) = default;
    DictationDelivery &operator=(const DictationDelivery &) = default;
};
