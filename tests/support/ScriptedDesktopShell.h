// A desktop-shell double: records the pages opened and the scheme registrations asked for, and
// answers them as the test scripts.
#pragma once

#include "Platform/Desktop/DesktopShell.h"

#include <QList>
#include <QString>
#include <QUrl>

class ScriptedDesktopShell final : public DesktopShell
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return opens;
    }
    QCoro::Task<bool> preferAsSchemeHandler(QString scheme) override
    {
        preferred.append(scheme);
        co_return confirmsHandler;
    }
    void activateApplication() override { ++activations; }

    bool opens = true;
    bool confirmsHandler = true;
    QList<QUrl> opened;
    QStringList preferred;
    int activations = 0;
};
