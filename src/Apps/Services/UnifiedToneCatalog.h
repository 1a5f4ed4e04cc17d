// Merges the backend's tones for a locale with the user's own tone presets into one picker list.
#pragma once

#include "Apps/Services/UnifiedTone.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <memory>

class ModelContainer;
class ModelContext;
class TonePreset;
class ToneCatalogService;

class UnifiedToneCatalog
{
public:
    static constexpr int kMaxCustomPresets = 50;

    UnifiedToneCatalog(ToneCatalogService &toneCatalog, ModelContainer &modelContainer);
    ~UnifiedToneCatalog();

    // Built-in tones in the catalog's order, then the user's presets oldest first; a preset whose
    // key is a built-in key is left out. Never fails: what cannot be had contributes nothing.
    QCoro::Task<QList<UnifiedTone>> tones(QString locale);

private:
    [[nodiscard]] QList<std::shared_ptr<TonePreset>> fetchCustomPresets();
    [[nodiscard]] ModelContext &currentContext();

    ToneCatalogService &m_toneCatalog;
    ModelContainer &m_modelContainer;
    // Made on first use and kept, apart from the interface's main context.
    std::unique_ptr<ModelContext> m_sharedContext;
};
