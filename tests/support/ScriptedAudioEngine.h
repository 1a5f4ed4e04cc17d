// An audio engine whose every call is recorded and whose stop can be made to raise or fail; its
// input node answers the formats it is given, its start can fail or hang until released, and the
// test hands buffers to its tap.
#pragma once

#include "Platform/Audio/AudioEngine.h"

#include <QList>
#include <QMutex>
#include <QStringList>
#include <QWaitCondition>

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

    // Holds every call that waits on it until released: a device that never answers.
    class Hang
    {
    public:
        void release()
        {
            QMutexLocker locker(&m_lock);
            m_released = true;
            m_changed.wakeAll();
        }
        // The number of calls waiting now.
        [[nodiscard]] int waiting()
        {
            QMutexLocker locker(&m_lock);
            return m_waiting;
        }
        void wait()
        {
            QMutexLocker locker(&m_lock);
            ++m_waiting;
            while (!m_released)
                m_changed.wait(&m_lock);
            --m_waiting;
        }

    private:
        QMutex m_lock;
        QWaitCondition m_changed;
        bool m_released = false;
        int m_waiting = 0;
    };

    explicit ScriptedAudioEngine(std::shared_ptr<Journal> journal, QString name = QStringLiteral("engine"));
    ~ScriptedAudioEngine() override;

    void setRunning(bool running) { m_running = running; }
    void setStopBehaviour(StopBehaviour behaviour) { m_stopBehaviour = behaviour; }
    // The formats bus 0 reads as, in turn; the last one repeats. None reads as an empty format.
    void setOutputFormats(QList<AudioFormat> formats) { m_formats = std::move(formats); }
    // A non-zero code makes start fail with it.
    void setStartStatus(AudioStatus status) { m_startStatus = std::move(status); }
    // start() (or the device bind) waits on `hang` before it answers.
    void setStartHang(std::shared_ptr<Hang> hang) { m_startHang = std::move(hang); }
    void setBindHang(std::shared_ptr<Hang> hang) { m_bindHang = std::move(hang); }
    void setBindStatus(AudioStatus status) { m_bindStatus = std::move(status); }
    // Hands `buffer` to the installed tap on the calling thread; false without a tap.
    bool deliver(const AudioPcmBuffer &buffer);
    [[nodiscard]] bool hasTap();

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
    [[nodiscard]] AudioFormat outputFormat(int) const override;
    void installTap(int, quint32, const AudioFormat &, TapBlock block) override;
    void removeTap(int) override;
    AudioStatus setVoiceProcessingEnabled(bool enabled) override;
    [[nodiscard]] bool isVoiceProcessingEnabled() const override { return m_voiceProcessing; }

    std::shared_ptr<Journal> m_journal;
    QString m_name;
    bool m_running = true;
    bool m_voiceProcessing = false;
    AudioDeviceID m_device = 0;
    StopBehaviour m_stopBehaviour = StopBehaviour::succeeds;
    QList<AudioFormat> m_formats;
    mutable int m_formatReads = 0;
    AudioStatus m_startStatus;
    AudioStatus m_bindStatus;
    std::shared_ptr<Hang> m_startHang;
    std::shared_ptr<Hang> m_bindHang;
    QMutex m_tapLock;
    TapBlock m_tap;
    qint64 m_sampleTime = 0;
};
