/*
 * Turns the fixed preset list and the service's current preset into rows built afresh on each
 * read, so no copy can go stale. A choice goes back to the service, whose currentChanged signal is
 * passed on as rowsChanged.
 */
#include "Companion/Settings/HotkeyPickerModel.h"

#include "Companion/Settings/HotkeyCaveat.h"
#include "Companion/Settings/SettingsServices.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"

using namespace Qt::StringLiterals;

HotkeyPickerModel::HotkeyPickerModel(QObject *parent)
    : HotkeyPickerModel(SettingsServices::hotkeys(), parent)
{
}

HotkeyPickerModel::HotkeyPickerModel(HotkeyPreferenceService *hotkeys, QObject *parent)
    : QObject(parent)
    , m_hotkeys(hotkeys)
{
    if (m_hotkeys)
        connect(m_hotkeys, &HotkeyPreferenceService::currentChanged, this, &HotkeyPickerModel::rowsChanged);
}

QVariantList HotkeyPickerModel::rows() const
{
    QVariantList result;
    for (const HotkeyPreset &preset : HotkeyPreferenceService::presets()) {
        // The presets are listed even without a service; then no row is current.
        result.append(QVariantMap{{u"id"_s, preset.id},
                                  {u"name"_s, preset.displayName},
                                  {u"current"_s, m_hotkeys && m_hotkeys->current().id == preset.id},
                                  {u"available"_s, preset.isAvailable()},
                                  {u"caveat"_s, HotkeyCaveat::of(preset)}});
    }
    return result;
}

void HotkeyPickerModel::choose(const QString &id)
{
    if (!m_hotkeys)
        return;
    for (const HotkeyPreset &preset : HotkeyPreferenceService::presets()) {
        // Availability is checked again here, so a caller passing the id of an unavailable row
        // changes nothing.
        if (preset.id == id && preset.isAvailable())
            m_hotkeys->set(preset);
    }
}
