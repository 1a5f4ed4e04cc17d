/*
 * Derives the display texts from the current status and configuration. Nothing is cached: each
 * label is built when asked for, the status kind choosing the sentence and the status text filling
 * in the version or reason. The idle text also takes the check interval, spelled out in a single
 * unit.
 */
#include "App/Update/AppUpdateService.h"
#include "App/Update/UpdateTexts.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// One spelled-out unit, the largest that fits: 21600 s reads "6 hours", 86400 s "1 day".
QString spelledInterval(double seconds)
{
    struct Unit {
        double seconds;
        const char *text;
    };
    // The order matters: the first unit that fits is used, so the largest must come first.
    static constexpr Unit units[] = {
        {86400, QT_TRANSLATE_N_NOOP("UpdateTexts", "%n days")},
        {3600, QT_TRANSLATE_N_NOOP("UpdateTexts", "%n hours")},
        {60, QT_TRANSLATE_N_NOOP("UpdateTexts", "%n minutes")},
    };
    for (const Unit &unit : units) {
        if (seconds < unit.seconds)
            continue;
        // Rounds to the nearest whole unit: 129600 s is 1.5 days and reads "2 days". The unit is
        // chosen before rounding, so 86399 s misses the day and reads "24 hours".
        const auto count = static_cast<int>(std::llround(seconds / unit.seconds));
        return UpdateTexts::tr(unit.text, nullptr, count);
    }
    // Reached below 60 s, zero and negative values included; cadenceLabel tests for this empty
    // result.
    return {};
}
}

QString AppUpdateService::cadenceLabel() const
{
    // An interval too short to spell, such as 45 s, is shown as the 6 hours below.
    const QString text = spelledInterval(m_configuration().resolvedCheckIntervalSeconds());
    return text.isEmpty() ? tr("6 hours") : text;
}

QString AppUpdateService::statusLabel() const
{
    // Each Kind has its case here and in detailLabel; a new one needs a text in both, or its label
    // comes out empty.
    switch (m_status.kind()) {
    case AppUpdateStatus::Kind::updateAvailable:
        return tr("Update %1").arg(m_status.text());
    case AppUpdateStatus::Kind::downloaded:
        return tr("Ready %1").arg(m_status.text());
    case AppUpdateStatus::Kind::notConfigured:
        return tr("From your package manager");
    case AppUpdateStatus::Kind::failed:
        return tr("Check failed");
    case AppUpdateStatus::Kind::idle:
        return tr("Ready");
    case AppUpdateStatus::Kind::checking:
        return tr("Checking...");
    case AppUpdateStatus::Kind::upToDate:
        return tr("Up to date");
    case AppUpdateStatus::Kind::disabledForDevBuild:
        return tr("Updates off (dev)");
    }
    return {};
}

QString AppUpdateService::detailLabel() const
{
    switch (m_status.kind()) {
    case AppUpdateStatus::Kind::updateAvailable:
        return tr("Version %1 is available.").arg(m_status.text());
    case AppUpdateStatus::Kind::downloaded:
        return tr("Version %1 is downloaded and ready to install.").arg(m_status.text());
    case AppUpdateStatus::Kind::notConfigured:
        // Its reason is stored in English; a reason with no translation is shown as it came.
        return UpdateTexts::tr(m_status.text().toUtf8().constData());
    case AppUpdateStatus::Kind::failed:
        // Shown exactly as stored, whether it came from the updater or was translated by
        // checkNow() when the check was refused.
        return m_status.text();
    case AppUpdateStatus::Kind::idle:
        return tr("The Nolvar updater checks for updates about every %1.").arg(cadenceLabel());
    case AppUpdateStatus::Kind::checking:
        return tr("Contacting the update server.");
    case AppUpdateStatus::Kind::upToDate:
        return tr("This build is the latest one the update server offers.");
    case AppUpdateStatus::Kind::disabledForDevBuild:
        return tr("Development builds never update themselves. Set nolvar.updates.allowInDevelopmentBuild to true "
                  "to check for updates in this build.");
    }
    return {};
}

QString AppUpdateService::feedHostLabel() const
{
    // A copy without an updater of its own checks no server, whatever address it was built with.
    if (m_status.kind() == AppUpdateStatus::Kind::notConfigured)
        return {};
    // The host alone is given, without path or query; an address that does not resolve to a host
    // yields an empty label.
    return m_configuration().resolvedFeedURL().host();
}

QString AppUpdateService::currentVersionLabel() const
{
    // The property is declared CONSTANT, so bindings read it once; the version must stay the same
    // for the whole run.
    const UpdaterConfiguration configuration = m_configuration();
    const auto shortVersion = configuration.resolvedShortVersion();
    const auto build = configuration.resolvedBuild();
    // Short version "2.1" with build "340" reads "2.1 (340)"; if one of them is absent, the other
    // stands alone.
    if (shortVersion && build)
        return *shortVersion + u" ("_s + *build + u')';
    if (shortVersion)
        return *shortVersion;
    if (build)
        return *build;
    return tr("Unknown");
}
