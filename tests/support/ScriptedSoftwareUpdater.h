// The updater machinery played by the test: records the checks asked for and reports whatever
// the test emits through its signals.
#pragma once

#include "App/Update/SoftwareUpdater.h"

#include <QList>

class ScriptedSoftwareUpdater final : public SoftwareUpdater
{
    Q_OBJECT

public:
    struct Check {
        QUrl feed;
        QString publicKey;
        bool userInitiated = false;
    };

    void startUpdater() override { ++startCount; }
    [[nodiscard]] bool sessionInProgress() const override { return inProgress; }
    [[nodiscard]] bool canCheckForUpdates() const override { return canCheck; }
    void checkForUpdates(const QUrl &feed, const QString &publicKey) override { checks.append({feed, publicKey, true}); }
    void checkForUpdateInformation(const QUrl &feed, const QString &publicKey) override
    {
        checks.append({feed, publicKey, false});
    }

    int startCount = 0;
    bool inProgress = false;
    bool canCheck = true;
    QList<Check> checks;
};
