// The Smart Typing pane's application picker: the installed-application list of the Apps picker,
// with the applications autocomplete never runs in marked locked. A pick turns autocomplete on for
// the application and lists it under its name; the settings refuse a locked one, so picking it only
// reports the pick.
#pragma once

#include "Companion/Settings/AppEditor/AppPickerModel.h"

class AutocompleteSettingsService;

class AutocompleteAppPickerModel : public AppPickerModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AutocompleteAppPickerModel(QObject *parent = nullptr);
    AutocompleteAppPickerModel(InstalledAppsScanner *scanner, AutocompleteSettingsService *service,
                               QObject *parent = nullptr);

    // The applications autocomplete never runs in.
    [[nodiscard]] bool isLocked(const QString &applicationID) const override;
    QString pick(int row) override;

private:
    QPointer<AutocompleteSettingsService> m_service;
};
