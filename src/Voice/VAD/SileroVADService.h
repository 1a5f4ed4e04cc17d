// Whether the voice-activity detector hears speech at this moment.
#pragma once

#include <QString>

class SileroVADService
{
public:
    virtual ~SileroVADService() = default;

    [[nodiscard]] virtual bool isSpeechActive() const = 0;

protected:
    SileroVADService() = default;
    SileroVADService(const SileroVADService &) = default;
    SileroVADService &operator=(const SileroVADService &) = default;
};
