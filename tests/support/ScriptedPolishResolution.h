// A polish resolution the test sets: one answer for every host, and the hosts it was asked about.
#pragma once

#include "Voice/Roads/Pipeline/PolishResolution.h"

#include <QStringList>

class ScriptedPolishResolution final : public PolishResolution
{
public:
    EffectivePolishSettings answer{PolishIntensity::Tidy, QStringLiteral("casual"),
                                   EffectivePolishSettings::ResolutionSource::fallback,
                                   EffectivePolishSettings::ResolutionSource::fallback};
    QStringList askedHosts;

    QCoro::Task<EffectivePolishSettings> resolve(QString applicationID, std::optional<QString>) override
    {
        askedHosts.append(applicationID);
        co_return answer;
    }
};
