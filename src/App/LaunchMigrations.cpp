/*
 * Repairs stored settings in four separate steps, each of which reads the store, returns early
 * when nothing needs fixing, and otherwise writes the new value and logs what it did. The steps
 * share nothing but the store. Two of them work on the listening mode, so the mode written by the
 * hands-free migration is what the onboarding reset sees if it runs afterwards.
 */
#include "App/LaunchMigrations.h"

#include "App/LaunchSettings.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Voice/Listening/SpeakerVerifierService.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// A stored value reads as a number when it is one, or when the settings file kept it as text.
std::optional<double> storedNumber(const QVariant &stored)
{
    if (!stored.isValid())
        return std::nullopt;
    const auto type = stored.typeId();
    // QVariant would turn a bool into 0 or 1, which would then pass for a real threshold.
    if (type == QMetaType::Bool)
        return std::nullopt;
    bool ok = false;
    // Text is trimmed before parsing, so " 0.45 " reads as 0.45.
    const double value = type == QMetaType::QString ? stored.toString().trimmed().toDouble(&ok) : stored.toDouble(&ok);
    if (!ok && type == QMetaType::QString) {
        // Text forms of the values that are not finite.
        const QString text = stored.toString().trimmed().toLower();
        if (text == u"nan"_s)
            return std::nan("");
        if (text == u"inf"_s || text == u"+inf"_s)
            return INFINITY;
        if (text == u"-inf"_s)
            return -INFINITY;
    }
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Whole percent by dropping the fraction; a value that is not finite has no such form.
QString wholePercent(double value)
{
    // Must come before the cast below: converting NaN or an infinity to an integer is undefined.
    if (!std::isfinite(value))
        return u"?"_s;
    // 0.457 becomes 45.7 and then "45".
    return QString::number(static_cast<qint64>(std::trunc(value * 100.0)));
}
}

namespace LaunchMigrations
{
// At most one of three changes happens per launch. If build "41" crashes with the lane on, the
// lane goes off and "41" is recorded; later launches of "41" leave it off, and the first launch of
// "42" turns it on again and clears the record.
void quarantineAcousticLaneAfterCrash(SettingsStore &settings, EventLog &log, bool crashedLastRun, const QString &build)
{
    const bool enabled = settings.get(LaunchSettings::acousticLaneEnabled);
    const QString quarantined = settings.get(LaunchSettings::acousticLaneQuarantinedBuild);
    const bool hasQuarantine = settings.isSet(LaunchSettings::acousticLaneQuarantinedBuild);
    // A crash while the lane was off is not blamed on it, and the checks below still run.
    if (crashedLastRun && enabled) {
        settings.set(LaunchSettings::acousticLaneEnabled, false);
        settings.set(LaunchSettings::acousticLaneQuarantinedBuild, build);
        log.log(EventKind::error, u"Previous run crashed — acoustic wake lane quarantined on this machine"_s, {},
                {{u"step"_s, u"acoustic_v2_quarantined_after_crash"_s}, {u"build"_s, build}});
        return;
    }
    // Covers a lane that is off with no build recorded. The flag makes this a single pass: once it
    // is set, a lane found off without a record stays off.
    if (!enabled && !hasQuarantine && !settings.get(LaunchSettings::acousticLaneLegacyQuarantineMigrated)) {
        settings.set(LaunchSettings::acousticLaneEnabled, true);
        settings.set(LaunchSettings::acousticLaneLegacyQuarantineMigrated, true);
        log.log(EventKind::update, u"Acoustic wake lane re-enabled — legacy quarantine migrated"_s, {},
                {{u"step"_s, u"acoustic_v2_legacy_quarantine_migrated"_s}});
        return;
    }
    if (hasQuarantine && quarantined != build) {
        settings.set(LaunchSettings::acousticLaneEnabled, true);
        // Reset rather than blanked, because the checks above depend on whether the setting is set
        // at all.
        settings.reset(LaunchSettings::acousticLaneQuarantinedBuild);
        log.log(EventKind::update, u"Acoustic wake lane re-enabled — quarantine lifted by update"_s, {},
                {{u"step"_s, u"acoustic_v2_quarantine_lifted_by_update"_s},
                 {u"quarantined_build"_s, quarantined},
                 {u"build"_s, build}});
    }
}

void clampSpeakerThreshold(SettingsStore &settings, EventLog &log)
{
    const auto stored = storedNumber(settings.get(LaunchSettings::speakerThreshold));
    if (!stored)
        return;
    const double was = *stored;
    const double clamped = SpeakerVerifierService::sanitizedThreshold(was);
    // An in-range value is left as stored, even if it was kept as text. NaN is unequal to
    // everything, itself included, so it does not return here and gets replaced.
    if (clamped == was)
        return;
    // The payload keeps numbers only; a value that is not finite is recorded as text.
    const QVariant wasValue = std::isfinite(was) ? QVariant(was) : QVariant(QString::number(was));
    log.log(EventKind::gateDrop,
            u"Threshold migration: was %1%, clamped to %2%"_s.arg(wholePercent(was), wholePercent(clamped)), {},
            {{u"was"_s, wasValue}, {u"clamped_to"_s, clamped}});
    settings.set(LaunchSettings::speakerThreshold, QVariant(clamped));
}

void migrateLegacyHandsFree(SettingsStore &settings, EventLog &log)
{
    // A listening mode that is already set wins over the old switch, and without the old switch
    // there is nothing to carry over.
    if (settings.isSet(GlobalListenMode::setting) || !settings.isSet(LaunchSettings::legacyHandsFreeEnabled))
        return;
    // Only a switch that was turned off needs carrying over; one that was on leaves the mode
    // unset.
    if (settings.get(LaunchSettings::legacyHandsFreeEnabled))
        return;
    GlobalListenMode::setCurrent(settings, AlwaysListenMode::Keyboard);
    log.log(EventKind::gateDrop, u"Migrated legacy handsFreeMasterEnabled=false → mode=.keyboard"_s, {}, {});
}

void resetUnfinishedOnboardingMode(SettingsStore &settings, EventLog &log)
{
    if (settings.get(LaunchSettings::onboardingCompleted))
        return;
    const AlwaysListenMode mode = GlobalListenMode::current(settings);
    // Only modes that need ambient capture are reset; any other mode chosen during unfinished
    // onboarding is kept.
    if (!requiresAmbientCapture(mode))
        return;
    GlobalListenMode::setCurrent(settings, AlwaysListenMode::Keyboard);
    // `mode` was read before the write, so the log shows the old mode.
    log.log(EventKind::gateDrop, u"Launch reset unfinished-onboarding mode: %1 → keyboard"_s.arg(rawValue(mode)), {},
            {{u"step"_s, u"unfinished_onboarding_mode_reset"_s}, {u"old_mode"_s, rawValue(mode)}});
}
}
