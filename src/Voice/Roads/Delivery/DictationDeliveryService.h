// Delivers a finished dictation: pasted into its host, copied, or kept in the history only; the
// post-paste key, the outcome report and the bookkeeping that follows. The outcome goes back to
// the one that asked, which shows the result.
#pragma once

#include "Voice/Roads/Delivery/DictationDelivery.h"
#include "TextDelivery/DeliveryStep.h"
#include "TextDelivery/PasteDeliveryResult.h"

#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

class AnalyticsSink;
class AppContextService;
class Clock;
class DictationRecordWriter;
class DictionaryAutoLearnService;
class EventLog;
class FaultReporter;
class HostActivation;
class ModelContainer;
class PasteService;
class PostActionResolver;
class PromptTemplateAttribution;
class SettingsStore;
class TextDeliveryRoad;
class Workspace;

class DictationDeliveryService final : public QObject, public DictationDelivery
{
    Q_OBJECT

public:
    // How long a shown result stays before it fades.
    static constexpr qint64 fadeDelayMs = 4'000;

    struct Peers {
        // Into the host: the activation, the paste and the key after it.
        TextDeliveryRoad &road;
        // The clipboard.
        PasteService &paste;
        // A superseded session's window, when it began in none recorded.
        HostActivation &hostActivation;
        PostActionResolver &postActions;
        // The application in front, for the journal of a skipped paste.
        Workspace &workspace;
        AppContextService &appContext;
        DictionaryAutoLearnService &autoLearn;
        DictationRecordWriter &records;
        AnalyticsSink &analytics;
        // Refreshes the permission reading first.
        std::function<bool()> accessibilityGrantedNow;
        // Where snippet use is counted; without it, use is not counted.
        ModelContainer *snippetStore = nullptr;
        // Which snippets came from a prompt template; none known without it.
        const PromptTemplateAttribution *templateAttribution = nullptr;
    };

    DictationDeliveryService(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                             FaultReporter &faultReporter, QObject *parent = nullptr);

    QCoro::Task<DeliveryOutcome> finalizeDictation(FinalizedDictation dictation,
                                                   std::function<bool()> phaseLost) override;
    void recordSnippetUse(const QList<SnippetHit> &hits) override;
    void keepUndeliveredAtQuit(const FinalizedDictation &dictation) override;

    // False for a try-it, an empty host and this application itself: such text never leaves it.
    [[nodiscard]] static bool shouldPasteExternally(const QString &host, bool isSandboxedTryIt);
    // The post-paste key for the host; none without an external paste.
    [[nodiscard]] PostAction resolvedPostAction(const QString &host, bool externalPaste) const;

private:
    // The values of one delivery; `answer` is what goes back.
    struct Outcome {
        DeliveryOutcome answer;
        bool pasteAttempted = false;
        bool hostActivated = false;
        std::optional<QString> failureReason;
        std::optional<PasteDeliveryResult> deliveryResult;
        qint64 postActionDelayMs = 0;

        // The paste did not go out, or went into a field that visibly did not take it: the text
        // waits on the clipboard for a paste by hand.
        [[nodiscard]] bool leftOnClipboard() const
        {
            using Status = PasteDeliveryResult::DeliveryStatus;
            return pasteAttempted && !answer.pasted
                && (answer.hostNotInFront
                    || (deliveryResult
                        && (!deliveryResult->posted || deliveryResult->deliveryStatus == Status::definitiveNoChange)));
        }
        bool postActionHeldBack = false;
    };
    // Where a dictation's text ended up, for its record.
    enum class Landing { delivered, leftOnClipboard };

    QCoro::Task<> deliverHeadless(FinalizedDictation dictation);
    // Host not in front after activation: the text goes to the clipboard.
    void skipPaste(const FinalizedDictation &dictation);
    // The report and the bookkeeping; the ending (delivered, or stopped when the phase was lost).
    void complete(const FinalizedDictation &dictation, Outcome &outcome, const std::function<bool()> &phaseLost);
    void logOutcome(const FinalizedDictation &dictation, const Outcome &outcome, qint64 words, qint64 chars);
    void reportPasteFailure(const FinalizedDictation &dictation, const Outcome &outcome);
    void startPostDeliveryTask(const FinalizedDictation &dictation, bool pasteAttempted, Landing landing, qint64 words);
    void runPostDelivery(const FinalizedDictation &dictation, bool pasteAttempted, Landing landing, qint64 words);
    void persist(const FinalizedDictation &dictation, Landing landing);
    // Where the road stopped because the session no longer owns the shared state.
    void logStop(DeliveryStep step, const FinalizedDictation &dictation, bool pasted);
    // True when the session no longer owns the shared state; logs where delivery stopped.
    bool stoppedAt(const QString &message, const QString &step, const FinalizedDictation &dictation,
                   const std::function<bool()> &phaseLost, std::optional<bool> pasted);

    Peers m_peers;
    // The sessions whose text has landed while their delivery still runs (the key after it).
    QSet<QUuid> m_landed;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_eventLog;
    FaultReporter &m_faultReporter;
};
