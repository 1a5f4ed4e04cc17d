#include "App/Container/Container.h"

#include "App/Instance/SingleInstanceRule.h"
#include "App/Relay/CallbackRelaySender.h"
#include "App/Update/AppVersionGateService.h"
#include "App/Url/ActivationRecheck.h"
#include "App/Url/OpenedUrlRouter.h"
#include "Core/FaultReporter.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Instance/AppInstanceBus.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

#include <QCoro/QCoroTask>

namespace
{
QCoro::Task<> refreshGateInForeground(AppVersionGateService &gate)
{
    const QString trigger = QStringLiteral("foreground");
    co_await gate.refresh(trigger);
}
}

OpenedUrlRouter &Container::openedUrlRouter()
{
    return m_slots.slot<OpenedUrlRouter>("openedUrlRouter", [this] {
        OpenedUrlRouter::Services services{webAuthCoordinator(), promptTemplateInstaller(), appState(), analyticsSink(),
                                           eventLog()};
        SingleInstanceRule &rule = singleInstanceRule();
        auto relayTarget = [&rule](std::optional<qint32> preferredPID) { return rule.callbackRelayTarget(preferredPID); };
        CallbackRelaySender &sender = callbackRelaySender();
        auto beginRelay = [&sender](const QList<QUrl> &urls, const std::optional<RunningCopy> &target) {
            sender.beginDuplicateCallbackDelivery(urls, target);
        };
        auto router = std::make_unique<OpenedUrlRouter>(services, relayTarget, beginRelay);
        AppInstanceBus &bus = appInstanceBus();
        router->setLinkForwarding([&rule, &bus](const QList<QUrl> &links) {
            const auto target = rule.duplicateLaunchTargetPID();
            if (!rule.isTerminatingDuplicateLaunch() || !target)
                return false;
            QStringList texts;
            for (const QUrl &link : links)
                texts.append(link.toString(QUrl::FullyEncoded));
            bus.postLinks(*target, texts);
            return true;
        });
        return router;
    });
}

ActivationRecheck &Container::activationRecheck()
{
    return m_slots.slot<ActivationRecheck>("activationRecheck", [this] {
        PermissionWatcherService &permissions = permissionWatcherService();
        AppVersionGateService &gate = appVersionGateService();
        AudioInputDeviceService &devices = audioInputDeviceService();
        ActivationRecheck::Services services{
            permissions,
            [&permissions] { return permissions.hasCompletedInitialRefresh(); },
            dictationModeController(),
            [&gate] { refreshGateInForeground(gate); },
            [&devices] { devices.refresh(); },
            eventLog(),
            faultReporter(),
        };
        return std::make_unique<ActivationRecheck>(std::move(services));
    });
}
