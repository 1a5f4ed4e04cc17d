// The session's side of a delivery, scripted: which session is current, which were superseded,
// what showing the outcome asked of it; a delivery run the way the session runs one; and, as a
// retry sees the session, whether a dictation is under way and the retried results handed to it.
#pragma once

#include "Voice/Roads/Delivery/DictationDelivery.h"
#include "Voice/Roads/Pipeline/DeliveredResultDisplay.h"
#include "Voice/Roads/Retry/DictationPhaseOwner.h"

#include <QList>
#include <QPair>
#include <QSet>

class AppState;
class EventLog;
class SettingsStore;

class ScriptedDeliverySession final : public DeliveredResultOwner, public DictationPhaseOwner
{
public:
    QUuid current = QUuid::createUuid();
    QSet<QUuid> headless;
    bool taskCancelled = false;
    int watchdogCancels = 0;
    QList<qint64> fades;
    QList<QPair<QString, QString>> sandboxResults;
    bool underWay = false;
    QList<QPair<FinalizedDictation, DeliveryOutcome>> retriedResults;

    // Where delivered results show; set before the first delivery.
    void showOn(AppState &appState, const SettingsStore &settings, EventLog &eventLog)
    {
        m_appState = &appState;
        m_settings = &settings;
        m_eventLog = &eventLog;
    }

    [[nodiscard]] bool phaseMutationCancelled(const QUuid &sessionToken) const
    {
        return taskCancelled || sessionToken != current;
    }
    // A newer session started: the one being delivered no longer owns the shared state.
    void supersede() { current = QUuid::createUuid(); }

    // Hands the dictation to `delivery` and shows its outcome, as the session does.
    QCoro::Task<> deliver(DictationDelivery &delivery, FinalizedDictation dictation)
    {
        dictation.superseded = headless.remove(dictation.sessionToken);
        const QUuid token = dictation.sessionToken;
        std::function<bool()> phaseLost = [this, token] { return phaseMutationCancelled(token); };
        QCoro::Task<DeliveryOutcome> finalizing = delivery.finalizeDictation(dictation, std::move(phaseLost));
        const DeliveryOutcome outcome = co_await std::move(finalizing);
        const bool practice = DeliveredResultDisplay::isPractice(dictation, *m_settings);
        DeliveredResultDisplay::show(dictation, outcome, practice, *this, *m_appState, *m_eventLog);
    }

    void cancelProcessingWatchdog() override { ++watchdogCancels; }
    void scheduleFadeToIdle(qint64 delayMs) override { fades.append(delayMs); }
    void publishOnboardingSandboxResult(const QString &transcript, const QString &polished) override
    {
        sandboxResults.append({transcript, polished});
    }

    [[nodiscard]] bool dictationUnderWay() const override { return underWay; }
    void showRetriedResult(const FinalizedDictation &dictation, const DeliveryOutcome &outcome) override
    {
        retriedResults.append({dictation, outcome});
    }

private:
    AppState *m_appState = nullptr;
    const SettingsStore *m_settings = nullptr;
    EventLog *m_eventLog = nullptr;
};
