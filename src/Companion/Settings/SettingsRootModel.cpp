/*
 * Keeps the sidebar's selection in the settings store and works out the destination shown from the
 * stored name on each read. select() accepts only names with a sidebar row, writes the choice, and
 * signals only when the destination shown differs.
 */
#include "Companion/Settings/SettingsRootModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/SettingsPaneSettings.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/UITrace.h"

using namespace Qt::StringLiterals;

SettingsRootModel::SettingsRootModel(QObject *parent)
    : SettingsRootModel(CompanionServices::settings(), CompanionServices::uiTrace(), parent)
{
}

// The trace is held as a plain pointer, so it must outlive this model, while the settings pointer
// clears itself.
SettingsRootModel::SettingsRootModel(SettingsStore *settings, UITrace *trace, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_trace(trace)
{
}

SettingsPane SettingsRootModel::selectedPane() const
{
    if (!m_settings)
        return m_unstored;
    return SettingsPanes::shownFor(m_settings->get(SettingsPaneSettings::selectedPane));
}

void SettingsRootModel::select(const QString &pane)
{
    const auto chosen = SettingsPanes::fromRaw(pane);
    if (!chosen || SettingsPanes::hiddenFromSidebar(*chosen))
        return;
    // Read before the write, which would otherwise hide the change. With "health" stored,
    // activation is shown; clicking Activation replaces the stored name but sends no signal.
    const SettingsPane before = selectedPane();
    if (m_settings)
        m_settings->set(SettingsPaneSettings::selectedPane, pane);
    else
        m_unstored = *chosen;
    if (*chosen == before)
        return;
    if (m_trace)
        m_trace->mark(u"SettingsPane: "_s + SettingsPanes::rawValue(before) + u" \u2192 "_s + pane);
    Q_EMIT selectedChanged();
}

// Keeps the order of userVisible() within the group.
QVariantList SettingsRootModel::rows(SettingsPanes::Group group)
{
    QVariantList result;
    for (const SettingsPane pane : SettingsPanes::userVisible()) {
        if (SettingsPanes::group(pane) != group)
            continue;
        result.append(QVariantMap{{u"pane"_s, SettingsPanes::rawValue(pane)},
                                  {u"label"_s, SettingsPanes::label(pane)},
                                  {u"glyph"_s, SettingsPanes::glyph(pane)}});
    }
    return result;
}
