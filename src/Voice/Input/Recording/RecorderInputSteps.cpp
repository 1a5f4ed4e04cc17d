#include "Voice/Input/Recording/RecorderInputSteps.h"
#include "Voice/Input/Recording/AudioRecorderText.h"

#include "Core/EventLog.h"
#include "Platform/Audio/AudioEngine.h"

#include <QCoreApplication>

#include <cmath>
#include <exception>
#include <typeinfo>

using namespace Qt::StringLiterals;

RecorderInputSteps::RecorderInputSteps(EventLog &log)
    : m_log(log)
{
}

std::pair<QString, QString> RecorderInputSteps::describeRaised()
{
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception &error) {
        return {QString::fromLatin1(typeid(error).name()), QString::fromLocal8Bit(error.what())};
    } catch (...) {
        return {u"unknown"_s, QString()};
    }
}

RecorderInputSteps::DeviceBinding RecorderInputSteps::bindDevice(AudioInputNode &input,
                                                                 const std::optional<AudioDeviceID> &device,
                                                                 const DeviceBindTexts &texts)
{
    DeviceBinding binding{device, false};
    if (!device)
        return binding;
    if (!input.hasAudioUnit()) {
        binding.pinFailed = true;
        return binding;
    }
    const AudioStatus status = input.setCurrentDevice(*device);
    QVariantMap payload{{u"mode"_s, u"hotkey"_s}, {u"step"_s, texts.step}};
    if (!status.ok()) {
        binding.pinFailed = true;
        payload.insert(u"status"_s, status.code);
        if (texts.logDeviceOnFailure)
            payload.insert(u"device_id"_s, qint64(*device));
        m_log.log(EventKind::gateDrop, texts.failureMessage.arg(status.code), QString(), payload);
        return binding;
    }
    payload.insert(u"step"_s, texts.successStep);
    payload.insert(u"device_id"_s, qint64(*device));
    if (texts.logDeviceOnFailure)
        payload.insert(u"status"_s, 0);
    m_log.log(EventKind::perfStep, texts.successMessage.arg(*device), QString(), payload);
    return binding;
}

RecorderResult<AudioFormat> RecorderInputSteps::readTapFormat(AudioInputNode &input, const QString &message,
                                                              const QString &step)
{
    try {
        return input.outputFormat(0);
    } catch (...) {
        logRaised(message, step);
    }
    return AudioRecorderError::startFailed(
        AudioRecorderTexts::tr("Input audio format unavailable (read raised on torn-down route)."));
}

AudioStatus RecorderInputSteps::startEngine(AudioEngine &engine, const QString &message, const QString &step)
{
    try {
        engine.prepare();
    } catch (...) {
        // A failed prepare shows again in start.
    }
    try {
        return engine.start();
    } catch (...) {
        const auto [name, reason] = logRaised(message, step);
        return AudioStatus{-1, u"engine.start() raised %1: %2"_s.arg(name, reason)};
    }
}

std::pair<QString, QString> RecorderInputSteps::logRaised(const QString &message, const QString &step)
{
    const auto raised = describeRaised();
    m_log.log(
        EventKind::error, message.arg(raised.first), QString(),
        {{u"mode"_s, u"hotkey"_s}, {u"step"_s, step}, {u"exception"_s, raised.first}, {u"reason"_s, raised.second}});
    return raised;
}

std::optional<AudioRecorderError> RecorderInputSteps::validateTapFormat(const AudioFormat &format, const QString &stage)
{
    if (format.sampleRate() > 0 && format.channelCount() > 0)
        return std::nullopt;
    m_log.log(EventKind::gateDrop, u"Hotkey recorder refused invalid input format at "_s + stage, QString(),
              {{u"mode"_s, u"hotkey"_s},
               {u"step"_s, u"hotkey_invalid_input_format"_s},
               {u"stage"_s, stage},
               {u"sample_rate"_s, format.sampleRate()},
               {u"channels"_s, int(format.channelCount())}});
    // A rate that is not a finite number shows as 0.
    const double rate = std::isfinite(format.sampleRate()) ? std::trunc(format.sampleRate()) : 0.0;
    return AudioRecorderError::startFailed(
        QCoreApplication::translate("AudioRecorderService", "Input audio format unavailable (%1Hz / %2ch).")
            .arg(qint64(rate))
            .arg(format.channelCount()));
}
