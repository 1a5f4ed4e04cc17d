// On-device speech recognition the test plays: the locales it supports, whether its recognisers
// are available, and the results each running task hands back (on the test's thread).
#pragma once

#include "Platform/Speech/SpeechRecognizerFactory.h"

#include <QList>

#include <functional>

#include <memory>

class ScriptedSpeechRecognizers final : public SpeechRecognizerFactory
{
public:
    struct Task {
        std::shared_ptr<SpeechRecognitionRequest> request;
        SpeechRecognizer::ResultHandler handler;
        bool cancelled = false;
        // The locale of the recogniser that started it.
        QString locale = {};
    };

    QStringList locales{QStringLiteral("en-US")};
    bool available = true;
    bool onDevice = true;
    // Locales whose recognisers need a server, and ones whose recognisers are unavailable.
    QStringList serverOnlyLocales;
    QStringList unavailableLocales;
    // Set, every recogniser already made turns unavailable too, as when the recognition service dies.
    std::shared_ptr<bool> outage = std::make_shared<bool>(false);
    // Every recognition task started, the newest last.
    std::shared_ptr<QList<std::shared_ptr<Task>>> tasks = std::make_shared<QList<std::shared_ptr<Task>>>();
    QStringList createdFor;
    // Called with each task as it starts, before the caller gets it back.
    std::shared_ptr<std::function<void()>> onTaskStarted = std::make_shared<std::function<void()>>();

    [[nodiscard]] QStringList supportedLocales() const override { return locales; }
    [[nodiscard]] std::unique_ptr<SpeechRecognizer> create(const QString &locale) const override
    {
        const_cast<ScriptedSpeechRecognizers *>(this)->createdFor.append(locale);
        if (!locales.contains(locale))
            return nullptr;
        return std::make_unique<Recognizer>(locale, available && !unavailableLocales.contains(locale),
                                            onDevice && !serverOnlyLocales.contains(locale), tasks, outage,
                                            onTaskStarted);
    }

    // The newest task's handler, as the recogniser's thread would call it.
    void hear(const QString &transcript, float lastConfidence) const
    {
        SpeechRecognitionResult result{transcript, {}};
        const QStringList words = transcript.split(u' ', Qt::SkipEmptyParts);
        for (const QString &word : words)
            result.segments.append({word, word == words.last() ? lastConfidence : 1.0f});
        tasks->last()->handler(result, {});
    }
    // The newest task reports `result` as it stands.
    void deliver(const SpeechRecognitionResult &result) const { tasks->last()->handler(result, {}); }
    void fail(const SpeechRecognitionError &error) const { tasks->last()->handler(std::nullopt, error); }
    // The newest task of the recogniser for `locale`; null when it started none.
    [[nodiscard]] std::shared_ptr<Task> newestTaskFor(const QString &locale) const
    {
        for (auto it = tasks->crbegin(); it != tasks->crend(); ++it) {
            if ((*it)->locale == locale)
                return *it;
        }
        return nullptr;
    }

private:
    class Recognizer final : public SpeechRecognizer
    {
    public:
        Recognizer(QString locale, bool available, bool onDevice, std::shared_ptr<QList<std::shared_ptr<Task>>> tasks,
                   std::shared_ptr<bool> outage, std::shared_ptr<std::function<void()>> onTaskStarted)
            : m_locale(std::move(locale))
            , m_available(available)
            , m_onDevice(onDevice)
            , m_tasks(std::move(tasks))
            , m_outage(std::move(outage))
            , m_onTaskStarted(std::move(onTaskStarted))
        {
        }
        [[nodiscard]] QString localeIdentifier() const override { return m_locale; }
        [[nodiscard]] bool isAvailable() const override { return m_available && !*m_outage; }
        [[nodiscard]] bool supportsOnDeviceRecognition() const override { return m_onDevice; }
        [[nodiscard]] std::unique_ptr<SpeechRecognitionTask> recognitionTask(std::shared_ptr<SpeechRecognitionRequest> request,
                                                                             ResultHandler handler) override
        {
            auto task = std::make_shared<Task>(Task{std::move(request), std::move(handler), false, m_locale});
            m_tasks->append(task);
            if (*m_onTaskStarted)
                (*m_onTaskStarted)();
            return std::make_unique<Handle>(task);
        }

    private:
        QString m_locale;
        bool m_available;
        bool m_onDevice;
        std::shared_ptr<QList<std::shared_ptr<Task>>> m_tasks;
        std::shared_ptr<bool> m_outage;
        std::shared_ptr<std::function<void()>> m_onTaskStarted;
    };

    class Handle final : public SpeechRecognitionTask
    {
    public:
        explicit Handle(std::shared_ptr<Task> task)
            : m_task(std::move(task))
        {
        }
        void cancel() override { m_task->cancelled = true; }

    private:
        std::shared_ptr<Task> m_task;
    };
};
