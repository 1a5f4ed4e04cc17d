// The forced-update card: the installed and the required build, the update button's label and
// spinner, and the fallback download link when the updater cannot run. Pressing the button is
// remembered for the life of the card; a new card starts unpressed.
#pragma once

#include "Companion/Shared/CompanionUpdates.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ForceUpdateModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool didRequestUpdate READ didRequestUpdate NOTIFY changed)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    Q_PROPERTY(QString installedText READ installedText NOTIFY changed)
    Q_PROPERTY(QString requiredText READ requiredText NOTIFY changed)
    Q_PROPERTY(bool showsFallbackLink READ showsFallbackLink NOTIFY changed)
    Q_PROPERTY(QString fallbackLinkText READ fallbackLinkText NOTIFY changed)
    Q_PROPERTY(QString fallbackURL READ fallbackURL NOTIFY changed)

public:
    explicit ForceUpdateModel(QObject *parent = nullptr);
    explicit ForceUpdateModel(CompanionUpdates *updates, QObject *parent = nullptr);

    [[nodiscard]] bool didRequestUpdate() const { return m_didRequestUpdate; }
    [[nodiscard]] bool showsSpinner() const;
    [[nodiscard]] QString buttonLabel() const;
    [[nodiscard]] QString installedText() const;
    [[nodiscard]] QString requiredText() const;
    [[nodiscard]] bool showsFallbackLink() const;
    [[nodiscard]] QString fallbackLinkText() const;
    [[nodiscard]] QString fallbackURL() const;

    // The update button: never disabled, every press asks again.
    Q_INVOKABLE void pressUpdate();
    Q_INVOKABLE void openFallback();

Q_SIGNALS:
    void changed();

private:
    [[nodiscard]] CompanionUpdates::Status status() const;

    QPointer<CompanionUpdates> m_updates;
    bool m_didRequestUpdate = false;
};
