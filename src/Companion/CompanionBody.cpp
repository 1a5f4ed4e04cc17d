#include "Companion/CompanionBody.h"

using namespace Qt::StringLiterals;

namespace CompanionBodies
{
CompanionBody choose(const CompanionBodyInputs &inputs)
{
    // Without a session the onboarding shows whatever the finished flag says.
    if (!inputs.hasUsableBackendSession || !inputs.onboardingCompleted)
        return CompanionBody::onboarding;
    // Before the first refresh a stored status may be stale: the layout shows until it has run.
    if (inputs.permissionsRefreshed && inputs.microphone != PermissionStatus::Granted)
        return CompanionBody::permissionGate;
    return CompanionBody::signedIn;
}

QString name(CompanionBody body)
{
    switch (body) {
    case CompanionBody::onboarding:
        return u"onboarding"_s;
    case CompanionBody::permissionGate:
        return u"gate"_s;
    case CompanionBody::signedIn:
        return u"layout"_s;
    }
    return {};
}

int backgroundAccent(AppRoute route)
{
    enum { Mix, Blue, Violet };
    switch (route) {
    case AppRoute::insights:
        return Blue;
    case AppRoute::dictionary:
    case AppRoute::commands:
    case AppRoute::settings:
        return Violet;
    case AppRoute::home:
    case AppRoute::snippets:
    case AppRoute::apps:
        return Mix;
    }
    return Mix;
}
}
