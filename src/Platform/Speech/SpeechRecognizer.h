// An on-device speech recogniser for one locale: whether it can run, and the recognition tasks it
// starts over a buffer-fed request.
#pragma once

#include "Platform/Speech/SpeechRecognitionRequest.h"
#include "Platform/Speech/SpeechRecognitionResult.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// A running recognition; it ends when cancelled, destroyed, or its request's audio has ended.
class SpeechRecognitionTask
{
public:
    virtual ~SpeechRecognitionTask() = default;
    // After it returns, the handler is not called again.
    virtual void cancel() = 0;

protected:
    SpeechRecognitionTask() = default;
    SpeechRecognitionTask(const SpeechRecognitionTask &) = default;
    SpeechRecognitionTask &operator=(const SpeechRecognitionTask &) = default;
};

class SpeechRecognizer
{
public:
    // A result, or an error; called on the recogniser's own thread.
    using ResultHandler =
        std::function<void(const std::optional<SpeechRecognitionResult> &result, const SpeechRecognitionError &error)>;

    virtual ~SpeechRecognizer() = default;

    [[nodiscard]] virtual QString localeIdentifier() const = 0;
    [[nodiscard]] virtual bool isAvailable() const = 0;
    [[nodiscard]] virtual bool supportsOnDeviceRecognition() const = 0;
    [[nodiscard]] virtual std::unique_ptr<SpeechRecognitionTask> recognitionTask(std::shared_ptr<SpeechRecognitionRequest> request,
                                                                                 ResultHandler handler) = 0;

protected:
    SpeechRecognizer() = default;
    SpeechRecognizer(const SpeechRecognizer &) = default;
    SpeechRecognizer &operator=(const SpeechRecognizer &) = default;
};
