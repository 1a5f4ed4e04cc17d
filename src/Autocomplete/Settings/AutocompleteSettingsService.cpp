/*
 * Holds the current settings in memory, loads them once at construction and sends each later
 * change through apply, which replaces the record, stores it and signals. The setters edit a copy
 * and hand it over whole, so listeners do not see a half-made change. Questions about an
 * application combine the record with the block list, which takes precedence over a stored choice.
 */
#include "Autocomplete/Settings/AutocompleteSettingsService.h"

#include "Autocomplete/Settings/AutocompleteBlockList.h"
#include "Autocomplete/Settings/AutocompleteFeaturedApps.h"
#include "Autocomplete/Settings/AutocompleteSettingKeys.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// A text also comes back for an application that is not blocked, so it does not tell whether the
// row is locked.
QString AutocompleteSettingsService::DisplayRow::blockCategory() const
{
    return AutocompleteBlockList::blockCategory(applicationID);
}

AutocompleteSettingsService::AutocompleteSettingsService(SettingsStore &store, EventLog &eventLog, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(loadFromStore(store, eventLog))
{
}

// Nothing stored and undecodable bytes both end in the defaults, but only the second is logged.
// Loading neither writes to the store nor signals a change.
AutocompleteSettings AutocompleteSettingsService::loadFromStore(SettingsStore &store, EventLog &eventLog)
{
    AutocompleteSettings loaded;
    if (store.isSet(AutocompleteSettingKeys::settings)) {
        QString error;
        if (auto decoded = AutocompleteSettings::decode(store.get(AutocompleteSettingKeys::settings), &error)) {
            loaded = std::move(*decoded);
        } else {
            // The bad bytes stay stored until the next change replaces them.
            eventLog.log(EventKind::error, u"AutocompleteSettingsService: decode failed, using defaults: "_s + error);
        }
    }
    // Decoding accepts any whole number, so a stored debounce of 5 becomes 50 here. The corrected
    // value reaches the store with the next change.
    loaded.clampToBounds();
    return loaded;
}

// The record is replaced before the first signal so that slots reading it back see the new values.
// A directly connected slot of settingsChanged runs before the store is written, one of didChange
// after it.
void AutocompleteSettingsService::apply(AutocompleteSettings changed)
{
    m_settings = std::move(changed);
    Q_EMIT settingsChanged();
    m_store.set(AutocompleteSettingKeys::settings, m_settings.encode());
    Q_EMIT didChange(m_settings);
}

// One routine serves fields of different types through a pointer to the member. An equal value
// returns early, which spares listeners and the store a change that is none.
template <typename T>
void AutocompleteSettingsService::change(T AutocompleteSettings::*field, T value)
{
    if (m_settings.*field == value)
        return;
    AutocompleteSettings changed = m_settings;
    changed.*field = value;
    apply(std::move(changed));
}

void AutocompleteSettingsService::setGlobalEnabled(bool enabled)
{
    change(&AutocompleteSettings::globalEnabled, enabled);
}

void AutocompleteSettingsService::setAlternativesCount(qint64 count)
{
    // Clamped before change compares: with the count at 4, a request for 9 becomes 4 and does
    // nothing.
    change(&AutocompleteSettings::alternativesCount,
           AutocompleteSettings::clamped(count, AutocompleteSettings::alternativesCountBounds));
}

void AutocompleteSettingsService::setDebounceMs(qint64 milliseconds)
{
    change(&AutocompleteSettings::debounceMs,
           AutocompleteSettings::clamped(milliseconds, AutocompleteSettings::debounceMsBounds));
}

void AutocompleteSettingsService::setVerboseLogging(bool verbose)
{
    change(&AutocompleteSettings::verboseLogging, verbose);
}

// Clears the application choices and names along with the tunables. It does not compare first, so
// it stores and signals even when the defaults are already in place.
void AutocompleteSettingsService::resetAll()
{
    apply(AutocompleteSettings());
}

void AutocompleteSettingsService::setOverride(const QString &applicationID, const QString &displayName,
                                              AutocompletePerAppOverride choice)
{
    // Such requests are dropped without a signal. systemLocked is refused because it is worked out
    // from the block list and not a choice to store.
    if (applicationID.isEmpty() || AutocompleteBlockList::isPermanentlyBlocked(applicationID)
        || choice == AutocompletePerAppOverride::systemLocked)
        return;
    AutocompleteSettings changed = m_settings;
    // Following the master switch is recorded as the absence of an entry, which effectiveOverride
    // reads back as useGlobal.
    if (choice == AutocompletePerAppOverride::useGlobal)
        changed.perAppOverrides.remove(applicationID);
    else
        changed.perAppOverrides.insert(applicationID, choice);
    // The name is kept even for useGlobal: the settings list is built from the names, so without
    // it the application would drop out of the list.
    changed.perAppDisplayNames.insert(applicationID, displayName);
    apply(std::move(changed));
}

// Removing the name takes the row away, and removing the choice returns the application to the
// master switch. An unknown id changes nothing but is still stored and signalled.
void AutocompleteSettingsService::removeAppFromList(const QString &applicationID)
{
    AutocompleteSettings changed = m_settings;
    changed.perAppOverrides.remove(applicationID);
    changed.perAppDisplayNames.remove(applicationID);
    apply(std::move(changed));
}

AutocompletePerAppOverride AutocompleteSettingsService::effectiveOverride(const QString &applicationID) const
{
    // Asked before the record, so a stored "always_on" for a blocked application still gives
    // systemLocked.
    if (AutocompleteBlockList::isPermanentlyBlocked(applicationID))
        return AutocompletePerAppOverride::systemLocked;
    return m_settings.perAppOverrides.value(applicationID, AutocompletePerAppOverride::useGlobal);
}

AutocompleteEffectiveState AutocompleteSettingsService::effectiveStateForApp(const QString &applicationID,
                                                                             bool isSecureTextField) const
{
    return AutocompleteEffectiveState::resolve(m_settings.globalEnabled, effectiveOverride(applicationID),
                                               isSecureTextField);
}

// The configured applications come first, in sorted order, followed by the featured blocked ones
// in their own order. The last member of a row is false for the first group and true for the
// second.
QList<AutocompleteSettingsService::DisplayRow> AutocompleteSettingsService::appsToDisplayInSettings() const
{
    QStringList configured = m_settings.perAppDisplayNames.keys();
    // Code-point order of the canonical forms: upper-case letters before lower-case ones.
    std::sort(configured.begin(), configured.end(), [](const QString &left, const QString &right) {
        // Plain QString comparison goes by UTF-16 units, where characters from U+10000 up sort
        // before U+E000 to U+FFFF; whole code points avoid that.
        const QList<uint> a = left.normalized(QString::NormalizationForm_C).toUcs4();
        const QList<uint> b = right.normalized(QString::NormalizationForm_C).toUcs4();
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    });

    QList<DisplayRow> rows;
    for (const QString &applicationID : configured) {
        const QString name = m_settings.perAppDisplayNames.value(applicationID);
        rows.append({applicationID, name, effectiveOverride(applicationID), false});
    }
    for (const QString &applicationID : AutocompleteFeaturedApps::featuredBlockedIDs()) {
        // An application that already has a configured row is not listed twice, and a featured id
        // that is not blocked is not shown as locked.
        if (configured.contains(applicationID) || !AutocompleteBlockList::isPermanentlyBlocked(applicationID))
            continue;
        rows.append({applicationID, AutocompleteFeaturedApps::knownDisplayName(applicationID),
                     AutocompletePerAppOverride::systemLocked, true});
    }
    return rows;
}
