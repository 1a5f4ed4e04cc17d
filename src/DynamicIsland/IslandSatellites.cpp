/*
 * Chooses the round buttons on either side of the island for its current state. build() switches
 * on the state and fills a left and a right list, taking what varies from the facts passed in and
 * the click handlers from m_taps. Small helpers add the optional ones, such as a restart or a fix,
 * and return an empty list when there is nothing to offer, so their results can be joined without
 * checks. signature() then boils a list down to strings, which stand in for the equality that
 * satellites lack.
 */
#include "DynamicIsland/IslandSatellites.h"

#include "DesignSystem/Theme.h"
#include "DynamicIsland/IslandAppBadge.h"
#include "DynamicIsland/IslandAppNames.h"
#include "DynamicIsland/IslandText.h"
#include "DynamicIsland/LanguageDisplayName.h"

using namespace Qt::StringLiterals;

namespace
{
using Kind = Satellite::Kind;

// Opacity runs from 0 to 1. Here 0.85 is used for a usable button, 0.55 for cancel, stop and
// dismiss, and 0.25 for a step that cannot be taken.
QColor white(double opacity)
{
    QColor colour(Qt::white);
    colour.setAlphaF(float(opacity));
    return colour;
}

const QColor &pasteAmber()
{
    static const QColor colour = QColor::fromRgbF(0.95f, 0.70f, 0.30f);
    return colour;
}

// Without onTap the function stays empty, which makes the satellite an ornament and its signature
// end in "static".
Satellite satellite(const QString &id, Kind kind, const std::optional<QString> &caption,
                    const std::optional<QString> &tooltip, std::function<void()> onTap = {})
{
    return {id, std::move(kind), caption, tooltip, std::move(onTap)};
}

// How a fix looks and reads; what it does stays in the FixAction itself.
struct FixDescriptor {
    QString glyph;
    QColor tint;
    QString caption;
    QString tooltip;
};

// Gives each kind of fix its glyph, tint and texts. There is no default case, so a compiler that
// checks switches over enums can point out a new kind; until it gets a case it would fall through
// to the empty descriptor at the end.
FixDescriptor descriptor(const FixAction &fix)
{
    switch (fix.kind()) {
    case FixAction::Kind::OpenSystemSettings:
        return {
            u"gearshape.fill"_s, Theme::purple(), islandText(QT_TRANSLATE_NOOP("IslandStore", "fix")),
            islandText(QT_TRANSLATE_NOOP("IslandStore", "Grant the required permission or open the system settings"))};
    case FixAction::Kind::RestartService:
        return {u"arrow.clockwise.circle.fill"_s, Theme::purple(),
                islandText(QT_TRANSLATE_NOOP("IslandStore", "reload")),
                islandText(QT_TRANSLATE_NOOP("IslandStore", "Restart the failed service"))};
    case FixAction::Kind::ToggleListenMode:
        return {u"arrow.left.arrow.right"_s, white(0.85), islandText(QT_TRANSLATE_NOOP("IslandStore", "switch")),
                islandText(QT_TRANSLATE_NOOP("IslandStore", "Switch listen mode"))};
    case FixAction::Kind::OpenVoiceEnrollment:
        return {
            u"mic.badge.plus"_s, Theme::purple(), islandText(QT_TRANSLATE_NOOP("IslandStore", "enroll")),
            islandText(QT_TRANSLATE_NOOP("IslandStore", "Enroll your voice so always-on dictation can identify you"))};
    case FixAction::Kind::OpenCalibrationWizard:
        return {u"waveform.circle"_s, Theme::purple(), islandText(QT_TRANSLATE_NOOP("IslandStore", "tune")),
                islandText(QT_TRANSLATE_NOOP("IslandStore", "Run the environment calibration wizard"))};
    case FixAction::Kind::RestartListening:
        return {u"arrow.clockwise.circle.fill"_s, Theme::purple(),
                islandText(QT_TRANSLATE_NOOP("IslandStore", "restart")),
                islandText(QT_TRANSLATE_NOOP("IslandStore", "Restart listening"))};
    }
    return {};
}
}

IslandSatellites::IslandSatellites(Taps taps, IslandAppNames &names)
    : m_taps(std::move(taps))
    , m_names(names)
{
}

// The first list of the result is the left side, the second the right. Everything is built anew on
// each call and nothing is kept from the state or the facts, so a change in either shows only
// after another call.
IslandSatellites::Sides IslandSatellites::build(const IslandState &state, const Facts &facts)
{
    switch (state.kind()) {
    case IslandState::Kind::alwaysOnArmed:
        // While armed and healthy both lists are empty and the island stands alone.
        return {classifierRestart(facts), readinessFix(facts)};
    case IslandState::Kind::paused:
    case IslandState::Kind::idle:
    case IslandState::Kind::warming: {
        // The three resting states share their buttons; only paused also shows the app, placed
        // first, ahead of the classifier button.
        QList<Satellite> left = classifierRestart(facts);
        if (state.is(IslandState::Kind::paused))
            left.prepend(appIcon(false, facts));
        // The dropped recording comes before the fix: it is on offer for a short time, while a fix
        // stays until readiness changes.
        return {left, recoverableDrop(facts) + readinessFix(facts)};
    }
    case IslandState::Kind::listening:
        // Left tells what is going on, right what can be done: the app and the recording mark have
        // no tap, while cancel discards the dictation and send finishes it.
        return {{appIcon(false, facts),
                 satellite(u"listening.rec"_s, Kind::icon(u"●"_s, Theme::purple(), true, true),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "rec")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Recording — speak now")))},
                {satellite(u"listening.cancel"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "cancel")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Cancel and discard this dictation")),
                           m_taps.cancelDictation),
                 satellite(u"listening.send"_s, Kind::icon(u"✓"_s, Theme::purple(), false, true),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "send")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Stop recording and polish what was said")),
                           m_taps.commitDictation)}};
    case IslandState::Kind::thinking:
        // Once the text is in the field (or gone) an abort would undo nothing: no stop is offered.
        if (facts.pipelineTextGone)
            return {{appIcon(false, facts)}, {}};
        // While the text is still being worked on, stop is the one button with a tap.
        return {
            {appIcon(false, facts)},
            {satellite(u"thinking.stop"_s, Kind::icon(u"■"_s, white(0.55), false, false),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "stop")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Abort the polish — keeps you in the same context")),
                       m_taps.abortProcessing)}};
    case IslandState::Kind::answer: {
        // An undo or redo that leads nowhere stays in its place, so the row does not shift. It is
        // dimmed from 0.85 to 0.25 and gets an empty tap: on the first polish state back is faint
        // and ignores clicks.
        const bool back = facts.canGoBack;
        const bool forward = facts.canGoForward;
        // The handler for answer actions takes the action as its argument, so the button wraps it
        // in a closure that holds copies of both. Those copies let the tap work after this call
        // has returned.
        const AnswerAction adjust{u"adjust"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "Adjust")), false};
        return {
            {answerLanguage(facts),
             satellite(u"answer.adjust"_s, Kind::symbol(u"wand.and.stars"_s, Theme::purple(), true, true),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "adjust")),
                       islandText(QT_TRANSLATE_NOOP(
                           "IslandStore", "Polish again at another intensity or tone, in the app you dictated into")),
                       [tap = m_taps.answerAction, adjust] { tap(adjust); }),
             satellite(u"answer.back"_s,
                       Kind::symbol(u"arrow.uturn.backward"_s, white(back ? 0.85 : 0.25), false, false),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "undo")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Undo — step back to the previous polish state")),
                       back ? m_taps.stepBack : std::function<void()>())},
            {satellite(u"answer.forward"_s,
                       Kind::symbol(u"arrow.uturn.forward"_s, white(forward ? 0.85 : 0.25), false, false),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "redo")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Redo — step forward to the next polish state")),
                       forward ? m_taps.stepForward : std::function<void()>()),
             satellite(u"answer.dismiss"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "dismiss")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Dismiss this answer")), m_taps.dismissResult),
             satellite(u"answer.again"_s, Kind::icon(u"↻"_s, Theme::purple(), false, false),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "again")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Discard and start a new dictation")),
                       m_taps.retryDictation)}};
    }
    case IslandState::Kind::pasteFailed:
        // The message is ready but reached no field, so the choices are to copy it, to try the
        // paste again or to let it go. The retry is the highlighted one, in amber, active and
        // glowing.
        return {
            {satellite(u"pasteFailed.copy"_s, Kind::symbol(u"doc.on.clipboard"_s, white(0.85), false, false),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "copy")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Copy the polished message to the clipboard")),
                       m_taps.pasteFailedCopy)},
            {satellite(u"pasteFailed.paste"_s, Kind::symbol(u"arrow.down.doc"_s, pasteAmber(), true, true),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "paste")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Try pasting again into the current focused field")),
                       m_taps.pasteFailedRetry),
             satellite(
                 u"pasteFailed.dismiss"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                 islandText(QT_TRANSLATE_NOOP("IslandStore", "dismiss")),
                 islandText(QT_TRANSLATE_NOOP(
                     "IslandStore", "Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere")),
                 m_taps.dismissResult)}};
    case IslandState::Kind::editingPolish: {
        // Both steps use the same two handlers and the same ids; only glyphs and texts differ.
        // This matches IslandPolishEditor, whose retreat() and advance() look at the step
        // themselves: on tone they go back or apply, on intensity they cancel or move on.
        const std::function<void()> &retreat = m_taps.retreatPolishEditing;
        const std::function<void()> &advance = m_taps.advancePolishEditing;
        if (state.draft().step == PolishEditStep::tone)
            return {{satellite(u"editingPolish.back"_s, Kind::icon(u"←"_s, white(0.55), false, false),
                               islandText(QT_TRANSLATE_NOOP("IslandStore", "back")),
                               islandText(QT_TRANSLATE_NOOP("IslandStore", "Back to intensity")), retreat)},
                    {satellite(u"editingPolish.forward"_s, Kind::icon(u"✓"_s, Theme::pink(), true, true),
                               islandText(QT_TRANSLATE_NOOP("IslandStore", "apply")),
                               islandText(QT_TRANSLATE_NOOP(
                                   "IslandStore", "Apply the changes and polish again in the app you dictated into")),
                               advance)}};
        return {{satellite(u"editingPolish.back"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "cancel")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Cancel and return to the answer")), retreat)},
                {satellite(u"editingPolish.forward"_s, Kind::icon(u"→"_s, Theme::purple(), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "next")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Next: pick a tone")), advance)}};
    }
    case IslandState::Kind::error:
        // The right list is spelled out as a QList because a bare braced list cannot stand on the
        // left of a plus. The fix is appended last, so a failed service that can be restarted
        // shows dismiss, restart and then the fix.
        return {
            {appIcon(false, facts),
             satellite(u"error.alert"_s, Kind::icon(u"!"_s, Theme::purple(), true, true), std::nullopt,
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Something went wrong — see the message above")))},
            QList<Satellite>{
                satellite(u"error.dismiss"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                          islandText(QT_TRANSLATE_NOOP("IslandStore", "dismiss")),
                          islandText(QT_TRANSLATE_NOOP("IslandStore", "Dismiss this error")), m_taps.dismissResult),
                satellite(u"error.restartMic"_s, Kind::icon(u"↻"_s, Theme::purple(), true, true),
                          islandText(QT_TRANSLATE_NOOP("IslandStore", "restart")),
                          islandText(QT_TRANSLATE_NOOP("IslandStore", "Restart the microphone")), m_taps.restartMic)}
                + readinessFix(facts)};
    case IslandState::Kind::notRecognized:
        // Nothing was understood, so there is no text to act on; the app badge alone remains.
        return {{appIcon(false, facts)}, {}};
    case IslandState::Kind::micAdvisory:
        // Both lists stay empty: this state has no satellites at all.
        return {};
    case IslandState::Kind::hovered:
        // The only state that asks for the app's name as a caption. The other three carry no
        // caption, just a tooltip, and of them only the paste button has a tap; the swap button is
        // an ornament that tells why it does nothing.
        return {{appIcon(true, facts),
                 satellite(u"hovered.context"_s, Kind::icon(u"✦"_s, Theme::purple(), true, true), std::nullopt,
                           islandText(QT_TRANSLATE_NOOP(
                               "IslandStore", "Polish follows the settings and writing samples of the app in front")))},
                {satellite(u"hovered.paste-last"_s, Kind::symbol(u"doc.on.clipboard"_s, white(0.85), false, false),
                           std::nullopt,
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Paste the last Nolvar dictation again")),
                           m_taps.pasteLast),
                 satellite(u"hovered.swap"_s, Kind::icon(u"⇄"_s, white(0.85), false, false), std::nullopt,
                           islandText(QT_TRANSLATE_NOOP("IslandStore",
                                                        "Translating into another language is not available yet")))}};
    }
    return {};
}

Satellite IslandSatellites::answerLanguage(const Facts &facts) const
{
    const std::optional<QString> &language = facts.languageOverride;
    // An override that is present but empty counts as not pinned, the same as none.
    const bool pinned = language && !language->isEmpty();
    QString tooltip = islandText(QT_TRANSLATE_NOOP("IslandStore", "Switch language for the next re-polish"));
    if (pinned) {
        // A pinned language shows in three ways: this tooltip with its name, the purple tint and
        // the glow. Unpinned, the globe is white without glow and the tooltip is the general one.
        // The tap is the same in both cases.
        tooltip = islandText(QT_TRANSLATE_NOOP("IslandStore", "Language pinned: %1 — tap to change"))
                      .arg(languageDisplayName(*language, QLocale::system()));
    }
    return satellite(u"answer.languagePicker"_s,
                     Kind::symbol(u"globe"_s, pinned ? Theme::purple() : white(0.85), false, pinned),
                     islandText(QT_TRANSLATE_NOOP("IslandStore", "lang")), tooltip, m_taps.answerLanguagePicker);
}

// Gives no button while the classifier works, one without a tap while it restarts, and one that
// restarts it otherwise.
QList<Satellite> IslandSatellites::classifierRestart(const Facts &facts) const
{
    if (!facts.classifierDegraded)
        return {};
    // The id is the same as that of the restart button, so one button changes its look. It has no
    // tap, so a second restart cannot be asked for from here while the first is under way.
    if (facts.classifierRestartInFlight)
        return {satellite(u"speechGate.restart"_s, Kind::icon(u"…"_s, Theme::purple(), true, true),
                          islandText(QT_TRANSLATE_NOOP("IslandStore", "wait…")),
                          islandText(QT_TRANSLATE_NOOP("IslandStore", "Restarting the speech classifier…")))};
    return {satellite(u"speechGate.restart"_s, Kind::icon(u"!"_s, Theme::purple(), true, true),
                      islandText(QT_TRANSLATE_NOOP("IslandStore", "offline")),
                      islandText(QT_TRANSLATE_NOOP("IslandStore", "Voice detection is offline — tap to restart")),
                      m_taps.restartClassifier)};
}

QList<Satellite> IslandSatellites::recoverableDrop(const Facts &facts) const
{
    if (!facts.recoverableDropURL)
        return {};
    // Copied out because the tap can come long after the facts are gone, and it must send the
    // recording shown then, not whichever is newest by that time.
    const QString path = *facts.recoverableDropURL;
    const QString host = facts.recoverableDropHost;
    // Path and host are part of the id so that the signature changes with the recording. With a
    // fixed id two drops in a row would look alike, and a list compared by signature could keep
    // the tap for the older one.
    return {satellite(u"recover.drop."_s + path + u"."_s + host, Kind::icon(u"↑"_s, Theme::purple(), true, true),
                      islandText(QT_TRANSLATE_NOOP("IslandStore", "resend")),
                      islandText(QT_TRANSLATE_NOOP(
                          "IslandStore", "Speaker gate dropped your last utterance — click to force-send it through")),
                      [tap = m_taps.recoverDrop, path, host] { tap(path, host); })};
}

// Shows the one fix in force, if there is one. The descriptor supplies the look, while the tap
// passes on a copy of the whole action, including details such as the service to restart.
QList<Satellite> IslandSatellites::readinessFix(const Facts &facts) const
{
    if (!facts.readinessFix)
        return {};
    const FixDescriptor fix = descriptor(*facts.readinessFix);
    const FixAction action = *facts.readinessFix;
    return {satellite(u"readiness.fix"_s, Kind::symbol(fix.glyph, fix.tint, true, true), fix.caption, fix.tooltip,
                      [tap = m_taps.readinessFix, action] { tap(action); })};
}

// The app that dictation is aimed at, as a badge without a tap. The tooltip has the full name in
// every case; the caption is set only when showName is true.
Satellite IslandSatellites::appIcon(bool showName, const Facts &facts)
{
    const std::optional<QString> &frontmost = m_names.frontmostID();
    // With no app known, or the program's own window in front, the product badge stands in, and
    // without a caption even when showName is set.
    if (!frontmost || frontmost->isEmpty() || facts.ownWindowInFront)
        // The badge's letter alone says nothing to a screen reader, which reads the tooltip as
        // its name; the product's name is the same in every language.
        return satellite(u"app.nolvar"_s, Kind::app(u"N"_s, {Theme::pink(), Theme::purple(), Theme::cyan()}),
                         std::nullopt, u"Nolvar"_s);
    const QString bundleID = *frontmost;
    const QString name = m_names.displayName(bundleID);
    std::optional<QString> caption;
    // Keeps the caption to 14 UTF-16 units: a name of 14 stays whole, one of 15 becomes its first
    // 13 and an ellipsis.
    if (showName)
        caption = name.size() > 14 ? name.left(13) + u"…"_s : name;
    const IslandAppBadge badge = IslandAppBadge::forBundleID(bundleID);
    return satellite(u"app."_s + bundleID, Kind::app(badge.letter, badge.gradient), caption,
                     islandText(QT_TRANSLATE_NOOP("IslandStore", "Active app: %1")).arg(name));
}

// One string per satellite, in list order, so a button that moves, comes or goes changes the
// result. Tint and gradient are left out: a change in colour alone reads as the same list.
QStringList IslandSatellites::signature(const QList<Satellite> &satellites)
{
    const auto flag = [](bool value) { return value ? u"true"_s : u"false"_s; };
    QStringList signature;
    for (const Satellite &item : satellites) {
        QString kind;
        switch (item.kind.type) {
        case Kind::Type::app:
            // The flags are skipped for an app, since Kind::app() sets both to false.
            kind = u"app:"_s + item.kind.text;
            break;
        case Kind::Type::icon:
            kind = u"icon:"_s + item.kind.text + u":"_s + flag(item.kind.active) + u":"_s + flag(item.kind.glow);
            break;
        case Kind::Type::symbol:
            kind = u"symbol:"_s + item.kind.text + u":"_s + flag(item.kind.active) + u":"_s + flag(item.kind.glow);
            break;
        }
        // Id, kind, caption, tooltip and tap, joined by bars; a missing caption reads like an
        // empty one. A redo with nowhere to go starts
        // "answer.forward|symbol:arrow.uturn.forward:false:false|" and ends in "|static".
        // Functions cannot be compared, so only whether there is a tap is recorded, and what else
        // a tap depends on has to show in the id or the texts.
        signature.append(QStringList{item.id, kind, item.caption.value_or(QString()), item.tooltip.value_or(QString()),
                                     item.onTap ? u"action"_s : u"static"_s}
                             .join(u'|'));
    }
    return signature;
}
