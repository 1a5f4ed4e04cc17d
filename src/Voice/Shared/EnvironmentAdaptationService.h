// Looks up the most recent calibration of the user's surroundings in the local store, which the
// recorder's floors follow in away mode.
#pragma once

#include "Models/EnvironmentProfile.h"

#include <memory>

class ModelContainer;

class EnvironmentAdaptationService
{
public:
    explicit EnvironmentAdaptationService(ModelContainer &container);

    // The profile calibrated last; none for an empty store or a store that cannot be read, which
    // leaves the recorder on its own floors.
    [[nodiscard]] std::shared_ptr<EnvironmentProfile> currentProfile() const;

private:
    ModelContainer &m_container;
};
