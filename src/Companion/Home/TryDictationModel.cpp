/*
 * Turns the app-wide dictation phase into one card's texts, colour and glyph, and turns taps into
 * pipeline calls. The phase is not stored: the getters ask AppState each time, and
 * phaseDidChange() announces them all with a single signal. The state kept here is
 * `m_ownsSession`, set from what start() returns and cleared when the phase becomes idle, result
 * or error, or when the card goes away. It decides whether leaving the screen cancels the capture.
 */
#include "Companion/Home/TryDictationModel.h"

#include "AppState/AppState.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Shared/TryItStateLabel.h"
#include "Companion/Shared/DictationServices.h"
#include "DesignSystem/Nolvar.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;
using Kind = DictationPhase::Kind;

TryDictationModel::TryDictationModel(QObject *parent)
    : TryDictationModel(CompanionServices::appState(), DictationServices::pipeline(), parent)
{
}

TryDictationModel::TryDictationModel(AppState *appState, VoicePipeline *pipeline, QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_pipeline(pipeline)
{
    if (m_appState)
        connect(m_appState, &AppState::dictationPhaseChanged, this, &TryDictationModel::phaseDidChange);
}

DictationPhase TryDictationModel::phase() const
{
    // Without an AppState, or once it has been destroyed and the QPointer is null, the card reads
    // as idle.
    return m_appState ? m_appState->dictationPhase() : DictationPhase::idle();
}

QString TryDictationModel::stateLabel() const
{
    return TryItStateLabel::of(phase().kind());
}

QColor TryDictationModel::stateTint() const
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a newly added kind. The return after the switch covers a value outside those listed.
    switch (phase().kind()) {
    case Kind::idle:
        return Nolvar::textMute();
    case Kind::listening:
    case Kind::error:
        return Nolvar::pink();
    case Kind::processing:
        return Nolvar::blue();
    case Kind::result:
        return Nolvar::violet();
    }
    return Nolvar::textMute();
}

QString TryDictationModel::headlineCopy() const
{
    const DictationPhase current = phase();
    switch (current.kind()) {
    case Kind::idle:
        return tr("Start a dictation right from this window. The result lands in your clipboard so you can paste "
                  "anywhere.");
    case Kind::listening:
        return tr("Speak naturally \u2014 Nolvar is recording. Tap Stop when you’re done.");
    case Kind::processing:
        return tr("Polishing\u2026 cleaning up filler and applying your tone.");
    case Kind::result:
        return tr("Polished: “%1”").arg(leadingCharacters(current.polished(), resultQuoteLength));
    case Kind::error:
        // The pipeline's own words, as they are.
        return current.message();
    }
    return {};
}

QString TryDictationModel::buttonLabel() const
{
    switch (phase().kind()) {
    case Kind::idle:
        return tr("Start dictating");
    case Kind::listening:
        return tr("Stop & polish");
    case Kind::processing:
        return tr("Working\u2026");
    case Kind::result:
    case Kind::error:
        return tr("Try again");
    }
    return {};
}

QString TryDictationModel::glyphName() const
{
    switch (phase().kind()) {
    case Kind::idle:
        return u"mic.fill"_s;
    case Kind::listening:
        return u"stop.fill"_s;
    case Kind::processing:
        return u"ellipsis"_s;
    case Kind::result:
        return u"checkmark"_s;
    case Kind::error:
        return u"arrow.clockwise"_s;
    }
    return {};
}

void TryDictationModel::handleTap()
{
    if (!m_pipeline)
        return;
    switch (phase().kind()) {
    case Kind::listening:
        // Whoever started it: the card's button stops the session on the microphone.
        m_pipeline->stop(VoicePipeline::StopTrigger::manual);
        return;
    case Kind::processing:
        return;
    case Kind::idle:
    case Kind::result:
    case Kind::error:
        break;
    }
    VoicePipeline::StartRequest request;
    request.activationSource = QString::fromLatin1(activationSource);
    request.completionPolicy = VoicePipeline::CompletionPolicy::manualReleaseOnly;
    request.presentation = VoicePipeline::Presentation::standard;
    // Ownership follows the returned value: after a start that returns false, disappeared() has
    // nothing to cancel.
    setOwnsSession(m_pipeline->start(request));
}

void TryDictationModel::disappeared()
{
    // A session already being polished still delivers; only a capture of the card's own ends.
    if (m_ownsSession && listening() && m_pipeline)
        m_pipeline->cancel();
    // Cleared after the test above, which reads it. A session still being polished is let go as
    // well.
    setOwnsSession(false);
}

void TryDictationModel::phaseDidChange(const DictationPhase &next)
{
    // Listening and processing are stages of a running session and leave ownership alone; the
    // other three end it. It is cleared before phaseChanged, so handlers of that signal already
    // see the new ownership.
    if (next.is(Kind::idle) || next.is(Kind::result) || next.is(Kind::error))
        setOwnsSession(false);
    Q_EMIT phaseChanged();
}

void TryDictationModel::setOwnsSession(bool owns)
{
    if (m_ownsSession == owns)
        return;
    m_ownsSession = owns;
    Q_EMIT ownsSessionChanged();
}

QString TryDictationModel::leadingCharacters(const QString &text, int count)
{
    // Counts grapheme clusters, so a character made of several UTF-16 units is neither counted
    // twice nor cut in half.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    while (taken < count && graphemes.toNextBoundary() != -1)
        ++taken;
    // With "abc", a count of 5 stops at three taken and returns the whole text; a count of 2 stops
    // at position 2 and returns "ab".
    return taken < count ? text : text.left(graphemes.position());
}
