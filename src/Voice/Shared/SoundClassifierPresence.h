// Whether a sound classifier scores recordings at all; without one every tick count is 0.
#pragma once

#include <QString>

class SoundClassifierPresence
{
public:
    virtual ~SoundClassifierPresence() = default;

    [[nodiscard]] virtual bool isSpeechClassifierAvailable() const = 0;

protected:
    SoundClassifierPresence() = default;
    SoundClassifierPresence(const SoundClassifierPresence &) = default;
    SoundClassifierPresence &operator=(const SoundClassifierPresence &) = default;
};
