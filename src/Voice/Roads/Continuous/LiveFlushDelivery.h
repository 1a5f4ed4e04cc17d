// The polish and delivery of an always-on batch: the intensity and tone resolved for its host,
// snippets and the personal dictionary, the backend's polish (or the raw text when it fails or
// answers nothing), then the host brought to the front and pasted into with its post-paste key,
// or the clipboard when the batch may not be pasted, and the record stored with the day's usage.
// Main thread.
#pragma once

#include "Apps/Services/EffectivePolishSettings.h"
#include "Models/PostAction.h"
#include "TextDelivery/PasteDeliveryResult.h"
#include "Voice/Roads/Continuous/FlushDelivery.h"
#include "Voice/Roads/Text/SnippetHit.h"

#include <QObject>

class AIService;
class AppContextService;
class AppState;
class DictationRecordWriter;
class DictationTextPreprocessor;
class DictionaryAutoLearnService;
class EventLog;
class FaultReporter;
class FocusedAppService;
class NolvarClipboardService;
class PasteService;
class PerAppSettingsService;
class PostActionResolver;
class SpokenLanguagesService;
class TextDeliveryRoad;
class VoiceProfileLoader;
class Workspace;

class LiveFlushDelivery final : public QObject, public FlushDelivery
{
    Q_OBJECT

public:
    static constexpr int previewCharacters = 60;

    struct Peers {
        AIService &ai;
        // Never fails.
        std::function<QCoro::Task<EffectivePolishSettings>(QString host, std::optional<QString> displayName)>
            resolvePolish;
        PerAppSettingsService &perApp;
        FocusedAppService &focused;
        SpokenLanguagesService &spokenLanguages;
        DictationTextPreprocessor &preprocessor;
        VoiceProfileLoader &profileLoader;
        // Into the host: the activation, the paste and the key after it.
        TextDeliveryRoad &road;
        // The clipboard, for a batch that may not be pasted.
        PasteService &paste;
        PostActionResolver &postActions;
        Workspace &workspace;
        DictationRecordWriter &records;
        AppContextService &appContext;
        DictionaryAutoLearnService &autoLearn;
        AppState &appState;
        // Where a batch whose polish was cancelled waits, recoverable.
        NolvarClipboardService &clipboardHistory;
        // Refreshes the permission reading first.
        std::function<bool()> accessibilityGrantedNow;
        std::function<void(const QList<SnippetHit> &)> recordSnippetUse;
    };

    LiveFlushDelivery(Peers peers, EventLog &eventLog, FaultReporter &faultReporter, QObject *parent = nullptr);

    QCoro::Task<std::optional<Delivered>> deliver(FlushBatch batch, std::function<bool()> forcedNow,
                                                  std::shared_ptr<const ProcessingTicket> cancel) override;

private:
    // What the polish stage hands on: the text to deliver and what the record keeps of it.
    struct Polished {
        QString text;
        QString toneKey;
        bool polishEnabled = false;
    };
    // The values one delivery fills before its commit.
    struct Record {
        std::optional<PasteDeliveryResult> pasteResult;
        PostAction postAction = PostAction::none;
        std::optional<qint64> postActionDelayMs;
        bool deliveredExternally = false;
        bool hostActivated = false;
        bool pasted = false;
        bool autoSent = false;
        std::optional<QString> failureReason;
    };

    static QCoro::Task<std::optional<Polished>> polish(QPointer<LiveFlushDelivery> self, const FlushBatch &batch,
                                                       std::shared_ptr<const ProcessingTicket> cancel);
    static QCoro::Task<std::optional<Delivered>> pasteRoad(QPointer<LiveFlushDelivery> self, const FlushBatch &batch,
                                                          Polished polished, std::function<bool()> forcedNow);
    Delivered clipboardRoad(const FlushBatch &batch, const Polished &polished, bool forced);
    Delivered notPasted(const FlushBatch &batch, const Polished &polished, Record &record, Delivered delivered);
    void surfacePasteFailure(const FlushBatch &batch, const Polished &polished);
    void commit(const FlushBatch &batch, const Polished &polished, const Record &record);
    [[nodiscard]] PostAction postActionFor(const QString &host) const;
    // The application a status line names: its id, or words for none.
    [[nodiscard]] static QString shownHost(const QString &host);

    Peers m_peers;
    EventLog &m_log;
    FaultReporter &m_faults;
};
