// Delivery over the scripted desktop of the paste tests, a real store on disk and a manual clock:
// an editor in front that takes pastes, and helpers to run one delivery to its end.
#pragma once

#include "AppState/AppState.h"
#include "Models/AppContext.h"
#include "Models/AppContextService.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Context/DictionaryAutoLearnService.h"
#include "Voice/Roads/Delivery/DictationDeliveryService.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PerAppPostActionSource.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "Voice/Roads/Templates/PromptTemplateAttributionStore.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/ScriptedDeliverySession.h"
#include "support/TemporaryStore.h"
#include "support/DeliveryFixture.h"

#include <QCoreApplication>

// Members are built in the order they stand here, after the fixture's own workspace, clock,
// settings and paste, and each service takes the ones above it. Moving one above something it is
// built from would hand over an object not yet constructed.
struct DeliveryWorld : DeliveryFixture {
    TemporaryStore store;
    AppState appState;
    HostActivation hostActivation{workspace, clock};
    PostActionResolver postActions{settings, PerAppPostActionSource::unconfigured()};
    TextDeliveryRoad road{hostActivation, paste, postActions, clock};
    AppContextService appContext{store.container(), clock};
    DictionaryAutoLearnService autoLearn{store.container(), clock};
    DictationRecordWriter records{store.container(), clock, eventLog, faultReporter, UserCalendar(QTimeZone::utc())};
    RecordingAnalyticsSink analytics;
    // Read through the lambda in the peers each time delivery asks, so a test can change it after
    // the world is built. The lambda keeps `this`, so the world has to stay where it was
    // constructed.
    bool accessibilityNow = true;
    PromptTemplateAttributionStore templates{settings};
    DictationDeliveryService delivery{DictationDeliveryService::Peers{road, paste, hostActivation, postActions,
                                                                      workspace, appContext, autoLearn, records,
                                                                      analytics, [this] { return accessibilityNow; },
                                                                      &store.container(), &templates},
                                      settings, clock, eventLog, faultReporter};
    ScriptedDeliverySession session;

    DeliveryWorld()
    {
        // Together with the UTC calendar given to the record writer this fixes the day key at
        // 2026-03-07, whatever the machine's date or zone.
        clock.setNow(QDateTime(QDate(2026, 3, 7), QTime(10, 0), QTimeZone::utc()));
        // The phase a delivery starts from. Tests of superseded sessions compare against it to
        // show that the panel was not touched.
        appState.setDictationPhase(DictationPhase::processing());
        session.showOn(appState, settings, eventLog);
    }

    [[nodiscard]] FinalizedDictation dictation(const QString &polished, const QString &host = editor) const
    {
        FinalizedDictation d;
        // The prefix keeps the transcript apart from the polished text, so a check can tell which
        // of the two was used.
        d.transcript = u"raw "_s + polished;
        d.polished = polished;
        d.tone = u"casual"_s;
        d.language = u"en"_s;
        d.host = host;
        // Comes back as 1.5 minutes of day usage and as 90000 ms in the analytics.
        d.durationSeconds = 90.0;
        d.polishEnabled = true;
        // Read when the dictation is built, so build it before calling `supersede()` if it is to
        // belong to the earlier session.
        d.sessionToken = session.current;
        d.activationSource = u"hotkey"_s;
        return d;
    }

    // Runs one delivery to its end, then lets the bookkeeping after it finish. `during` runs
    // once, at `duringAtMs` on the manual clock.
    void deliver(const FinalizedDictation &d, std::function<void()> during = {}, qint64 duringAtMs = 0)
    {
        auto probe = TaskProbe<void>::start(session.deliver(delivery, d));
        // Up to 6000 turns of 10 ms on the manual clock, so a long wait costs no real time.
        for (qint64 elapsed = 0; !probe->finished() && elapsed < 60000; elapsed += 10) {
            // With the default of 0 this runs on the first turn, before the clock moves; with 1000
            // it runs after 100 advances. A delivery that ends earlier skips it.
            if (during && elapsed >= duringAtMs)
                std::exchange(during, {})();
            clock.advance(10);
            QCoreApplication::processEvents();
        }
        if (!probe->finished())
            qFatal("delivery did not finish");
        settle();
    }
    void settle()
    {
        // Events go first so that queued work can reach the record writer, and again after it is
        // idle for whatever its end has queued.
        QCoreApplication::processEvents();
        records.waitUntilIdle();
        QCoreApplication::processEvents();
    }

    // An application the per-application context already knows (only known ones take samples).
    std::shared_ptr<AppContext> knownApplication(const QString &id)
    {
        auto context = std::make_shared<AppContext>();
        context->setApplicationID(id);
        // Saved before the delivery runs; the caller keeps the same object and can read its counts
        // afterwards.
        store.container().mainContext().insert(context);
        store.container().mainContext().save();
        return context;
    }

    [[nodiscard]] QList<std::shared_ptr<KeyboardDictation>> storedDictations()
    {
        return store.container().mainContext().fetch<KeyboardDictation>();
    }
    [[nodiscard]] QList<std::shared_ptr<KeyboardUsageDay>> storedDays()
    {
        return store.container().mainContext().fetch<KeyboardUsageDay>();
    }
    // Failed and history-only deliveries are paste events too; an empty list means no outcome was
    // reported.
    [[nodiscard]] QList<RecordingEventLog::Entry> outcomes() const { return eventLog.entries(EventKind::paste); }
};
