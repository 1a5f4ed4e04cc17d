// A shared microphone whose state, readiness and audio the test scripts: a held lease can start
// it, readiness succeeds, fails or waits for the test, and an utterance capture writes the
// scripted ring buffer's tail and then what the test feeds into a real WAV file.
#pragma once

#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "Voice/Input/Capture/SharedMicrophone.h"
#include "Voice/Input/Capture/CaptureFailure.h"
#include "Voice/Input/Recording/PendingWork.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

class ScriptedSharedMicrophone final : public SharedMicrophone
{
public:
    enum class Readiness { ready, fails, waits };

    State currentState = State::idle;
    bool startInFlight = false;
    // A keyboard lease taken while idle starts the listener (it becomes listening once ready).
    Readiness readiness = Readiness::ready;
    QString readinessError = QStringLiteral("timed out waiting for shared mic engine");
    QList<double> readinessTimeouts;
    // Finished by the test when readiness waits.
    std::shared_ptr<PendingWork> readyGate = std::make_shared<PendingWork>();
    QStringList leaseCalls;

    bool beginFails = false;
    QList<int> preRollsAsked;
    // The ring buffer: the most recent samples the listener heard before a capture began.
    std::vector<float> ring;
    double rate = 16000;
    float level = 0;
    // When set, the close work of an ended capture stays open until the test finishes it.
    bool holdClose = false;
    std::shared_ptr<PendingWork> lastClose;
    int overrideMs = 0;
    QList<int> overrideWrites;

    [[nodiscard]] State state() const override { return currentState; }
    [[nodiscard]] bool isStartInFlight() const override { return startInFlight; }
    void acquireKeyboardLease(const QString &reason, const QString &host) override
    {
        leaseCalls.append(QStringLiteral("acquire:") + reason + QStringLiteral("@") + host);
    }
    void releaseKeyboardLease(const QString &reason, const QString &host) override
    {
        leaseCalls.append(QStringLiteral("release:") + reason + QStringLiteral("@") + host);
    }

    QCoro::Task<> ensureReadyForCapture(double timeoutSeconds) override
    {
        readinessTimeouts.append(timeoutSeconds);
        if (readiness == Readiness::waits) {
            const std::shared_ptr<PendingWork> gate = readyGate;
            QCoro::Task<> waiting = PendingWork::waitFor(gate);
            co_await std::move(waiting);
        }
        if (readiness == Readiness::fails)
            throw CaptureFailure(QStringLiteral("AmbientListenerError"), readinessError);
        currentState = State::listening;
    }

    void beginUtteranceCapture(const QString &path, int preRollMs, bool) override
    {
        preRollsAsked.append(preRollMs);
        if (beginFails || m_writer)
            throw CaptureFailure(QStringLiteral("AmbientListenerError"), QStringLiteral("capture already attached"));
        m_writer = WAVStreamWriter::create(path, rate, 1);
        if (!m_writer)
            throw CaptureFailure(QStringLiteral("AmbientListenerError"), QStringLiteral("cannot open ") + path);
        const auto wanted = size_t(std::llround(rate * preRollMs / 1000.0));
        const size_t kept = std::min(wanted, ring.size());
        m_writer->append(std::span<const float>(ring).last(kept));
    }
    std::shared_ptr<PendingWork> endUtteranceCaptureAsync() override
    {
        auto closing = std::make_shared<PendingWork>();
        lastClose = closing;
        if (m_writer) {
            m_writer->finalize();
            m_writer.reset();
        }
        if (!holdClose)
            closing->finish();
        return closing;
    }
    [[nodiscard]] bool hasActiveUtteranceCapture() const override { return m_writer != nullptr; }

    [[nodiscard]] int silenceHysteresisOverrideMs() const override { return overrideMs; }
    void setSilenceHysteresisOverrideMs(int milliseconds) override
    {
        overrideMs = milliseconds;
        overrideWrites.append(milliseconds);
    }
    [[nodiscard]] float audioLevel() const override { return level; }
    [[nodiscard]] double sampleRate() const override { return rate; }

    // Live audio while a capture is attached; ignored otherwise, as the listener would.
    void feed(std::span<const float> samples)
    {
        if (m_writer)
            m_writer->append(samples);
    }
    void report(Activity transition) { Q_EMIT activity(transition); }

private:
    std::unique_ptr<WAVStreamWriter> m_writer;
};
