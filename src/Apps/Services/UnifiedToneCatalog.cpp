#include "Apps/Services/UnifiedToneCatalog.h"

#include "Apps/Services/ToneCatalogService.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"

#include <QSet>

UnifiedToneCatalog::UnifiedToneCatalog(ToneCatalogService &toneCatalog, ModelContainer &modelContainer)
    : m_toneCatalog(toneCatalog)
    , m_modelContainer(modelContainer)
{
}

UnifiedToneCatalog::~UnifiedToneCatalog() = default;

QCoro::Task<QList<UnifiedTone>> UnifiedToneCatalog::tones(QString locale)
{
    const std::optional<ToneCatalogResponse> response = co_await m_toneCatalog.tones(locale);
    QList<UnifiedTone> merged;
    QSet<QString> builtInKeys;
    if (response) {
        for (const LocalizedTone &tone : response->tones) {
            merged.append(UnifiedTone{tone.key, tone.display, tone.description, UnifiedTone::Kind::builtin});
            builtInKeys.insert(tone.key);
        }
    }
    for (const auto &preset : fetchCustomPresets()) {
        const QString key = preset->keyRaw();
        if (builtInKeys.contains(key))
            continue;
        const QString caption = preset->caption().isEmpty() ? preset->voiceDescription() : preset->caption();
        merged.append(UnifiedTone{key, preset->displayName(), caption, UnifiedTone::Kind::custom});
    }
    co_return merged;
}

QList<std::shared_ptr<TonePreset>> UnifiedToneCatalog::fetchCustomPresets()
{
    const FetchDescriptor descriptor{Predicate::equal(TonePreset::IsBuiltIn, false),
                                     {SortDescriptor{TonePreset::CreatedAt, true}}, kMaxCustomPresets};
    StoreError error;
    return currentContext().fetch<TonePreset>(descriptor, &error);
}

ModelContext &UnifiedToneCatalog::currentContext()
{
    if (!m_sharedContext)
        m_sharedContext = m_modelContainer.makeContext();
    return *m_sharedContext;
}
