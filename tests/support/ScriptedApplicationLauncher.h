// An application-launcher double: records the desktop entries started and answers as scripted.
#pragma once

#include "Platform/Workspace/ApplicationLauncher.h"

#include <QStringList>

class ScriptedApplicationLauncher final : public ApplicationLauncher
{
public:
    bool launches = true;
    QStringList launched;

    QCoro::Task<bool> launch(QString desktopFilePath) override
    {
        launched.append(desktopFilePath);
        co_return launches;
    }
};
