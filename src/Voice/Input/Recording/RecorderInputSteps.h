// The steps of an own-engine start that talk to the audio layer and may fail or raise: binding the
// pinned device, reading the tap format and starting the engine, each logged as it goes.
#pragma once

#include "Platform/Audio/AudioTypes.h"
#include "Voice/Input/Recording/AudioRecorderError.h"
#include "Voice/Input/Recording/RecorderResult.h"

#include <QString>

#include <optional>
#include <utility>

class AudioEngine;
class AudioFormat;
class AudioInputNode;
class EventLog;

class RecorderInputSteps
{
public:
    struct DeviceBindTexts {
        QString failureMessage; // takes the status
        QString successMessage; // takes the device
        QString step;
        QString successStep;
        bool logDeviceOnFailure = false;
    };
    struct DeviceBinding {
        std::optional<AudioDeviceID> device;
        bool pinFailed = false;
    };

    explicit RecorderInputSteps(EventLog &log);

    DeviceBinding bindDevice(AudioInputNode &input, const std::optional<AudioDeviceID> &device,
                             const DeviceBindTexts &texts);
    // The input's bus 0 format; a read that raises is logged with `message` (taking its name) and
    // refused like a missing format.
    [[nodiscard]] RecorderResult<AudioFormat> readTapFormat(AudioInputNode &input, const QString &message,
                                                            const QString &step);
    // A format the recorder can write: a rate and a channel; else logged at `stage` and refused.
    [[nodiscard]] std::optional<AudioRecorderError> validateTapFormat(const AudioFormat &format, const QString &stage);
    // Prepares and starts `engine`; an exception becomes a start error, logged with `message`.
    [[nodiscard]] AudioStatus startEngine(AudioEngine &engine, const QString &message, const QString &step);
    // Inside a catch: the name and reason of what the audio layer threw.
    [[nodiscard]] static std::pair<QString, QString> describeRaised();

private:
    // Inside a catch: logs what the audio layer threw (`message` takes its name) and returns its
    // name and reason.
    std::pair<QString, QString> logRaised(const QString &message, const QString &step);

    EventLog &m_log;
};
