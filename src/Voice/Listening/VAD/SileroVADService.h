// What the neural voice-activity detector hears at this moment: whether speech is in progress, the
// latest speech probability, and whether its model is loaded at all.
#pragma once

#include <QString>

class SileroVADService
{
public:
    virtual ~SileroVADService() = default;

    [[nodiscard]] virtual bool isSpeechActive() const = 0;
    // 0…1.
    [[nodiscard]] virtual float probability() const = 0;
    [[nodiscard]] virtual bool isModelReady() const = 0;

protected:
    SileroVADService() = default;
    SileroVADService(const SileroVADService &) = default;
    SileroVADService &operator=(const SileroVADService &) = default;
};
