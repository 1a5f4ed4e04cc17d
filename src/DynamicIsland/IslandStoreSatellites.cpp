// The island store's satellites: which round buttons stand beside the pill in each state, the
// application badge, the health offers and the signature that decides whether a side changed.
#include "DynamicIsland/IslandStore.h"

#include "AppState/AppState.h"
#include "DesignSystem/Theme.h"
#include "DynamicIsland/IslandAppBadge.h"
#include "DynamicIsland/IslandText.h"
#include "DynamicIsland/LanguageDisplayName.h"
#include "Localization/LocalizationController.h"

#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
using Kind = Satellite::Kind;

QColor white(double opacity)
{
    QColor colour(Qt::white);
    colour.setAlphaF(float(opacity));
    return colour;
}

// Built at the first call and kept for the life of the program, so the reference handed out stays
// valid.
const QColor &pasteAmber()
{
    static const QColor colour = QColor::fromRgbF(0.95f, 0.70f, 0.30f);
    return colour;
}

// Leaving out `onTap` makes a satellite that only shows something; `satelliteSignature` records
// that difference as "static" against "action".
Satellite satellite(const QString &id, Kind kind, const std::optional<QString> &caption,
                    const std::optional<QString> &tooltip, std::function<void()> onTap = {})
{
    return {id, std::move(kind), caption, tooltip, std::move(onTap)};
}

// How a fix looks as a satellite. The tap is not part of it: `readinessFixSatellites` adds that,
// together with its own copy of the action.
struct FixDescriptor {
    QString glyph;
    QColor tint;
    QString caption;
    QString tooltip;
};

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a new kind of fix is added. Two kinds may share a glyph, as the restart of a service and of
// listening do; their captions, "reload" and "restart", keep them distinct.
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
        return {u"waveform.circle"_s, Theme::purple(), islandText(QT_TRANSLATE_NOOP("IslandStore", "calibrate")),
                islandText(QT_TRANSLATE_NOOP("IslandStore", "Run the environment calibration wizard"))};
    case FixAction::Kind::RestartListening:
        return {u"arrow.clockwise.circle.fill"_s, Theme::purple(),
                islandText(QT_TRANSLATE_NOOP("IslandStore", "restart")),
                islandText(QT_TRANSLATE_NOOP("IslandStore", "Restart listening"))};
    }
    // Reached only by a value outside the cases above; it yields empty texts and an invalid colour
    // instead of running off the end of the function.
    return {};
}
}

// Takes a pointer to the store's callback field, not the function the field holds now, so the
// field is read at the tap and a callback assigned after the satellite was built still takes
// effect. The guarded pointer turns the tap into nothing once the store is gone.
std::function<void()> IslandStore::calling(std::function<void()> IslandStore::*callback)
{
    return [store = QPointer<IslandStore>(this), callback] {
        if (store)
            (store->*callback)();
    };
}

// Returns the left side first, then the right, each in the order of its list. The state passed in
// picks the buttons, while offers, history and badge come from the store's members as they are
// now, so the same state can give different sides. It is not const because naming the application
// may fill the name cache.
IslandStore::Satellites IslandStore::satellites(const IslandState &state)
{
    // The counterpart of `calling` for taps that need more than one plain callback: the action
    // receives the store by reference, and only if it still exists at the tap. Satellites can be
    // kept longer than this call, so the actions must capture locals by value.
    const QPointer<IslandStore> self(this);
    const auto weakly = [self](auto action) {
        return [self, action] {
            if (self)
                action(*self);
        };
    };
    switch (state.kind()) {
    case IslandState::Kind::alwaysOnArmed:
        // Both sides are empty unless something needs attention: a degraded classifier fills the
        // left, a readiness fix the right.
        return {classifierRestartSatellites(), readinessFixSatellites()};
    case IslandState::Kind::paused:
    case IslandState::Kind::idle:
    case IslandState::Kind::warming: {
        // The three resting states differ only in the badge. Paused with a degraded classifier
        // gives the application badge and then the restart button on the left; idle in the same
        // condition gives the restart button alone.
        QList<Satellite> left = classifierRestartSatellites();
        if (state.is(IslandState::Kind::paused))
            left.prepend(appIconSatellite(false));
        // An offer to send a dropped utterance comes before a readiness fix when both are there.
        return {left, recoverableDropSatellites() + readinessFixSatellites()};
    }
    case IslandState::Kind::listening:
        // The recording dot has no tap; ending the dictation is left to the two buttons on the
        // right, one discarding it and one committing it.
        return {{appIconSatellite(false),
                 satellite(u"listening.rec"_s, Kind::icon(u"●"_s, Theme::purple(), true, true),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "rec")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Recording — speak now")))},
                {satellite(u"listening.cancel"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "cancel")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Cancel and discard this dictation")),
                           calling(&IslandStore::onCancelDictationRequested)),
                 satellite(u"listening.send"_s, Kind::icon(u"✓"_s, Theme::purple(), false, true),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "send")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Stop recording and polish what was said")),
                           calling(&IslandStore::onCommitDictationRequested))}};
    case IslandState::Kind::thinking:
        // The badge keeps its id and its leading place from the listening state, so for the same
        // application only what stands around it changes.
        return {
            {appIconSatellite(false)},
            {satellite(u"thinking.stop"_s, Kind::icon(u"■"_s, white(0.55), false, false),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "stop")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Abort the polish — keeps you in the same context")),
                       calling(&IslandStore::onAbortProcessingRequested))}};
    case IslandState::Kind::answer: {
        // Each answer is read once and used for both the look and the tap, so the two cannot
        // disagree. A step that is not available leaves its button in place, dimmed to 0.25 and
        // with an empty tap. The empty `std::function<void()>` is written out because both
        // branches of the conditional need a common type, and a lambda converts to it.
        const bool back = canGoBackInPolishHistory();
        const bool forward = canGoForwardInPolishHistory();
        // Captured by value below, since the tap comes after this local is gone. Its text is
        // translated now, not at the tap.
        const AnswerAction adjust{u"adjust"_s, islandText(QT_TRANSLATE_NOOP("IslandStore", "Adjust")), false};
        return {{answerLanguageSatellite(),
                 satellite(u"answer.adjust"_s, Kind::symbol(u"wand.and.stars"_s, Theme::purple(), true, true),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "adjust")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore",
                                                        "Re-polish in the host app at a different intensity / tone")),
                           weakly([adjust](IslandStore &store) { store.onAnswerActionRequested(adjust); })),
                 satellite(
                     u"answer.back"_s, Kind::symbol(u"arrow.uturn.backward"_s, white(back ? 0.85 : 0.25), false, false),
                     islandText(QT_TRANSLATE_NOOP("IslandStore", "undo")),
                     islandText(QT_TRANSLATE_NOOP("IslandStore", "Undo — step back to the previous polish state")),
                     back ? weakly([](IslandStore &store) {
                         // The history may have moved since the button was built, so it is asked
                         // again at the tap; without a step nothing is reported.
                         if (const auto step = store.goBackInPolishHistory())
                             store.onAnswerStepBack(*step);
                     })
                          : std::function<void()>())},
                {satellite(u"answer.forward"_s,
                           Kind::symbol(u"arrow.uturn.forward"_s, white(forward ? 0.85 : 0.25), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "redo")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Redo — step forward to the next polish state")),
                           forward ? weakly([](IslandStore &store) {
                               // The same second look as for undo: the flag read above enabled the
                               // button, but the step itself is taken only now.
                               if (const auto step = store.goForwardInPolishHistory())
                                   store.onAnswerStepForward(*step);
                           })
                                   : std::function<void()>()),
                 satellite(u"answer.dismiss"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "dismiss")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Dismiss this answer")),
                           calling(&IslandStore::onDismissResultRequested)),
                 satellite(u"answer.again"_s, Kind::icon(u"↻"_s, Theme::purple(), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "again")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Discard and start a new dictation")),
                           calling(&IslandStore::onRetryDictationRequested))}};
    }
    case IslandState::Kind::pasteFailed:
        // Copying stands alone on the left; the retry and the dismissal share the right. The
        // dismissal goes through the same callback as those of the answer and the error.
        return {
            {satellite(u"pasteFailed.copy"_s, Kind::symbol(u"doc.on.clipboard"_s, white(0.85), false, false),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "copy")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Copy the polished message to the clipboard")),
                       calling(&IslandStore::onPasteFailedCopyRequested))},
            {satellite(u"pasteFailed.paste"_s, Kind::symbol(u"arrow.down.doc"_s, pasteAmber(), true, true),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "paste")),
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Try pasting again into the current focused field")),
                       calling(&IslandStore::onPasteFailedRetryRequested)),
             satellite(
                 u"pasteFailed.dismiss"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                 islandText(QT_TRANSLATE_NOOP("IslandStore", "dismiss")),
                 islandText(QT_TRANSLATE_NOOP(
                     "IslandStore", "Dismiss — your message stays on the clipboard, paste with Ctrl+Alt+V anywhere")),
                 calling(&IslandStore::onDismissResultRequested))}};
    case IslandState::Kind::editingPolish: {
        // Neither action carries a step, so what a tap does is settled by the store at that moment
        // and not by the step this button was drawn for.
        const auto retreat = weakly([](IslandStore &store) { store.retreatPolishEditingStep(); });
        const auto advance = weakly([](IslandStore &store) { store.advancePolishEditingStep(); });
        // Both steps use the same two ids and the same two actions; only glyph, tint and texts
        // differ. The tone step shows "back" and "apply", any other step "cancel" and "next". A
        // further editing step would need its own branch here, or it would be labelled like the
        // first.
        if (state.draft().step == PolishEditStep::tone)
            return {
                {satellite(u"editingPolish.back"_s, Kind::icon(u"←"_s, white(0.55), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "back")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Back to intensity")), retreat)},
                {satellite(u"editingPolish.forward"_s, Kind::icon(u"✓"_s, Theme::pink(), true, true),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "apply")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Apply changes — re-polish in the host app")),
                           advance)}};
        return {{satellite(u"editingPolish.back"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "cancel")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Cancel and return to the answer")), retreat)},
                {satellite(u"editingPolish.forward"_s, Kind::icon(u"→"_s, Theme::purple(), false, false),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "next")),
                           islandText(QT_TRANSLATE_NOOP("IslandStore", "Next: pick a tone")), advance)}};
    }
    case IslandState::Kind::error: {
        const auto restartMic = weakly([](IslandStore &store) {
            // The restart is an optional input: without it the tap still dismisses the error.
            if (store.m_inputs.restartMicWithFallback)
                store.m_inputs.restartMicWithFallback();
            // Comes after the restart has been asked for, and whatever that call did, as no result
            // is looked at.
            store.onDismissResultRequested();
        });
        // The right side names its list type because a bare braced list cannot be an operand of
        // `+`. A readiness fix, if there is one, ends up last, behind dismiss and restart.
        return {
            {appIconSatellite(false),
             satellite(u"error.alert"_s, Kind::icon(u"!"_s, Theme::purple(), true, true), std::nullopt,
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Something went wrong — see the message above")))},
            QList<Satellite>{satellite(u"error.dismiss"_s, Kind::icon(u"✕"_s, white(0.55), false, false),
                                       islandText(QT_TRANSLATE_NOOP("IslandStore", "dismiss")),
                                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Dismiss this error")),
                                       calling(&IslandStore::onDismissResultRequested)),
                             satellite(u"error.restartMic"_s, Kind::icon(u"↻"_s, Theme::purple(), true, true),
                                       islandText(QT_TRANSLATE_NOOP("IslandStore", "restart")),
                                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Restart the microphone")),
                                       restartMic)}
                + readinessFixSatellites()};
    }
    case IslandState::Kind::notRecognized:
        return {{appIconSatellite(false)}, {}};
    case IslandState::Kind::micAdvisory:
        return {};
    case IslandState::Kind::hovered:
        // The one state that asks for the application's name beside its badge. Of the other three
        // satellites only pasting has a tap; the context mark and the translate target just show
        // their tooltips.
        return {
            {appIconSatellite(true),
             satellite(u"hovered.context"_s, Kind::icon(u"✦"_s, Theme::purple(), true, true), std::nullopt,
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Context: per-app polish + samples are active")))},
            {satellite(u"hovered.paste-last"_s, Kind::symbol(u"doc.on.clipboard"_s, white(0.85), false, false),
                       std::nullopt,
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Paste the last Nolvar dictation again")),
                       calling(&IslandStore::onPasteLastRequested)),
             satellite(u"hovered.swap"_s, Kind::icon(u"⇄"_s, white(0.85), false, false), std::nullopt,
                       islandText(QT_TRANSLATE_NOOP("IslandStore", "Translate target (preview — not wired yet)")))}};
    }
    // For a value outside the cases above: both sides stay empty.
    return {};
}

// An override that is present but empty counts as not pinned. With "de" pinned and an English
// interface the globe turns purple and the tooltip reads "Language pinned: German — tap to
// change"; without a pin it is white and the tooltip is the general one.
Satellite IslandStore::answerLanguageSatellite()
{
    const std::optional<QString> language = m_inputs.appState.currentLanguageOverride();
    const bool pinned = language && !language->isEmpty();
    QString tooltip = islandText(QT_TRANSLATE_NOOP("IslandStore", "Switch language for the next re-polish"));
    if (pinned) {
        // The name is filled in after the translation, so the text looked up is the fixed one with
        // its placeholder, and a translation can put the name where its grammar wants it.
        tooltip = islandText(QT_TRANSLATE_NOOP("IslandStore", "Language pinned: %1 — tap to change"))
                      .arg(languageDisplayName(*language, LocalizationController::stringLocale()));
    }
    return satellite(u"answer.languagePicker"_s,
                     Kind::symbol(u"globe"_s, pinned ? Theme::purple() : white(0.85), false, pinned),
                     islandText(QT_TRANSLATE_NOOP("IslandStore", "lang")), tooltip,
                     calling(&IslandStore::onAnswerLanguagePickerRequested));
}

// Gives nothing while the classifier is not degraded, a button without a tap while a restart is
// running, and a tappable one otherwise. The last two share an id, so glyph, texts and the
// presence of a tap are what tell the signature about the change.
QList<Satellite> IslandStore::classifierRestartSatellites()
{
    if (!m_classifierDegraded)
        return {};
    // Without a tap, a second restart cannot be requested from here while the first is still under
    // way.
    if (m_classifierRestartInFlight)
        return {satellite(u"speechGate.restart"_s, Kind::icon(u"…"_s, Theme::purple(), true, true),
                          islandText(QT_TRANSLATE_NOOP("IslandStore", "restarting")),
                          islandText(QT_TRANSLATE_NOOP("IslandStore", "Restarting the speech classifier…")))};
    const QPointer<IslandStore> self(this);
    return {satellite(u"speechGate.restart"_s, Kind::icon(u"!"_s, Theme::purple(), true, true),
                      islandText(QT_TRANSLATE_NOOP("IslandStore", "speech off")),
                      islandText(QT_TRANSLATE_NOOP("IslandStore", "Voice detection is offline — tap to restart")),
                      [self] {
                          if (self)
                              self->requestManualClassifierRestart();
                      })};
}

// Path and host are copied, so a tap sends the utterance this button was offered for even if the
// store has recorded another since. Both also go into the id: glyph and texts are the same for
// every drop, and only the id lets the signature see that a new one has replaced the old.
QList<Satellite> IslandStore::recoverableDropSatellites()
{
    if (!m_recoverableDropURL)
        return {};
    const QPointer<IslandStore> self(this);
    const QString path = *m_recoverableDropURL;
    const QString host = m_recoverableDropHost;
    return {satellite(u"recover.drop."_s + path + u"."_s + host, Kind::icon(u"↑"_s, Theme::purple(), true, true),
                      islandText(QT_TRANSLATE_NOOP("IslandStore", "tap to send")),
                      islandText(QT_TRANSLATE_NOOP(
                          "IslandStore", "Speaker gate dropped your last utterance — click to force-send it through")),
                      [self, path, host] {
                          if (self)
                              self->actOnRecoverableDrop(path, host);
                      })};
}

// The action is copied for the tap, which therefore asks for the fix that was on show, even if the
// active one has changed or been cleared meanwhile. The id stays the same for all fixes; a change
// shows through the glyph and texts from `descriptor`.
QList<Satellite> IslandStore::readinessFixSatellites()
{
    if (!m_activeReadinessFix)
        return {};
    const FixDescriptor fix = descriptor(*m_activeReadinessFix);
    const QPointer<IslandStore> self(this);
    const FixAction action = *m_activeReadinessFix;
    return {satellite(u"readiness.fix"_s, Kind::symbol(fix.glyph, fix.tint, true, true), fix.caption, fix.tooltip,
                      [self, action] {
                          if (self)
                              self->onReadinessFixRequested(action);
                      })};
}

// With no application known, or an empty id, the badge is the island's own letter in the brand
// colours, without caption or tooltip. Otherwise the tooltip gives the full name, and `showName`
// adds a caption.
Satellite IslandStore::appIconSatellite(bool showName)
{
    if (!m_lastBundleID || m_lastBundleID->isEmpty())
        return satellite(u"app.nolvar"_s, Kind::app(u"N"_s, {Theme::pink(), Theme::purple(), Theme::cyan()}),
                         std::nullopt, std::nullopt);
    const QString bundleID = *m_lastBundleID;
    const QString name = cachedAppDisplayName(bundleID);
    std::optional<QString> caption;
    // Keeps the caption within 14 characters: a name of 14 stays whole, one of 15 becomes its
    // first 13 and an ellipsis.
    if (showName)
        caption = name.size() > 14 ? name.left(13) + u"…"_s : name;
    const IslandAppBadge badge = IslandAppBadge::forBundleID(bundleID);
    // The id holds the bundle id, so a change of application changes the signature even when two
    // badges look alike.
    return satellite(u"app."_s + bundleID, Kind::app(badge.letter, badge.gradient), caption,
                     islandText(QT_TRANSLATE_NOOP("IslandStore", "Active app: %1")).arg(name));
}

// The first name found for an id is kept, a fallback included, and later calls return it without
// looking further. Code that learns a better name must therefore replace or remove the cache
// entry, or the old one stays on show.
QString IslandStore::cachedAppDisplayName(const QString &bundleID)
{
    if (const auto cached = m_appDisplayNameCache.constFind(bundleID); cached != m_appDisplayNameCache.cend())
        return *cached;
    // The last display name belongs to the last bundle id alone; for any other id it would be the
    // wrong application's name.
    const QString name = bundleID == m_lastBundleID && m_lastAppDisplayName && !m_lastAppDisplayName->isEmpty()
                             ? *m_lastAppDisplayName
                             : fallbackDisplayName(bundleID);
    m_appDisplayNameCache.insert(bundleID, name);
    return name;
}

// Makes a readable name from the last part of the id: "org.example.editor" gives "Editor", and an
// id without dots is just capitalised. A blank id gives an empty name.
QString IslandStore::fallbackDisplayName(const QString &bundleID)
{
    const QString trimmed = bundleID.trimmed();
    if (trimmed.isEmpty())
        return {};
    // Dropping empty parts lets "org.example.editor." still give "Editor". An id of dots alone
    // leaves no part, and the trimmed id itself is used.
    const QStringList pieces = trimmed.split(u'.', Qt::SkipEmptyParts);
    const QString last = pieces.isEmpty() ? trimmed : pieces.last();
    return last.left(1).toUpper() + last.mid(1);
}

// One line of text per satellite, in order, so adding, removing, moving or altering one changes
// the list. In English the recording dot gives "listening.rec|icon:●:true:true|rec|Recording —
// speak now|static". Tints and gradients are left out: a satellite whose colour changes must also
// change in something listed here, as undo does by gaining or losing its tap.
QStringList IslandStore::satelliteSignature(const QList<Satellite> &satellites)
{
    const auto flag = [](bool value) { return value ? u"true"_s : u"false"_s; };
    QStringList signature;
    for (const Satellite &item : satellites) {
        QString kind;
        switch (item.kind.type) {
        case Kind::Type::app:
            kind = u"app:"_s + item.kind.text;
            break;
        case Kind::Type::icon:
            kind = u"icon:"_s + item.kind.text + u":"_s + flag(item.kind.active) + u":"_s + flag(item.kind.glow);
            break;
        case Kind::Type::symbol:
            kind = u"symbol:"_s + item.kind.text + u":"_s + flag(item.kind.active) + u":"_s + flag(item.kind.glow);
            break;
        }
        // Functions cannot be compared, so only the presence of a tap counts. Two satellites with
        // equal texts but taps bound to different data look the same here unless the id tells them
        // apart. A missing caption and an empty one also count as equal.
        signature.append(QStringList{item.id, kind, item.caption.value_or(QString()), item.tooltip.value_or(QString()),
                                     item.onTap ? u"action"_s : u"static"_s}
                             .join(u'|'));
    }
    return signature;
}
