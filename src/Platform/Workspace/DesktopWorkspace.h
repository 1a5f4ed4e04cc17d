// The Linux desktop as the workspace: the XDG browser launch, XDG scheme-handler registration
// and window activation.
#pragma once

#include "Platform/Workspace/SchemeHandlerRegistrar.h"
#include "Platform/Workspace/Workspace.h"

class DesktopWorkspace final : public Workspace
{
public:
    DesktopWorkspace();

    [[nodiscard]] bool openUrl(const QUrl &url) override;
    QCoro::Task<bool> preferAsSchemeHandler(QString scheme) override;
    void activateApplication() override;

private:
    SchemeHandlerRegistrar m_registrar;
};
