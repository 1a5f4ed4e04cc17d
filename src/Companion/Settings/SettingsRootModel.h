// The settings screen's sidebar and selection: the destinations with a row, in their two groups,
// and the one shown, kept under its setting. A stored name of a destination without a row, or of
// none, shows Activation and stays stored until the user clicks a row.
#pragma once

#include "Companion/Settings/SettingsPane.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SettingsStore;
class UITrace;

class SettingsRootModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // pane (raw name), label and glyph of each row; read once per screen.
    Q_PROPERTY(QVariantList generalRows READ generalRows CONSTANT)
    Q_PROPERTY(QVariantList diagnosticsRows READ diagnosticsRows CONSTANT)
    // The raw name of the destination shown.
    Q_PROPERTY(QString selected READ selected NOTIFY selectedChanged)

public:
    explicit SettingsRootModel(QObject *parent = nullptr);
    SettingsRootModel(SettingsStore *settings, UITrace *trace, QObject *parent = nullptr);

    [[nodiscard]] QVariantList generalRows() const { return rows(SettingsPanes::Group::general); }
    [[nodiscard]] QVariantList diagnosticsRows() const { return rows(SettingsPanes::Group::diagnostics); }
    [[nodiscard]] SettingsPane selectedPane() const;
    [[nodiscard]] QString selected() const { return SettingsPanes::rawValue(selectedPane()); }

    // A sidebar row was clicked: its name is stored even when it is shown already; a change of the
    // destination shown leaves a mark in the trace.
    Q_INVOKABLE void select(const QString &pane);

Q_SIGNALS:
    void selectedChanged();

private:
    [[nodiscard]] static QVariantList rows(SettingsPanes::Group group);

    QPointer<SettingsStore> m_settings;
    UITrace *m_trace = nullptr;
    // Shown while no settings are set.
    SettingsPane m_unstored = SettingsPane::activation;
};
