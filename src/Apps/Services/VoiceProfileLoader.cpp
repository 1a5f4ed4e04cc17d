#include "Apps/Services/VoiceProfileLoader.h"

#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"

VoiceProfileLoader::VoiceProfileLoader(ModelContainer &container)
    : m_container(container)
{
}

QString VoiceProfileLoader::currentTone() const
{
    StoreError error;
    const auto presets = m_container.mainContext().fetch<TonePreset>({}, &error);
    for (const auto &preset : presets) {
        if (preset->isSelected())
            return preset->keyRaw();
    }
    return QString::fromLatin1(kFallbackTone);
}
