// The one binding of the settings panes to the user's settings, as the QML singleton
// `PaneSettings`: the switches the panes flip and the chip rows of the Voice pane, each announced
// again whenever its setting changes, whoever wrote it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class SettingsStore;

class PaneSettings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool doublePressHoldEnabled READ doublePressHoldEnabled WRITE setDoublePressHoldEnabled NOTIFY changed)
    Q_PROPERTY(bool acousticModelEnabled READ acousticModelEnabled WRITE setAcousticModelEnabled NOTIFY changed)
    // One entry per chip row shown: row (its number for `choose`), key (its name), group (of the
    // pane: "endOfDictation", "sensitivity" or "acousticModel"), title, detail, grid (the pause
    // row's two lines of five), chips (label of each) and selected (the lit chip, or -1).
    Q_PROPERTY(QVariantList tuningRows READ tuningRows NOTIFY changed)

public:
    // Over no settings every value reads as built in and nothing is written.
    explicit PaneSettings(SettingsStore *settings, QObject *parent = nullptr);
    // Over the settings the host set (see CompanionServices.h).
    static PaneSettings *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool doublePressHoldEnabled() const;
    void setDoublePressHoldEnabled(bool enabled);
    [[nodiscard]] bool acousticModelEnabled() const;
    void setAcousticModelEnabled(bool enabled);
    [[nodiscard]] QVariantList tuningRows() const;

    Q_INVOKABLE void choose(int row, int index);
    Q_INVOKABLE void resetVoiceTuning();

Q_SIGNALS:
    void changed();

private:
    QPointer<SettingsStore> m_settings;
};
