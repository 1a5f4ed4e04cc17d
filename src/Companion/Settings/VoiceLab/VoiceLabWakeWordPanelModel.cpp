/*
 * Presents a wake-word detector and a speaker verifier as display-ready text, colours and
 * counters. The constructor ties the signals of both to the single changed(), after which a view
 * reads all properties again from the live services, as nothing is cached here. Matches flow from
 * recentMatches() into flash() and chips(), with ages worked out against the injected clock. The
 * static helpers take what they need as arguments, the time included, so their results do not
 * depend on an instance.
 */
#include "Companion/Settings/VoiceLab/VoiceLabWakeWordPanelModel.h"

#include "Companion/Settings/SettingsServices.h"
#include "Core/Clock.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

using namespace Qt::StringLiterals;

VoiceLabWakeWordPanelModel::VoiceLabWakeWordPanelModel(QObject *parent)
    : VoiceLabWakeWordPanelModel(SettingsServices::wakeWordDetector(), SettingsServices::verifier(),
                                 DesignSystemServices::clock(), parent)
{
}

// Either service may be null, and the getters then give fallbacks. The clock is held by reference,
// so it must outlive the model.
VoiceLabWakeWordPanelModel::VoiceLabWakeWordPanelModel(WakeWordDetectorService *detector, SpeakerVerifierService *verifier,
                                                       Clock &clock, QObject *parent)
    : QObject(parent)
    , m_detector(detector)
    , m_verifier(verifier)
    , m_clock(clock)
{
    if (m_detector) {
        // A braced list in a range-for needs one common type, so the signals listed here must
        // share class and signature. One declared elsewhere, such as recentMatchesChanged below,
        // needs its own connect.
        for (const auto signal : {&WakeWordDetectorService::stateChanged, &WakeWordDetectorService::usingOnDeviceRecognitionChanged,
                                  &WakeWordDetectorService::bufferCountChanged, &WakeWordDetectorService::matchCountChanged,
                                  &WakeWordDetectorService::partialCountChanged, &WakeWordDetectorService::lastHeardChanged})
            connect(m_detector, signal, this, &VoiceLabWakeWordPanelModel::changed);
        // The recent matches belong to the concrete WakeWordDetector; for another kind of detector
        // the cast gives null and this connection is left out.
        if (auto *lane = qobject_cast<WakeWordDetector *>(m_detector.data()))
            connect(lane, &WakeWordDetector::recentMatchesChanged, this, &VoiceLabWakeWordPanelModel::changed);
    }
    if (m_verifier)
        connect(m_verifier, &SpeakerVerifierService::enrolledChanged, this, &VoiceLabWakeWordPanelModel::changed);
}

QString VoiceLabWakeWordPanelModel::formatAge(const QDateTime &date, const QDateTime &now)
{
    if (!date.isValid() || !now.isValid())
        return u"—"_s;
    // Whole seconds, and each unit below truncates again: 59 s gives "59s", 60 s "1m", 3599 s
    // "59m", and 90000 s, which is 25 hours, "1d".
    const qint64 age = date.msecsTo(now) / 1000;
    // The dates are compared and not the age, because division truncates toward zero: a date 500
    // ms ahead has age 0 and would otherwise read "0s".
    if (date > now)
        return u"—"_s;
    if (age < 60)
        return u"%1s"_s.arg(age);
    if (age < 3600)
        return u"%1m"_s.arg(age / 60);
    if (age < 86400)
        return u"%1h"_s.arg(age / 3600);
    return u"%1d"_s.arg(age / 86400);
}

QString VoiceLabWakeWordPanelModel::lastTrailingWord(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Trimming first guarantees that the last character is no blank, so the part after the blank
    // found is not empty: "hey there " gives "there". For blank text the loop does not run and the
    // empty string is returned.
    for (qsizetype i = trimmed.size() - 1; i >= 0; --i) {
        if (trimmed.at(i).isSpace())
            return trimmed.mid(i + 1);
    }
    return trimmed;
}

// Every request is decoded on this machine, a relaxed one too: there is no online mode to name.
QString VoiceLabWakeWordPanelModel::recognitionModeLabel(bool customizedModel)
{
    return customizedModel ? u"on-device · brand model"_s : u"on-device"_s;
}

QList<VoiceLabWakeWordPanelModel::Match> VoiceLabWakeWordPanelModel::recentMatches(const WakeWordDetectorService *detector)
{
    QList<Match> matches;
    if (const auto *lane = qobject_cast<const WakeWordDetector *>(detector)) {
        // The lane's order is kept as it is; flashes() and flash() take the first entry for the
        // newest, so they depend on it.
        for (const WakeWordDetector::RecentMatch &match : lane->recentMatches())
            matches.append({match.word, match.path, match.at});
    }
    return matches;
}

bool VoiceLabWakeWordPanelModel::flashes(const QList<Match> &matches, const QDateTime &now)
{
    // The bound is exclusive: a match 4999 ms old flashes, one 5000 ms old does not. A match from
    // the future has a negative age and passes as well; flash() then shows "—" for its age.
    return !matches.isEmpty() && matches.constFirst().at.isValid() && matches.constFirst().at.msecsTo(now) < flashMs;
}

QString VoiceLabWakeWordPanelModel::recognitionModeLabel() const
{
    const auto *lane = qobject_cast<const WakeWordDetector *>(m_detector.data());
    // Without a detector, or with one of another kind, the plain on-device label is used.
    return recognitionModeLabel(lane && lane->usingCustomizedLanguageModel());
}

QString VoiceLabWakeWordPanelModel::stateLabel() const
{
    using Kind = WakeWordDetectorService::State::Kind;
    // One local copy serves the whole switch, so the kind and the detail put into the text belong
    // to the same state.
    const WakeWordDetectorService::State state = m_detector ? m_detector->state() : WakeWordDetectorService::State{};
    switch (state.kind) {
    case Kind::idle:
        return tr("Paused");
    case Kind::warming:
        return tr("Preparing wake-word detection");
    case Kind::listening:
        return tr("Listening for your wake-word");
    case Kind::blocked:
        return tr("Blocked: %1").arg(state.detail);
    case Kind::error:
        return tr("Issue: %1").arg(state.detail);
    }
    // Reached just for a kind outside the enumerators above. There is no default case, which lets
    // compilers warn when a new kind is not handled.
    return {};
}

QString VoiceLabWakeWordPanelModel::stateColor() const
{
    using Kind = WakeWordDetectorService::State::Kind;
    switch (m_detector ? m_detector->state().kind : Kind::idle) {
    case Kind::idle:
        return u"fg3"_s;
    case Kind::warming:
        return u"fg2"_s;
    case Kind::listening:
        return u"success"_s;
    // Blocked and error share a colour; stateLabel() is what tells them apart.
    case Kind::blocked:
    case Kind::error:
        return u"pink"_s;
    }
    return u"fg3"_s;
}

bool VoiceLabWakeWordPanelModel::showsProfileWarning() const
{
    // A missing verifier counts as no profile, so the warning shows then too.
    return !m_verifier || !m_verifier->isEnrolled();
}

QVariantMap VoiceLabWakeWordPanelModel::flash() const
{
    const QList<Match> matches = recentMatches(m_detector);
    // The same instant decides whether the match flashes and how old it reads: at 4999 ms it still
    // flashes, with the age "4s".
    const QDateTime now = m_clock.now();
    if (!flashes(matches, now))
        return {};
    const Match &newest = matches.constFirst();
    return {{u"word"_s, newest.word}, {u"path"_s, newest.path.toUpper()}, {u"age"_s, formatAge(newest.at, now)}};
}

QVariantList VoiceLabWakeWordPanelModel::chips() const
{
    QVariantList chips;
    // Read once before the loop, so that the ages of all chips are measured from the same moment.
    const QDateTime now = m_clock.now();
    for (const Match &match : recentMatches(m_detector))
        chips.append(QVariantMap{{u"word"_s, match.word}, {u"age"_s, formatAge(match.at, now)}});
    return chips;
}

bool VoiceLabWakeWordPanelModel::showsHearing() const
{
    return m_detector && !m_detector->lastHeard().isEmpty();
}

QString VoiceLabWakeWordPanelModel::hearingWord() const
{
    return m_detector ? lastTrailingWord(m_detector->lastHeard()) : QString();
}

qint64 VoiceLabWakeWordPanelModel::matchCount() const
{
    return m_detector ? m_detector->matchCount() : 0;
}

qint64 VoiceLabWakeWordPanelModel::partialCount() const
{
    return m_detector ? m_detector->partialCount() : 0;
}

qint64 VoiceLabWakeWordPanelModel::bufferCount() const
{
    return m_detector ? m_detector->bufferCount() : 0;
}
