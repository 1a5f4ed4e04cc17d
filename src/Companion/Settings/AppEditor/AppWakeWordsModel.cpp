/*
 * Edits the extra wake phrases of one application and runs a timed test of a single phrase against
 * the detector's transcripts. A test is held in the target, the outcome and the timeout:
 * beginTest() sets them, a matching transcript or the timer settles the outcome, and cancelTest()
 * clears them. An accepted draft is stored through the editor first and then tested at once.
 * Section data refreshes through changed(), the test through testChanged().
 */
#include "Companion/Settings/AppEditor/AppWakeWordsModel.h"

#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"
#include "Companion/Settings/SettingsServices.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "Voice/Listening/WakeWord/WakeWordPhraseRules.h"

using namespace Qt::StringLiterals;

AppWakeWordsModel::AppWakeWordsModel(QObject *parent)
    : AppWakeWordsModel(SettingsServices::wakeWordDetector(), DesignSystemServices::clock(), parent)
{
}

AppWakeWordsModel::AppWakeWordsModel(WakeWordDetectorService *detector, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_detector(detector)
    , m_clock(clock)
{
    if (m_detector) {
        // Only a transcript published after the test began can count, so the text standing when
        // it began is never evaluated.
        connect(m_detector, &WakeWordDetectorService::lastHeardChanged, this, [this] {
            // The detector is held by a guarded pointer, so it is checked again each time the
            // lambda runs.
            if (m_detector)
                evaluate(m_detector->lastHeard());
            // Emitted even when nothing matched, because heardText() shows the live transcript
            // while the test listens.
            Q_EMIT testChanged();
        });
        // The hint and the listening flag depend on the detector's state, so a detector that
        // starts or stops during a test changes the text below it.
        connect(m_detector, &WakeWordDetectorService::stateChanged, this, &AppWakeWordsModel::testChanged);
    }
}

AppWakeWordsModel::~AppWakeWordsModel()
{
    // The clock is held by reference and used here, so it must outlive this object.
    if (m_timeout)
        m_clock.cancel(*m_timeout);
}

void AppWakeWordsModel::setEditor(AppSettingsEditorModel *editor)
{
    if (m_editor == editor)
        return;
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
    // The running test belongs to the application of the previous editor, so it ends before the
    // new one is taken.
    cancelTest();
    m_editor = editor;
    if (m_editor) {
        connect(m_editor, &AppSettingsEditorModel::settingsChanged, this, &AppWakeWordsModel::followEditor);
        // Another application in the same editor: nothing typed or tested for the last one stays.
        connect(m_editor, &AppSettingsEditorModel::applicationIDChanged, this, [this] {
            cancelTest();
            m_draft.clear();
            m_addError.clear();
            Q_EMIT changed();
        });
    }
    Q_EMIT editorChanged();
    Q_EMIT changed();
}

void AppWakeWordsModel::followEditor()
{
    // A settings change may move the application to another listen mode. The section then
    // disappears, and a test left running would have nowhere to show its result.
    if (!isShown())
        cancelTest();
    Q_EMIT changed();
}

bool AppWakeWordsModel::isShown() const
{
    return m_editor && m_editor->effectiveListenMode() == AlwaysListenMode::WakeWord;
}

QString AppWakeWordsModel::description() const
{
    const QString name = m_editor ? m_editor->displayName() : QString();
    return tr("Phrases that wake Nolvar when %1 is focused. “nolvar”, “hey nolvar” etc. work everywhere by "
              "default — these are extras you can add for this app only.")
        .arg(name);
}

QString AppWakeWordsModel::emptyText() const
{
    const QString name = m_editor ? m_editor->displayName() : QString();
    return tr("No custom wake words yet. Add one below — e.g. “%1” or any phrase you’d say to dictate into this "
              "app.")
        .arg(name);
}

QStringList AppWakeWordsModel::words() const
{
    return m_editor ? m_editor->settings().wakeWordsOverride : QStringList();
}

void AppWakeWordsModel::setDraft(const QString &draft)
{
    // This early return also protects a refusal message: after addDraft() has emptied the draft, a
    // text field writing the same empty text back does not erase the message.
    if (m_draft == draft)
        return;
    m_draft = draft;
    m_addError.clear();
    Q_EMIT changed();
}

bool AppWakeWordsModel::canAdd() const
{
    return WakeWordPhraseRules::offersAdd(m_draft);
}

void AppWakeWordsModel::addDraft()
{
    if (!m_editor || m_editor->applicationID().isEmpty())
        return;
    // Without a detector the default list is empty, and the draft is checked against the
    // application's own words alone.
    const QStringList defaults = m_detector ? m_detector->defaultWakeWords() : QStringList();
    const WakeWordPhraseRules::Verdict verdict = WakeWordPhraseRules::check(m_draft, defaults, words());
    // A blank draft is no attempt to add, so the draft and an earlier message both stay as they
    // are.
    if (verdict.kind == WakeWordPhraseRules::Verdict::Kind::blank)
        return;
    // A refusal stays on screen though this same action empties the field; only the user's own
    // edit of the draft takes it away.
    m_addError = verdict.message;
    if (verdict.clearsDraft())
        m_draft.clear();
    // The phrase stored is the one in the verdict, not the raw draft, which may already have been
    // cleared above.
    if (verdict.kind == WakeWordPhraseRules::Verdict::Kind::added)
        m_editor->edit([&verdict](PerAppSettings &record) { record.wakeWordsOverride.append(verdict.phrase); });
    Q_EMIT changed();
    // Comes after the word is stored and the section refreshed. beginTest() starts nothing if the
    // application does not listen for wake words.
    if (verdict.kind == WakeWordPhraseRules::Verdict::Kind::added)
        beginTest(verdict.phrase);
}

void AppWakeWordsModel::remove(const QString &word)
{
    if (!m_editor || !words().contains(word))
        return;
    m_editor->edit([&word](PerAppSettings &record) { record.wakeWordsOverride.removeOne(word); });
    // A phrase that is no longer in the list must not go on being tested.
    if (m_target == word)
        cancelTest();
}

void AppWakeWordsModel::beginTest(const QString &word)
{
    // Done before the check below, so a restart never inherits the old timeout, and a request made
    // while the section is hidden still ends the earlier test.
    cancelTest();
    if (!isShown())
        return;
    m_target = word;
    m_outcome = Outcome::listening;
    m_timeout = m_clock.schedule(timeoutMs, this, [this] {
        // The timer has fired, so its id is forgotten first; otherwise a later cancelTest() would
        // try to cancel a spent timer.
        m_timeout.reset();
        timeOut();
    });
    Q_EMIT testChanged();
}

void AppWakeWordsModel::timeOut()
{
    if (m_outcome != Outcome::listening)
        return;
    m_outcome = Outcome::timedOut;
    // Keeps the transcript as it stood at the deadline, so speech heard afterwards does not alter
    // the result on screen.
    m_resultHeard = m_detector ? m_detector->lastHeard() : QString();
    Q_EMIT testChanged();
}

void AppWakeWordsModel::cancelTest()
{
    if (m_timeout)
        m_clock.cancel(*m_timeout);
    // Worked out before the fields are cleared; callers cancel freely, and no signal goes out when
    // there was no test.
    const bool hadTest = !m_target.isEmpty() || m_outcome;
    m_timeout.reset();
    m_target.clear();
    m_outcome.reset();
    m_resultHeard.clear();
    if (hadTest)
        Q_EMIT testChanged();
}

void AppWakeWordsModel::evaluate(const QString &partial)
{
    // An empty outcome also compares unequal to listening, so this turns away transcripts before a
    // test, after a match and after a timeout.
    if (m_target.isEmpty() || m_outcome != Outcome::listening)
        return;
    if (!WakeWordPhraseRules::isHeardIn(partial, m_target))
        return;
    m_outcome = Outcome::matched;
    m_resultHeard = partial;
    // The phrase was heard in time, so the pending timeout has no more to decide.
    if (m_timeout)
        m_clock.cancel(*m_timeout);
    m_timeout.reset();
    // Recognised as stale by the target it captured: a newer test of another phrase stays.
    const QString matchedTarget = m_target;
    // The match is shown for 1800 ms. One found 3000 ms into a test cancels the timeout due at
    // 8000 ms and is cleared at 4800 ms; if a test of another phrase began at 4000 ms, the target
    // differs and that test goes on.
    m_clock.schedule(matchShownMs, this, [this, matchedTarget] {
        if (m_target == matchedTarget && m_outcome == Outcome::matched)
            cancelTest();
    });
}

QString AppWakeWordsModel::testState() const
{
    if (!m_outcome || m_target.isEmpty())
        return {};
    // The last case leaves the switch for the final return, so the function ends in a return on
    // all paths.
    switch (*m_outcome) {
    case Outcome::listening:
        return u"listening"_s;
    case Outcome::matched:
        return u"matched"_s;
    case Outcome::timedOut:
        break;
    }
    return u"timedOut"_s;
}

QString AppWakeWordsModel::testLabel() const
{
    if (!m_outcome)
        return {};
    switch (*m_outcome) {
    case Outcome::listening:
        return tr("Listening — say it now");
    case Outcome::matched:
        return tr("Detected!");
    case Outcome::timedOut:
        break;
    }
    return tr("Didn’t catch it — adjust pronunciation or try a longer phrase");
}

QString AppWakeWordsModel::heardText() const
{
    if (!m_outcome)
        return {};
    if (*m_outcome == Outcome::listening) {
        // While listening the text follows the detector; once the test is decided, the kept
        // transcript is shown instead.
        const QString heard = m_detector ? m_detector->lastHeard() : QString();
        return heard.isEmpty() ? tr("(silence — speak now)") : heard;
    }
    return m_resultHeard.isEmpty() ? tr("(no transcript)") : m_resultHeard;
}

bool AppWakeWordsModel::detectorListening() const
{
    return m_detector && m_detector->state().kind == WakeWordDetectorService::State::Kind::listening;
}

QString AppWakeWordsModel::testHint() const
{
    // The advice is about a test in progress, so it goes away as soon as there is a result.
    if (m_outcome != Outcome::listening)
        return {};
    if (!detectorListening()) {
        const QString name = m_editor ? m_editor->displayName() : QString();
        return tr("Wake-word detector isn’t running. To test, either switch your global mode to Wake Word "
                  "in Settings → Activation → Mode, or bring %1 to the front so its own mode applies.")
            .arg(name);
    }
    return tr("The detector picks the wake words of the app in front when it hears one. This test only watches what "
              "is heard so far, so it works even while Nolvar is in front.");
}

QString AppWakeWordsModel::languageNote() const
{
    return tr("Only English speech is heard on Linux: a phrase in another language is kept, but a test of it "
              "will not match.");
}
