// An audio engine whose every call is recorded and whose stop can be made to raise or fail.
#pragma once

#include "Platform/Audio/AudioEngine.h"

#include <QMutex>
#include <QStringList>

#include <memory>

class ScriptedAudioEngine final : public AudioEngine, private AudioInputNode
{
    Q_OBJECT

public:
    // What happened to the engines of one test, shared so it outlives them.
    struct Journal {
        QMutex lock;
        QStringList calls; // "vp:off", "stop", "reset", "destroyed"
        void add(const QString &call)
        {
            QMutexLocker locker(&lock);
            calls.append(call);
        }
        QStringList snapshot()
        {
            QMutexLocker locker(&lock);
            return calls;
        }
    };

    enum class StopBehaviour {
        succeeds,
        raises,
        failsWithStatus,
    };

    explicit ScriptedAudioEngine(std::shared_ptr<Journal> journal, QString name = QStringLiteral("engine"));
    ~ScriptedAudioEngine() override;

    void setRunning(bool running) { m_running = running; }
    void setStopBehaviour(StopBehaviour behaviour) { m_stopBehaviour = behaviour; }

    [[nodiscard]] AudioInputNode &inputNode() override { return *this; }
    void prepare() override { }
    AudioStatus start() override;
    AudioStatus stop() override;
    void reset() override { m_journal->add(m_name + QStringLiteral(":reset")); }
    [[nodiscard]] bool isRunning() const override { return m_running; }

private:
    [[nodiscard]] bool hasAudioUnit() const override { return true; }
    AudioStatus setCurrentDevice(AudioDeviceID device) override;
    [[nodiscard]] AudioDeviceID currentDevice() const override { return m_device; }
    [[nodiscard]] AudioFormat outputFormat(int) const override { return AudioFormat(); }
    void installTap(int, quint32, const AudioFormat &, TapBlock) override { }
    void removeTap(int) override { }
    AudioStatus setVoiceProcessingEnabled(bool enabled) override;
    [[nodiscard]] bool isVoiceProcessingEnabled() const override { return m_voiceProcessing; }

    std::shared_ptr<Journal> m_journal;
    QString m_name;
    bool m_running = true;
    bool m_voiceProcessing = false;
    AudioDeviceID m_device = 0;
    StopBehaviour m_stopBehaviour = StopBehaviour::succeeds;
};
