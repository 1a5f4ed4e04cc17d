// Owns the autocomplete settings: loads them once, applies the user's changes, stores the whole
// record after each and announces it; answers where autocomplete may run and which applications
// the settings pane lists.
#pragma once

#include "Autocomplete/Settings/AutocompleteEffectiveState.h"
#include "Autocomplete/Settings/AutocompleteSettings.h"

#include <QList>
#include <QObject>

class EventLog;
class SettingsStore;

class AutocompleteSettingsService : public QObject
{
    Q_OBJECT

public:
    // One application row of the settings pane.
    struct DisplayRow {
        QString applicationID;
        QString displayName;
        AutocompletePerAppOverride override = AutocompletePerAppOverride::useGlobal;
        // Only for the featured blocked applications the user never configured.
        bool isPermanentBlock = false;

        [[nodiscard]] const QString &id() const { return applicationID; }
        // Shown on the rows of permanent blocks.
        [[nodiscard]] QString blockCategory() const;
        friend bool operator==(const DisplayRow &, const DisplayRow &) = default;
    };

    // Loads and clamps the stored record; writes and announces nothing.
    AutocompleteSettingsService(SettingsStore &store, EventLog &eventLog, QObject *parent = nullptr);

    [[nodiscard]] const AutocompleteSettings &settings() const { return m_settings; }

    // Each stores the record and emits didChange, unless the (clamped) value is the current one.
    void setGlobalEnabled(bool enabled);
    void setAlternativesCount(qint64 count);
    void setDebounceMs(qint64 milliseconds);
    void setVerboseLogging(bool verbose);
    // Always stores and announces fresh defaults.
    void resetAll();
    // Refused without a word for an empty identifier, a blocked application and systemLocked;
    // useGlobal keeps the application listed without a choice. Stores and announces every time.
    void setOverride(const QString &applicationID, const QString &displayName, AutocompletePerAppOverride choice);
    // Forgets the application's choice and name; stores and announces even when it was not listed.
    void removeAppFromList(const QString &applicationID);

    // systemLocked for a blocked application, else the stored choice, else useGlobal.
    [[nodiscard]] AutocompletePerAppOverride effectiveOverride(const QString &applicationID) const;
    [[nodiscard]] AutocompleteEffectiveState effectiveStateForApp(const QString &applicationID,
                                                                  bool isSecureTextField) const;
    // The configured applications by identifier (code-point order), then the featured blocked
    // applications that are not among them.
    [[nodiscard]] QList<DisplayRow> appsToDisplayInSettings() const;

Q_SIGNALS:
    // After every assignment of the settings.
    void settingsChanged();
    // The whole record after each change operation.
    void didChange(const AutocompleteSettings &settings);

private:
    [[nodiscard]] static AutocompleteSettings loadFromStore(SettingsStore &store, EventLog &eventLog);
    // Writes, stores and announces the new record.
    void apply(AutocompleteSettings changed);
    // Applies a new value of one field, unless it is the current one.
    template <typename T>
    void change(T AutocompleteSettings::*field, T value);

    SettingsStore &m_store;
    AutocompleteSettings m_settings;
};
