// What the island does with a shown answer: insert or copy it, polish it again in another tone,
// style or language (streamed, with a batch fallback and the variants already obtained), put the
// raw transcript back, step through its versions and apply the polish editor. Every rewrite of the
// pasted text goes through one serial queue, and only a confirmed replacement changes what the
// island shows and records.
#pragma once

#include "Apps/Services/EffectivePolishSettings.h"
#include "Core/PolishStyleSource.h"
#include "DynamicIsland/Actions/IslandRewriteQueue.h"
#include "DynamicIsland/IslandModels.h"
#include "Networking/MessageGenerationSchema.h"
#include "TextDelivery/TextDeliveryOutcome.h"
#include "TextDelivery/TextDeliveryRequest.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class AIService;
class AppState;
class Clock;
class DictationTextPreprocessor;
class EmptyFieldWatch;
class EventLog;
class FocusedAppService;
class IslandStore;
class PerAppSettingsService;

class IslandAnswerActions final : public QObject
{
    Q_OBJECT

public:
    struct Peers {
        IslandStore &store;
        AppState &appState;
        FocusedAppService &focusedApp;
        PerAppSettingsService &perApp;
        AIService &ai;
        DictationTextPreprocessor &preprocessor;
        EmptyFieldWatch &emptyField;
        std::function<QString()> voiceProfile;
        std::function<QCoro::Task<EffectivePolishSettings>(QString host)> resolvePolish;
        // Whether the pasted `previous` text was replaced by `next` in the host, in place.
        std::function<QCoro::Task<bool>(QString previous, QString next, QString host)> replace;
        // The one road text takes into another application.
        std::function<QCoro::Task<TextDeliveryOutcome>(TextDeliveryRequest request)> deliver;
        std::function<void(QString text, QString host)> copy;
    };

    IslandAnswerActions(Peers peers, Clock &clock, EventLog &log, QObject *parent = nullptr);

    void insertCurrentAnswer();
    void copyCurrentAnswerToClipboard();
    void retoneCurrentAnswer(const QString &toneKey, PolishStyleSource styleSource, bool forceRefresh);
    // The samples and custom-prompt chips; the tone source has chips of its own.
    void retoneCurrentAnswer(PolishStyleSource styleSource);
    void revertCurrentAnswerToRaw();
    void applyHistoryStep(const PolishStep &step);
    void beginPolishEditingFromAnswer();
    void applyPolishEditingDraft(const PolishEditDraft &draft);
    // A pick of the language menu: a code, or none for automatic detection.
    void languagePicked(const std::optional<QString> &code);
    // Cancels the running re-polish and drops the rewrites still waiting.
    void cancelRewrites();

    [[nodiscard]] IslandRewriteQueue &rewrites() { return m_rewrites; }

private:
    struct Answer {
        QString transcript;
        QString polished;
        QString host;
    };
    // What a replacement did: whether the host's text is the new one now, and whether the rewrite
    // may still change what the island shows.
    struct Commit {
        bool replaced = false;
        bool current = false;
    };

    [[nodiscard]] std::optional<Answer> currentAnswer(bool needsTranscript) const;
    // The host's field was emptied: the answer ends. False when the action may go on.
    bool fieldWasEmptied(const QString &host);
    [[nodiscard]] std::optional<QString> language() const;
    [[nodiscard]] PolishRequest request(const QString &inputText, const QString &toneKey, const QString &host,
                                        PolishIntensity intensity, std::optional<PolishStyleSource> styleSource,
                                        const std::optional<QString> &customPrompt,
                                        const std::optional<QStringList> &samples) const;
    void showAnswer(const QString &transcript, const QString &text);
    void setChipHighlight(const QString &toneKey, PolishStyleSource styleSource);

    // One batch polish: its text, or the reason it failed (never thrown, so the caller looks at its
    // own cancellation before anything else).
    struct BatchPolish {
        std::optional<QString> text;
        QString failure;
    };
    // Puts the answer back where the user is, without bringing anything forward; a refusal is said.
    QCoro::Task<> insert(QString text, QString host);
    QCoro::Task<BatchPolish> batchPolish(PolishRequest polish);

    // Puts `next` in place of the text in the host's field and, unless a later generation has taken
    // over, reports a refused replacement on the island with the answer left as it was.
    QCoro::Task<Commit> commit(IslandRewriteQueue::Token token, Answer answer, QString next, QString step);
    // The field holds the last confirmed text for this answer, which may not be the shown one.
    [[nodiscard]] QString fieldText(const Answer &answer) const;

    QCoro::Task<> cacheRewrite(IslandRewriteQueue::Token token, Answer answer, QString toneKey,
                               PolishStyleSource styleSource, QString text);
    QCoro::Task<> streamRewrite(IslandRewriteQueue::Token token, Answer answer, QString toneKey,
                                PolishStyleSource styleSource, std::optional<QString> language);
    QCoro::Task<> revertRewrite(IslandRewriteQueue::Token token, Answer answer);
    QCoro::Task<> historyRewrite(IslandRewriteQueue::Token token, Answer answer, PolishStep step);
    QCoro::Task<> editorRewrite(IslandRewriteQueue::Token token, PolishEditDraft draft);

    Peers m_peers;
    Clock &m_clock;
    EventLog &m_log;
    IslandRewriteQueue m_rewrites;
    // The text a confirmed replacement left in the host's field, for the answer it belongs to.
    struct Field {
        QString transcript;
        QString host;
        QString text;
    };
    std::optional<Field> m_field;
    // The answer a running re-polish works on while the island thinks, so that a chip tapped
    // meanwhile takes over from it.
    std::optional<Answer> m_inFlight;
};
