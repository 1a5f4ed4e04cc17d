// The delivery of always-on batches over the retry world: the scripted desktop with an editor
// that takes pastes, a real store, the AI service at the loopback backend (it polishes to
// "Polished: " + input) and the text steps before a polish, on a manual clock.
#pragma once

#include "../Retry/RetryWorld.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Core/AppIdentity.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Continuous/LiveFlushDelivery.h"

struct FlushDeliveryWorld : RetryWorld {
    PerAppSettingsService perApp{settings, eventLog};
    FocusedAppService focused{workspace, QString::fromLatin1(AppIdentity::bundleIdentifier), eventLog, faultReporter};
    SpokenLanguagesService spoken{settings, [] { return QStringList(); }};
    QList<SnippetHit> snippetUse;
    std::unique_ptr<LiveFlushDelivery> flush;

    [[nodiscard]] bool startFlush()
    {
        if (!start())
            return false;
        flush = std::make_unique<LiveFlushDelivery>(
            LiveFlushDelivery::Peers{*ai.service,
                                     [this](QString host, std::optional<QString> name) {
                                         return polish.resolve(std::move(host), std::move(name));
                                     },
                                     perApp, focused, spoken, preprocessor, profile, road, paste, postActions,
                                     workspace, records, appContext, autoLearn, appState, history,
                                     [this] { return accessibilityNow; },
                                     [this](const QList<SnippetHit> &hits) { snippetUse.append(hits); }},
            eventLog, faultReporter);
        return true;
    }

    // A batch of utterances for `host`, each with its owner score.
    [[nodiscard]] static FlushBatch batch(const QList<std::pair<QString, double>> &spoken,
                                          const QString &host = DeliveryFixture::editor)
    {
        QList<PendingUtterance> utterances;
        quint64 id = 0;
        for (const auto &[text, cosine] : spoken) {
            PendingUtterance utterance;
            utterance.text = text;
            utterance.host = host;
            utterance.captureID = ++id;
            utterance.durationSeconds = 1.5;
            utterance.language = u"en"_s;
            VerifyResult verification;
            verification.cosine = cosine;
            utterance.verification = verification;
            utterances.append(utterance);
        }
        FlushBatch made = FlushBatch::of(utterances);
        made.externalPaste = !host.isEmpty() && host != QLatin1String(AppIdentity::bundleIdentifier);
        return made;
    }

    // Runs one delivery to its end, moving the clock; `during` runs once, as soon as `when` holds.
    std::optional<FlushDelivery::Delivered> deliver(FlushBatch b, std::function<bool()> forcedNow = [] { return false; },
                                                    std::shared_ptr<const ProcessingTicket> cancel = {},
                                                    std::function<bool()> when = {}, std::function<void()> during = {})
    {
        auto probe = TaskProbe<std::optional<FlushDelivery::Delivered>>::start(
            flush->deliver(std::move(b), std::move(forcedNow), std::move(cancel)));
        for (qint64 elapsed = 0; !probe->finished() && elapsed < 30000; elapsed += 10) {
            if (during && when())
                std::exchange(during, {})();
            clock.advance(10);
            QTest::qWait(1);
        }
        if (!probe->finished())
            qFatal("delivery did not finish");
        settle();
        return *probe->value();
    }

    [[nodiscard]] int returnCount() const
    {
        int count = 0;
        for (const auto &key : keys.posted())
            count += key.virtualKey == VirtualKey::returnKey ? 1 : 0;
        return count;
    }
};
