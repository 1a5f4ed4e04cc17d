// What the Voice Lab's live dashboard shows on its left and in the keyboard panel, read from the
// shared services as they publish: the ambient microphone level and the input device with its
// route, the speech confidence in three bands, the voice profile, the dictation phase and the
// hotkey. It starts nothing and writes nothing. The pipeline publishes a recording's elapsed time
// only as it begins, so while a session listens the model counts on from there, once a second.
#pragma once

#include "AppState/DictationPhase.h"
#include "Core/Clock.h"
#include "Voice/Input/Devices/AudioInputDevice.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AmbientListenerService;
class AppState;
class AudioInputDeviceService;
class HotkeyPreferenceService;
class SileroVoiceActivityService;
class SpeakerVerifierService;
class WakeWordDetectorService;

class VoiceLabDashboardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int levelPercent READ levelPercent NOTIFY levelChanged)
    Q_PROPERTY(float level READ level NOTIFY levelChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceChanged)
    Q_PROPERTY(bool bluetoothRoute READ bluetoothRoute NOTIFY deviceChanged)
    Q_PROPERTY(QString confidenceText READ confidenceText NOTIFY confidenceChanged)
    Q_PROPERTY(QString bandLabel READ bandLabel NOTIFY confidenceChanged)
    // "hearing", "maybe" or "quiet".
    Q_PROPERTY(QString band READ band NOTIFY confidenceChanged)
    Q_PROPERTY(bool enrolled READ enrolled NOTIFY profileChanged)
    Q_PROPERTY(QString profileStatus READ profileStatus NOTIFY profileChanged)
    Q_PROPERTY(QString phaseIcon READ phaseIcon NOTIFY phaseChanged)
    Q_PROPERTY(QString phaseLabel READ phaseLabel NOTIFY phaseChanged)
    // "fg3", "pink", "cyan" or "purple".
    Q_PROPERTY(QString phaseColor READ phaseColor NOTIFY phaseChanged)
    Q_PROPERTY(QString hotkeyLine READ hotkeyLine NOTIFY hotkeyChanged)
    // Bumped whenever a mode description may read differently.
    Q_PROPERTY(int blurbRevision READ blurbRevision NOTIFY hotkeyChanged)

public:
    enum class Band { quiet, maybe, hearing };
    Q_ENUM(Band)
    struct PhaseChip {
        QString icon;
        QString label;
        QString color;
    };

    explicit VoiceLabDashboardModel(QObject *parent = nullptr);
    VoiceLabDashboardModel(AmbientListenerService *ambient, SileroVoiceActivityService *speech,
                           AudioInputDeviceService *devices, SpeakerVerifierService *verifier, AppState *appState,
                           HotkeyPreferenceService *hotkeys, WakeWordDetectorService *wakeWords, Clock *clock = nullptr,
                           QObject *parent = nullptr);
    ~VoiceLabDashboardModel() override;

    // The meter as a whole percentage: 100 at 1 and above, 0 for negative levels, halves away
    // from zero.
    [[nodiscard]] static int levelPercent(float level);
    // Hearing from 0.3 up, maybe from 0.15 up, quiet below.
    [[nodiscard]] static Band band(float confidence);
    [[nodiscard]] static QString bandLabel(Band band);
    // The pinned device's name; the system default when none is pinned, "Unknown device" for a
    // pin that is no longer attached.
    [[nodiscard]] static QString deviceName(const std::optional<QString> &selectedUID,
                                            const QList<AudioInputDevice> &devices);
    [[nodiscard]] static QString profileStatus(bool enrolled, int templateCount);
    [[nodiscard]] static PhaseChip phaseChip(const DictationPhase &phase);

    [[nodiscard]] float level() const;
    [[nodiscard]] int levelPercent() const { return levelPercent(level()); }
    [[nodiscard]] QString deviceName() const;
    [[nodiscard]] bool bluetoothRoute() const;
    [[nodiscard]] float confidence() const;
    [[nodiscard]] QString confidenceText() const;
    [[nodiscard]] QString bandLabel() const { return bandLabel(band(confidence())); }
    [[nodiscard]] QString band() const;
    [[nodiscard]] bool enrolled() const;
    [[nodiscard]] QString profileStatus() const;
    [[nodiscard]] QString phaseIcon() const { return phaseChip(phase()).icon; }
    [[nodiscard]] QString phaseLabel() const { return phaseChip(phase()).label; }
    [[nodiscard]] QString phaseColor() const { return phaseChip(phase()).color; }
    [[nodiscard]] QString hotkeyLine() const;
    // The description of a listening mode (by its stored name) under the mode tabs, from the
    // hotkey and wake phrase in force.
    Q_INVOKABLE [[nodiscard]] QString modeBlurb(const QString &mode) const;

Q_SIGNALS:
    void levelChanged();
    void deviceChanged();
    void confidenceChanged();
    void profileChanged();
    void phaseChanged();
    void hotkeyChanged();

private:
    // The shared phase, a listening one with its elapsed time counted on to now.
    [[nodiscard]] DictationPhase phase() const;
    void followPhase();
    void stopCounting();
    [[nodiscard]] int blurbRevision() const { return m_blurbRevision; }

    QPointer<AmbientListenerService> m_ambient;
    QPointer<SileroVoiceActivityService> m_speech;
    QPointer<AudioInputDeviceService> m_devices;
    QPointer<SpeakerVerifierService> m_verifier;
    QPointer<AppState> m_appState;
    QPointer<HotkeyPreferenceService> m_hotkeys;
    QPointer<WakeWordDetectorService> m_wakeWords;
    Clock *m_clock = nullptr;
    // When the listening phase was last published, and the elapsed time it said then.
    qint64 m_listeningPublishedMs = 0;
    double m_listeningElapsed = 0;
    std::optional<Clock::TimerId> m_secondTick;
    int m_blurbRevision = 0;
};
