// The recorder slot until the recorder exists: every start fails with a message the user can read,
// so a dictation ends in the error phase instead of hanging.
#pragma once

#include "Voice/Pipeline/HotkeyCaptureService.h"
#include "Voice/Pipeline/UtteranceRecorder.h"

class UnavailableHotkeyCapture final : public HotkeyCaptureService, public UtteranceRecorder
{
    Q_OBJECT

public:
    using HotkeyCaptureService::HotkeyCaptureService;

    QCoro::Task<> start(std::optional<qint64> preRollMsOverride, std::optional<QDateTime> preRollStartAtOverride) override;
    CapturedRecording stop() override;
    void cancel() override { }
    QCoro::Task<> awaitFileClosed() override { co_return; }
    QCoro::Task<> awaitPendingFinalization() override { co_return; }

    [[nodiscard]] QString stateDescription() const override { return QStringLiteral("idle"); }
    [[nodiscard]] double elapsedSeconds() const override { return 0; }
    [[nodiscard]] float audioLevel() const override { return 0; }
    [[nodiscard]] int sampleRate() const override { return 16000; }
    [[nodiscard]] double silenceAutoStopSeconds() const override { return m_silenceSeconds; }
    void setSilenceAutoStopSeconds(double seconds) override;
    [[nodiscard]] bool silenceAutoStopEnabled() const override { return m_silenceEnabled; }
    void setSilenceAutoStopEnabled(bool enabled) override { m_silenceEnabled = enabled; }
    [[nodiscard]] std::optional<double> maxDurationOverrideSec() const override { return m_maxDuration; }
    void setMaxDurationOverrideSec(std::optional<double> seconds) override { m_maxDuration = seconds; }
    [[nodiscard]] UtteranceRecorder &fallback() override { return *this; }
    [[nodiscard]] bool hasAmbientMaxDurationTimer() const override { return false; }
    void invalidateAmbientMaxDurationTimer() override { }
    void scheduleAmbientMaxDuration() override { }

    [[nodiscard]] bool containsNonTrivialSpeech() const override { return false; }
    [[nodiscard]] bool containsLikelySpeech() const override { return false; }
    [[nodiscard]] int speechClassifierTickCount() const override { return 0; }
    [[nodiscard]] float speechConfidenceMean() const override { return 0; }

private:
    double m_silenceSeconds = 2.0;
    bool m_silenceEnabled = true;
    std::optional<double> m_maxDuration;
};
