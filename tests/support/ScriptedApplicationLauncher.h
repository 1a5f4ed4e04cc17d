// An application-launcher double: records the desktop entries and command lines started and answers
// as scripted.
#pragma once

#include "Platform/Workspace/ApplicationLauncher.h"

#include <QStringList>

class ScriptedApplicationLauncher final : public ApplicationLauncher
{
public:
    bool launches = true;
    QStringList launched;

    // The command lines started, each after its name and a tab.
    QStringList commands;

    QCoro::Task<bool> launch(QString desktopFilePath) override
    {
        launched.append(desktopFilePath);
        co_return launches;
    }
    QCoro::Task<bool> launchCommand(QString name, QString commandLine) override
    {
        commands.append(name + u'\t' + commandLine);
        co_return launches;
    }
};
