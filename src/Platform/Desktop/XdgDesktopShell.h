// The Linux desktop shell: the XDG browser launch, XDG scheme-handler registration
// and window activation.
#pragma once

#include "Platform/Desktop/SchemeHandlerRegistrar.h"
#include "Platform/Desktop/DesktopShell.h"

class XdgDesktopShell final : public DesktopShell
{
public:
    XdgDesktopShell();

    [[nodiscard]] bool openUrl(const QUrl &url) override;
    QCoro::Task<bool> preferAsSchemeHandler(QString scheme) override;
    void activateApplication() override;

private:
    SchemeHandlerRegistrar m_registrar;
};
