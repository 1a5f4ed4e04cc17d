// How strongly and in which tone a host application's dictation is polished, as the session asks it.
#pragma once

#include "Apps/Services/EffectivePolishSettings.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class PolishResolution
{
public:
    virtual ~PolishResolution() = default;

    // Never fails.
    virtual QCoro::Task<EffectivePolishSettings> resolve(QString applicationID, std::optional<QString> displayName) = 0;

protected:
    PolishResolution() = default;
    PolishResolution(const PolishResolution &) = default;
    PolishResolution &operator=(const PolishResolution &) = default;
};
