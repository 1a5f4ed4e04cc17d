// The hotkey chooser's rows: every preset in its order, the one in force marked, the ones this
// desktop cannot watch shown with their reason and not chosen.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HotkeyPreferenceService;

class HotkeyPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // id, name, current, available and caveat of each preset.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit HotkeyPickerModel(QObject *parent = nullptr);
    explicit HotkeyPickerModel(HotkeyPreferenceService *hotkeys, QObject *parent = nullptr);

    [[nodiscard]] QVariantList rows() const;

    // Makes the preset current at once (stored and announced by the service); the one in force
    // again, one this desktop cannot watch or an unknown id changes nothing.
    Q_INVOKABLE void choose(const QString &id);

Q_SIGNALS:
    void rowsChanged();

private:
    QPointer<HotkeyPreferenceService> m_hotkeys;
};
