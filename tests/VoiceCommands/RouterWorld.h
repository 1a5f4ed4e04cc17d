// The voice-command router over the executor's scripted desktop (recording every key), the real
// AI service against the loopback backend, a memory store for the history, a scripted language
// model, and the chat capability of the paste tests' editor.
#pragma once

#include "Apps/Capabilities/CapabilityFixture.h"
#include "CommandDesktop.h"
#include "Models/KeyboardDictation.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "VoiceCommands/VoiceCommandRouterService.h"
#include "VoiceCommands/VoiceCommandStore.h"
#include "support/AIServiceHarness.h"
#include "support/ScriptedLanguageModel.h"

#include <QJsonObject>
#include <QTest>

struct RouterWorld : CommandDesktop {
    using Source = VoiceCommandRouter::ActivationSource;
    using RouteResult = VoiceCommandRouter::RouteResult;

    CapabilityFixture capabilities;
    AIServiceHarness ai;
    bool backendStarted = ai.startService();
    RecordingFaultReporter faults;
    std::unique_ptr<ModelContainer> container = ModelContainer::openInMemory();
    DictationRecordWriter records{*container, clock, log, faults};
    VoiceCommandStore store{settings, clock, log, faults};
    ScriptedLanguageModel model;
    QStringList wakeWords{u"Nolvar"_s, u"hey nolvar"_s};
    VoiceCommandRouterService router{{store, executor, *ai.service, capabilities.dispatcher, model, records, settings,
                                      [this] { return wakeWords; }},
                                     clock,
                                     log};

    RouterWorld()
    {
        answerIntent(QJsonObject{{u"commandID"_s, QJsonValue::Null}, {u"confidence"_s, 0.0}});
        model.setAvailable(true);
    }

    // The backend's answer to every classification from now on.
    void answerIntent(const QJsonObject &intent)
    {
        ai.backend.setReply("POST", u"/v2/ai"_s,
                            LoopbackBackend::Reply::json(200, QJsonObject{{u"result"_s, intent}}));
    }
    [[nodiscard]] int classifications() const { return ai.backend.count("POST", u"/v2/ai"_s); }

    // Runs a task to its end, moving both desktops' clocks while it waits.
    template <typename T>
    std::shared_ptr<TaskProbe<T>> drive(QCoro::Task<T> task)
    {
        auto probe = TaskProbe<T>::start(std::move(task));
        // The loopback backend answers in real time; the desktops' waits move on their clocks.
        const bool finished = QTest::qWaitFor(
            [&] {
                if (probe->finished())
                    return true;
                clock.advance(10);
                capabilities.clock.advance(10);
                return probe->finished();
            },
            20000);
        if (!finished)
            qFatal("the dispatch did not finish");
        return probe;
    }
    std::shared_ptr<TaskProbe<RouteResult>> dispatch(const QString &transcript, Source source = Source::keyboard,
                                                     const QString &foreground = {})
    {
        return drive(router.dispatchIfMatch(transcript, foreground, source));
    }

    [[nodiscard]] QList<std::shared_ptr<KeyboardDictation>> history()
    {
        records.waitUntilIdle();
        return container->mainContext().fetch<KeyboardDictation>();
    }
    [[nodiscard]] QList<RecordingEventLog::Entry> logged(const QString &message) const
    {
        QList<RecordingEventLog::Entry> found;
        for (const auto &entry : log.entries()) {
            if (entry.message.startsWith(message))
                found.append(entry);
        }
        return found;
    }
    [[nodiscard]] QList<ScriptedKeyPoster::Posted> keysWithoutDwell() const
    {
        QList<ScriptedKeyPoster::Posted> posted = keys.posted();
        for (auto &key : posted)
            key.dwellMs = 0;
        return posted;
    }
};
