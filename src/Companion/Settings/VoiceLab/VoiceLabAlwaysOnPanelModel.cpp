/*
 * Turns the coordinator's flags, counters and last drop reason into panel text and colour names.
 * Nothing is cached: each getter takes a fresh reading, and the coordinator's signals are all
 * joined into one that makes the whole panel read again. The static functions do the mapping from
 * plain values, so they work without a coordinator; the getters then feed them defaults, which
 * read as off with no last skip.
 */
#include "Companion/Settings/VoiceLab/VoiceLabAlwaysOnPanelModel.h"

#include "Companion/Settings/SettingsServices.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

VoiceLabAlwaysOnPanelModel::VoiceLabAlwaysOnPanelModel(QObject *parent)
    : VoiceLabAlwaysOnPanelModel(SettingsServices::continuous(), parent)
{
}

VoiceLabAlwaysOnPanelModel::VoiceLabAlwaysOnPanelModel(ContinuousDictationCoordinator *coordinator, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
{
    if (!m_coordinator)
        return;
    // The braced list compiles only while these signals share one parameter list, because their
    // pointers must have a single type; a signal with other arguments needs its own connect.
    for (const auto signal : {&ContinuousDictationCoordinator::masterEnabledChanged, &ContinuousDictationCoordinator::engagedChanged,
                              &ContinuousDictationCoordinator::warmingChanged, &ContinuousDictationCoordinator::capturingChanged,
                              &ContinuousDictationCoordinator::pausedForSelfWindowChanged,
                              &ContinuousDictationCoordinator::statusChanged})
        connect(m_coordinator, signal, this, &VoiceLabAlwaysOnPanelModel::changed);
}

QString VoiceLabAlwaysOnPanelModel::stateLabel(const Flags &flags)
{
    // Several flags may be set at once and the first match wins: capturing and engaged together
    // read as capturing.
    if (flags.capturing)
        return tr("Capturing right now");
    if (flags.engaged)
        return tr("Engaged, waiting for voice");
    if (flags.warming)
        return tr("Warming up…");
    if (flags.pausedForSelfWindow)
        return tr("Paused — Nolvar window is focused");
    // Reached with the master switch on but no other flag set, so this pause is one without a
    // named cause.
    if (flags.masterEnabled)
        return tr("Paused");
    return tr("Off");
}

QString VoiceLabAlwaysOnPanelModel::stateColor(const Flags &flags)
{
    if (flags.capturing)
        return u"pink"_s;
    if (flags.engaged)
        return u"success"_s;
    if (flags.warming)
        return u"amber"_s;
    // Both pauses and the off state share this colour; only the label tells them apart.
    return u"fg3"_s;
}

int VoiceLabAlwaysOnPanelModel::totalSkipped(const ContinuousDictationCounters &counters)
{
    // A new drop counter must be added to this sum too, or its skips go missing from the panel.
    return counters.droppedTooShort + counters.droppedLocalSilent + counters.droppedNotEnrolled + counters.droppedNotOwner
           + counters.droppedTranscribeFail + counters.droppedEmpty + counters.droppedNotDirected;
}

QString VoiceLabAlwaysOnPanelModel::simpleDropReason(const QString &reason)
{
    const QString lower = reason.toLower();
    const auto containsAny = [&lower](std::initializer_list<QStringView> needles) {
        // Matches anywhere in the lower-cased reason, so a longer one such as "droppedNotOwner" is
        // still found through "notowner".
        return std::any_of(needles.begin(), needles.end(), [&lower](QStringView needle) { return lower.contains(needle); });
    };
    if (containsAny({u"not_owner", u"notowner"}))
        return tr("wasn’t your voice");
    if (containsAny({u"local_silent", u"localsilent", u"silent"}))
        return tr("no speech heard");
    if (containsAny({u"too_short", u"tooshort"}))
        return tr("too short");
    if (containsAny({u"not_directed", u"notdirected"}))
        return tr("not for Nolvar");
    if (containsAny({u"empty"}))
        return tr("empty transcript");
    // The reason as it came is returned, not the lower-cased copy used for matching.
    return reason;
}

QString VoiceLabAlwaysOnPanelModel::lastSkip() const
{
    const QString reason = m_coordinator ? m_coordinator->lastDropReason() : QString();
    return reason.isEmpty() ? QString() : tr("Last skip: %1").arg(simpleDropReason(reason));
}

VoiceLabAlwaysOnPanelModel::Flags VoiceLabAlwaysOnPanelModel::flags() const
{
    if (!m_coordinator)
        return {};
    // Filled by position, so the order must follow the fields of Flags; as all are bool, a swapped
    // pair would compile and show the wrong state.
    return {m_coordinator->isCapturing(), m_coordinator->isEngaged(), m_coordinator->isWarming(),
            m_coordinator->masterEnabled(), m_coordinator->isPausedForSelfWindow()};
}

ContinuousDictationCounters VoiceLabAlwaysOnPanelModel::counters() const
{
    return m_coordinator ? m_coordinator->counters() : ContinuousDictationCounters{};
}
