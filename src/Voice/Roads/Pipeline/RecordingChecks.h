// The checks of one stopped dictation recording before it may go to transcription: the wait for
// its file, its loudness measured beside the recorder's finalisation (in memory for a short clip,
// as a gained copy on disk for a long one), the wake session that never went on, the empty clip,
// the level below the transcription floor, and the silent-classifier capture kept for diagnosis.
// A recording that goes no further is deleted here.
#pragma once

#include "Voice/Roads/Pipeline/AudioGainNormalizing.h"
#include "Voice/Roads/Pipeline/CaptureCheck.h"
#include "Voice/Roads/Pipeline/RemoteFlowWork.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class DebugAudioRetentionService;
class EventLog;
class HotkeyCaptureService;
class SettingsStore;
class SoundClassifierPresence;
class Workspace;

class RecordingChecks final : public QObject
{
    Q_OBJECT

public:
    static constexpr double minimumClipSeconds = 0.3;
    static constexpr double classifierSilentArchiveSeconds = 4.0;
    static constexpr double inMemoryNormalizationLimitSeconds = 20.0;
    static constexpr double silentMicLevelDb = -75.0;
    static constexpr double defaultTranscribeFloorDb = -50.0;
    static constexpr double bluetoothTranscribeFloorDb = -55.0;

    struct Peers {
        HotkeyCaptureService &recorder;
        AudioGainNormalizing &normalizer;
        SoundClassifierPresence &classifier;
        DebugAudioRetentionService &retention;
        Workspace &workspace;
        SettingsStore &settings;
        EventLog &log;
        // Whether the input in use is a Bluetooth device (its transcription floor is lower).
        std::function<bool()> inputIsBluetooth;
        // This application's own id, left out of the microphone-conflict reading.
        QString ourApplicationID;
    };

    struct Outcome {
        enum class Kind {
            // The work was cancelled or the checks are gone; the files are deleted.
            abandoned,
            // The session ends here, with the message to show or none when the clip was consumed.
            ended,
            // The recording goes on to transcription with its loudness reading.
            handedOff,
        };
        Kind kind = Kind::abandoned;
        std::optional<QString> errorMessage;
        // The gained copy of a long recording, or the samples of a short one.
        std::optional<NormalizedAudio> onDisk;
        std::optional<NormalizedAudio> inMemory;
        // The detector or the classifier heard speech.
        bool heardSpeech = false;
    };

    explicit RecordingChecks(Peers peers);

    [[nodiscard]] static QCoro::Task<Outcome> run(QPointer<RecordingChecks> self, CaptureCheck check,
                                                  std::shared_ptr<const RemoteFlowWork> work);

private:
    [[nodiscard]] double transcribeFloorDb(bool isBluetooth) const;

    Peers m_peers;
};
