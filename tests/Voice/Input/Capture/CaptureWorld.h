// The keyboard-mode capture on the scripted audio world: the real push-to-talk recorder on the
// scripted hardware, a scripted shared microphone, classifier and workspace, and the manual clock.
#pragma once

#include "Voice/Input/Capture/KeyboardCaptureService.h"
#include "Voice/Input/Capture/CaptureFailure.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Input/Recording/RecorderWorld.h"
#include "support/ScriptedSharedMicrophone.h"
#include "support/ScriptedWorkspace.h"

#include <QDir>
#include <QTest>

struct CaptureWorld : RecorderWorld {
    ScriptedSharedMicrophone mic;
    ScriptedWorkspace workspace;
    FocusedAppService focus{workspace, QStringLiteral("app.nolvar.Nolvar"), log, faults};
    KeyboardCaptureService capture{KeyboardCapturePeers{mic, recorder, classifier, queries, focus, folder}, settings,
                                   clock, log, faults};
    QSignalSpy autoStops{&capture, &HotkeyCaptureService::silenceAutoStop};

    CaptureWorld()
    {
        workspace.addApplication({QStringLiteral("org.kde.kate"), QStringLiteral("Kate"), 42, 7});
        workspace.bringToFront(QStringLiteral("org.kde.kate"));
    }

    // The CaptureFailure type `task` ends with; empty when it succeeds. (A blocking wait on a task
    // that throws would never return.)
    static QCoro::Task<QString> failureOf(QCoro::Task<> task)
    {
        try {
            co_await std::move(task);
        } catch (const CaptureFailure &failure) {
            co_return failure.typeName();
        }
        co_return QString();
    }
    QString startFailure(std::optional<qint64> preRoll = std::nullopt, std::optional<QDateTime> anchor = std::nullopt)
    {
        QCoro::Task<> starting = capture.start(preRoll, anchor);
        return QCoro::waitFor(failureOf(std::move(starting)));
    }
    // A start the test expects to succeed.
    void start(std::optional<qint64> preRoll = std::nullopt, std::optional<QDateTime> anchor = std::nullopt)
    {
        const QString failure = startFailure(preRoll, anchor);
        if (!failure.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("start failed: ") + failure), __FILE__, __LINE__);
    }
    void awaitFileClosed() { QCoro::waitFor(capture.awaitFileClosed()); }
    void awaitFinalization() { QCoro::waitFor(capture.awaitPendingFinalization()); }

    [[nodiscard]] QStringList recordings() const
    {
        return QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files);
    }
    // `seconds` of a 440 Hz tone at `amplitude`, at the shared microphone's rate.
    [[nodiscard]] std::vector<float> sharedTone(double seconds, float amplitude) const
    {
        std::vector<float> samples(size_t(std::llround(mic.rate * seconds)));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = float(amplitude * std::sin(2 * M_PI * 440.0 * double(i) / mic.rate));
        return samples;
    }
};
