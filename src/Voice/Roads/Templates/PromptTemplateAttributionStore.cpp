/*
 * Links snippets to templates through three separate settings maps, for template, source tool and
 * locale, that share one key per snippet. Writes load a whole map, change one entry and store the
 * map again. Reads treat a missing entry as no value, and the combined lookup also asks the
 * catalog whether the template still exists.
 */
#include "Voice/Roads/Templates/PromptTemplateAttributionStore.h"

#include "Core/SettingsStore.h"
#include "Voice/Roads/Templates/PromptTemplateCatalog.h"
#include "Voice/Roads/Templates/PromptTemplateSettings.h"

#include <QVariantMap>

namespace
{
// Anything but a map of strings reads as empty, so a damaged entry never blocks an install.
QVariantMap readMap(const SettingsStore &settings, const Setting<QVariant> &setting)
{
    // One value that is not a string discards the whole map, not just that entry. Since writes
    // start from this result, the next one then stores a map holding only the new entry.
    const QVariant stored = settings.get(setting);
    if (stored.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariantMap map = stored.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value().typeId() != QMetaType::QString)
            return {};
    }
    return map;
}

void writeEntry(SettingsStore &settings, const Setting<QVariant> &setting, const QString &key, const QString &value)
{
    QVariantMap map = readMap(settings, setting);
    map.insert(key, value);
    settings.set(setting, QVariant(map));
}

std::optional<QString> readEntry(const SettingsStore &settings, const Setting<QVariant> &setting, const QString &key)
{
    const QVariantMap map = readMap(settings, setting);
    const auto it = map.constFind(key);
    // No value means that the key is missing; an entry holding empty text still comes back as a
    // value.
    return it == map.cend() ? std::nullopt : std::optional<QString>(it.value().toString());
}
}

PromptTemplateAttributionStore::PromptTemplateAttributionStore(SettingsStore &settings)
    : m_settings(settings)
{
}

QString PromptTemplateAttributionStore::entryKey(const QUuid &snippetID)
{
    // QUuid prints lower-case hex and map keys are case-sensitive, so the upper-casing is part of
    // the stored format. Changing it would leave existing entries unreachable.
    return snippetID.toString(QUuid::WithoutBraces).toUpper();
}

void PromptTemplateAttributionStore::attribute(const QUuid &snippetID, const QString &templateID,
                                               const std::optional<QString> &sourceApp,
                                               const std::optional<QString> &locale)
{
    const QString key = entryKey(snippetID);
    writeEntry(m_settings, PromptTemplateSettings::snippetTemplates, key, templateID);
    if (sourceApp)
        writeEntry(m_settings, PromptTemplateSettings::snippetSourceApps, key, *sourceApp);
    if (locale)
        writeEntry(m_settings, PromptTemplateSettings::snippetLocales, key, *locale);
}

std::optional<QString> PromptTemplateAttributionStore::templateID(const QUuid &snippetID) const
{
    return readEntry(m_settings, PromptTemplateSettings::snippetTemplates, entryKey(snippetID));
}

PromptTemplateAttributionStore::InstallSource PromptTemplateAttributionStore::source(const QUuid &snippetID) const
{
    const QString key = entryKey(snippetID);
    return {readEntry(m_settings, PromptTemplateSettings::snippetSourceApps, key),
            readEntry(m_settings, PromptTemplateSettings::snippetLocales, key)};
}

std::optional<PromptTemplateAttribution::Source> PromptTemplateAttributionStore::templateSource(const QUuid &snippetID) const
{
    const std::optional<QString> id = templateID(snippetID);
    // A recorded id whose template has left the catalog gives no source here, although templateID
    // still returns it.
    if (!id || !PromptTemplateCatalog::templateByID(*id))
        return std::nullopt;
    const InstallSource install = source(snippetID);
    return Source{*id, install.sourceApp, install.locale};
}
