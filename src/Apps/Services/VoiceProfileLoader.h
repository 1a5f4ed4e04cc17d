// Answers what the local store says about the user's voice: the selected tone preset.
#pragma once

#include <QString>

class ModelContainer;

class VoiceProfileLoader
{
public:
    static constexpr char kFallbackTone[] = "casual";

    explicit VoiceProfileLoader(ModelContainer &container);

    // The key of the first selected tone preset in store order; "casual" when none is selected,
    // there are no presets or the store cannot be read.
    [[nodiscard]] QString currentTone() const;

private:
    ModelContainer &m_container;
};
