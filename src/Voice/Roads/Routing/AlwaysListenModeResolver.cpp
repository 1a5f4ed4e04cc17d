#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Health/GlobalListenMode.h"

using namespace Qt::StringLiterals;

AlwaysListenModeResolver::AlwaysListenModeResolver(const SettingsStore &settings, const PerAppSettingsService &perApp,
                                                   QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_perApp(perApp)
{
}

AlwaysListenMode AlwaysListenModeResolver::resolve(const QString &hostApplicationID) const
{
    if (const auto context = onboardingContext(hostApplicationID))
        return context->mode;
    const AlwaysListenMode global = GlobalListenMode::current(m_settings);
    if (hostApplicationID.isEmpty())
        return global;
    const auto stored = m_perApp.alwaysListenModeOverride(hostApplicationID);
    if (!stored)
        return global;
    return alwaysListenModeFromStored(*stored).value_or(global);
}

std::optional<QString> AlwaysListenModeResolver::perAppOverride(const QString &hostApplicationID) const
{
    if (hostApplicationID.isEmpty())
        return std::nullopt;
    return m_perApp.alwaysListenModeOverride(hostApplicationID);
}

std::optional<AlwaysListenModeResolver::OnboardingContext>
AlwaysListenModeResolver::onboardingContext(const QString &hostApplicationID) const
{
    if (hostApplicationID.isEmpty() || !m_context || m_context->hostApplicationID != hostApplicationID)
        return std::nullopt;
    return m_context;
}

bool AlwaysListenModeResolver::setOnboardingContext(const OnboardingContext &context)
{
    if (context.hostApplicationID.isEmpty() || m_context == context)
        return false;
    m_context = context;
    Q_EMIT onboardingContextDidChange();
    return true;
}

bool AlwaysListenModeResolver::clearOnboardingContext(const QUuid &owner)
{
    if (!m_context || m_context->owner != owner)
        return false;
    m_context.reset();
    Q_EMIT onboardingContextDidChange();
    return true;
}

bool AlwaysListenModeResolver::requestOnboardingModeSelection(const QString &optionID, const QString &hostApplicationID)
{
    const auto context = onboardingContext(hostApplicationID);
    if (!context)
        return false;
    OnboardingModeSelection selection{context->owner, std::nullopt};
    if (optionID != u"global"_s) {
        selection.mode = alwaysListenModeFromStored(optionID);
        // An option that names no mode still belongs to onboarding; it is just dropped.
        if (!selection.mode)
            return true;
    }
    Q_EMIT onboardingModeSelectionRequested(selection);
    return true;
}
