// The pipeline's side of a delivery, scripted: which session is current, which were superseded,
// and what delivery asked of it.
#pragma once

#include "Voice/Delivery/DictationDelivery.h"

#include <QList>
#include <QPair>
#include <QSet>

class ScriptedDeliverySession final : public DeliverySession
{
public:
    QUuid current = QUuid::createUuid();
    QSet<QUuid> headless;
    bool taskCancelled = false;
    int watchdogCancels = 0;
    QList<qint64> fades;
    QList<QPair<QString, QString>> sandboxResults;

    [[nodiscard]] bool phaseMutationCancelled(const QUuid &sessionToken) const override
    {
        return taskCancelled || sessionToken != current;
    }
    bool takeHeadlessDeliveryToken(const QUuid &sessionToken) override { return headless.remove(sessionToken); }
    void cancelProcessingWatchdog() override { ++watchdogCancels; }
    void scheduleFadeToIdle(qint64 delayMs) override { fades.append(delayMs); }
    void publishOnboardingSandboxResult(const QString &transcript, const QString &polished) override
    {
        sandboxResults.append({transcript, polished});
    }
    // A newer session started: the one being delivered no longer owns the shared state.
    void supersede() { current = QUuid::createUuid(); }
};
