/*
 * Runs voice enrollment as a wizard of steps, from the welcome through languages, recorded lines,
 * review and a test to the end. primaryButtons() decides what the current step offers, and press()
 * acts on nothing else. Kept recordings gather in m_samples until the last line is read, then a
 * commit enrolls, calibrates, archives and deletes them. Slow work runs in coroutines that hold a
 * handle to the wizard and check it after waiting, because the wizard may close meanwhile. The
 * flags for a pending start, a recording and a commit keep these jobs from overlapping.
 */
#include "Companion/Settings/Enrollment/VoiceEnrollmentFlow.h"

#include "Companion/Settings/SettingsServices.h"
#include "Core/EventLog.h"
#include "Platform/Onnx/SpeakerModelFolder.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Roads/Templates/PromptCatalog.h"

#include <QFile>
#include <QScopeGuard>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// The action is the string that press() compares, so a new action needs a branch there. A disabled
// button is still shown, but press() refuses it.
QVariantMap button(const QString &action, const QString &label, const QString &glyph, const QString &tint,
                   bool enabled = true)
{
    return {{u"action"_s, action}, {u"label"_s, label}, {u"glyph"_s, glyph}, {u"tint"_s, tint}, {u"enabled"_s, enabled}};
}

// A value truncated towards zero when it is finite and fits a whole number.
std::optional<qint64> wholeNumber(double value)
{
    // The check must come before the conversion, since turning a NaN or an out-of-range double
    // into an integer is undefined. Below 1e15 a double still holds whole numbers exactly.
    // Truncation makes 42.9 into 42 and -42.9 into -42.
    constexpr double limit = 1e15;
    if (!std::isfinite(value) || std::abs(value) >= limit)
        return std::nullopt;
    return qint64(std::trunc(value));
}

// Shown in place of a number that is not finite or is too large.
const QString dash = u"—"_s;
}

VoiceEnrollmentFlow::VoiceEnrollmentFlow(QObject *parent)
    : VoiceEnrollmentFlow(SettingsServices::enrollment(), SettingsServices::languages(),
                          SettingsServices::eventLog(), parent)
{
}

VoiceEnrollmentFlow::VoiceEnrollmentFlow(VoiceEnrollmentServices *services, SpokenLanguagesService *languages,
                                         EventLog *log, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_languages(languages)
    , m_log(log)
{
    // Without services the wizard can still be built; the getters fall back to empty or zero
    // values, and pressing start leads to the review that explains why no profile can be made.
    if (m_services) {
        connect(m_services, &VoiceEnrollmentServices::meterChanged, this, &VoiceEnrollmentFlow::meterChanged);
        connect(m_services, &VoiceEnrollmentServices::profileChanged, this, &VoiceEnrollmentFlow::profileChanged);
    }
    // The wizard's own changes count as profile changes too, so texts tied to that signal are read
    // again after a step or a commit, not only when the services report something.
    connect(this, &VoiceEnrollmentFlow::changed, this, &VoiceEnrollmentFlow::profileChanged);
}

VoiceEnrollmentFlow::~VoiceEnrollmentFlow()
{
    cleanupAndAbortRecording();
}

int VoiceEnrollmentFlow::promptCount()
{
    // Counted once on first use and then kept for the life of the process.
    static const int count = PromptCatalog::enrollmentLineCount();
    return count;
}

QString VoiceEnrollmentFlow::percentText(double value)
{
    // Cut off rather than rounded: 0.756 becomes 75.6 and shows as 75%.
    const std::optional<qint64> percent = wholeNumber(value * 100.0);
    return percent ? tr("%1%").arg(*percent) : dash;
}

QString VoiceEnrollmentFlow::wholeNumberText(double value)
{
    const std::optional<qint64> whole = wholeNumber(value);
    return whole ? QString::number(*whole) : dash;
}

QString VoiceEnrollmentFlow::elapsedText(double seconds)
{
    // Rounded to one decimal, so 3.27 shows as 3.3s.
    return std::isfinite(seconds) ? QString::asprintf("%.1fs", seconds) : dash;
}

bool VoiceEnrollmentFlow::archivableUserId(const QString &userId)
{
    if (userId.isEmpty())
        return false;
    // A list of allowed characters, not of forbidden ones. Slashes, dots, spaces and letters
    // outside ASCII all fail, so user_12 passes while ../x is refused at its first character.
    for (const QChar c : userId) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                             || u == u'-' || u == u'_';
        if (!allowed)
            return false;
    }
    return true;
}

int VoiceEnrollmentFlow::progressIndex() const
{
    switch (m_step) {
    case Step::welcome:
        return 0;
    case Step::languages:
        return 1;
    case Step::sampling:
        return 2;
    case Step::review:
    // The test shares the position of the review, so moving between the two does not move the
    // progress display.
    case Step::test:
        return 3;
    case Step::done:
        return 4;
    }
    return 0;
}

QVariantList VoiceEnrollmentFlow::languageRows() const
{
    QVariantList rows;
    for (const SpokenLanguagesService::CatalogueEntry &entry : SpokenLanguagesService::catalogue()) {
        const QString code = entry.code;
        rows.append(QVariantMap{{u"code"_s, code},
                                {u"name"_s, SpokenLanguagesService::displayName(code)},
                                {u"native"_s, entry.native.toString()},
                                {u"picked"_s, m_picked.contains(code)}});
    }
    return rows;
}

QStringList VoiceEnrollmentFlow::pickedChips() const
{
    QStringList chips;
    // Chips follow the order of picking, while languageRows() follows the catalogue.
    for (const QString &code : m_picked)
        chips.append(SpokenLanguagesService::displayName(code).toUpper());
    return chips;
}

bool VoiceEnrollmentFlow::testPassed() const
{
    // A missing score or missing services is no pass. A score equal to the threshold passes.
    return m_testScore && m_services && *m_testScore >= m_services->threshold();
}

QString VoiceEnrollmentFlow::testPercentText() const
{
    // Since percentages are cut off, a failing score is not rounded up to the threshold: 0.599
    // against 0.6 reads 59% and 60%.
    return m_testScore ? percentText(*m_testScore) : QString();
}

QString VoiceEnrollmentFlow::thresholdText() const
{
    return m_services ? tr("threshold %1").arg(percentText(m_services->threshold())) : QString();
}

bool VoiceEnrollmentFlow::enrolled() const
{
    return m_services && m_services->isEnrolled();
}

int VoiceEnrollmentFlow::templateCount() const
{
    return m_services ? m_services->templateCount() : 0;
}

QString VoiceEnrollmentFlow::enrolledNote() const
{
    if (!enrolled())
        return {};
    return tr("Currently enrolled with %1 templates. Re-enrolling replaces them.").arg(templateCount());
}

QString VoiceEnrollmentFlow::reviewLead() const
{
    // In this case the review step serves as an explanation, with no phrase counts, since no
    // voiceprint came of this attempt.
    if (m_voiceprintUnavailable)
        return tr("A voice profile cannot be made on this computer until a speaker model is installed. %1")
            .arg(SpeakerModelFolder::placementAdvice());
    return tr("%1 phrases recorded. Nolvar keeps sharpening your voiceprint as you use it — %2 templates so far.")
        .arg(m_committedSampleCount)
        .arg(templateCount());
}

QString VoiceEnrollmentFlow::calibrationText() const
{
    // Empty until a commit has brought a calibration result.
    if (!m_calibration)
        return {};
    return tr("Threshold set to %1 dB · noise %2 dB · speech %3 dB")
        .arg(wholeNumberText(m_calibration->recommendedVoicedFloorDb), wholeNumberText(m_calibration->measuredNoiseFloorDb),
             wholeNumberText(m_calibration->measuredSpeechBandDb));
}

float VoiceEnrollmentFlow::audioLevel() const
{
    return m_services ? m_services->audioLevel() : 0.0f;
}

QString VoiceEnrollmentFlow::elapsedText() const
{
    return elapsedText(m_services ? m_services->elapsedSeconds() : 0.0);
}

QVariantMap VoiceEnrollmentFlow::samplingLine() const
{
    const QList<EnrollmentLine> &script = PromptCatalog::enrollmentScript(m_language);
    // The prompt index is counted against promptCount(), not against this language's script, so it
    // is clamped to the script's own length. The script must hold at least one line, as the clamp
    // needs an upper bound of 0 or more.
    const EnrollmentLine &line = script.at(std::clamp(m_promptIndex, 0, int(script.size()) - 1));
    return {{u"id"_s, line.id}, {u"tag"_s, line.tag}, {u"sentence"_s, line.sentence}};
}

QString VoiceEnrollmentFlow::samplingHeader() const
{
    return SpokenLanguagesService::displayName(m_language).toUpper();
}

QString VoiceEnrollmentFlow::counterText() const
{
    // The index starts at 0, so the first of 5 lines reads 1 / 5.
    return tr("%1 / %2").arg(m_promptIndex + 1).arg(promptCount());
}

QString VoiceEnrollmentFlow::leading() const
{
    switch (m_step) {
    case Step::welcome:
        return u"cancel"_s;
    case Step::done:
        return u"none"_s;
    default:
        return u"back"_s;
    }
}

QVariantList VoiceEnrollmentFlow::primaryButtons() const
{
    const QString purple = u"purple"_s;
    const QString pink = u"pink"_s;
    switch (m_step) {
    case Step::welcome:
        return {button(u"start"_s, enrolled() ? tr("Re-enroll") : tr("Get started"), u"arrow.right.circle.fill"_s, purple)};
    case Step::languages:
        // The disabled button is also what lets press() take the first picked language without
        // checking for an empty list.
        if (m_picked.isEmpty())
            return {button(u"continue"_s, tr("Pick at least one language"), u"arrow.right"_s, purple, false)};
        return {button(u"continue"_s, tr("Continue"), u"arrow.right"_s, purple)};
    case Step::sampling:
        // Checked first: while a commit runs, the sampling step must offer neither Record nor
        // Stop. The disabled button keeps press() from starting another recording.
        if (m_isCommitting)
            return {button(u"saving"_s, tr("Saving"), u"hourglass"_s, purple, false)};
        if (m_isRecording)
            return {button(u"stop"_s, tr("Stop"), u"stop.fill"_s, pink)};
        return {button(u"record"_s, tr("Record"), u"mic.fill"_s, purple)};
    case Step::review:
        // Without a voiceprint there is nothing to test: the wizard ends here.
        if (m_voiceprintUnavailable)
            return {button(u"done"_s, tr("Done"), u"checkmark.circle.fill"_s, purple)};
        return {button(u"test"_s, tr("Test my voice"), u"waveform"_s, purple)};
    case Step::test:
        if (m_isRecording)
            return {button(u"stopTest"_s, tr("Stop"), u"stop.fill"_s, pink)};
        // The presence of a score, not its value, separates a test still to be made from a
        // finished one. A failed test therefore offers Finish too.
        if (!m_testScore)
            return {button(u"startTest"_s, tr("Start test"), u"mic.fill"_s, purple)};
        return {button(u"testAgain"_s, tr("Test again"), u"arrow.clockwise"_s, u"neutral"_s),
                button(u"finish"_s, tr("Finish"), u"checkmark"_s, purple)};
    case Step::done:
        return {button(u"done"_s, tr("Done"), u"checkmark.circle.fill"_s, purple)};
    }
    return {};
}

void VoiceEnrollmentFlow::appear()
{
    // Starts from the stored languages and replaces whatever was picked before; without the
    // service nothing is preselected.
    m_picked = m_languages ? m_languages->languages() : QStringList();
    Q_EMIT changed();
}

void VoiceEnrollmentFlow::press(const QString &action)
{
    // Only a button the current step shows, and only while it is enabled, does anything.
    const QVariantList shown = primaryButtons();
    // The buttons are built anew from the current state, so a late second press of an action that
    // the first press already replaced finds no match.
    const bool offered = std::any_of(shown.cbegin(), shown.cend(), [&action](const QVariant &entry) {
        const QVariantMap map = entry.toMap();
        return map.value(u"action"_s).toString() == action && map.value(u"enabled"_s).toBool();
    });
    if (!offered)
        return;
    if (action == u"start") {
        // Remembered now, because a successful commit changes whether the owner is enrolled, and
        // commitVoiceprint() needs the answer from the start.
        m_replaceExistingOnCommit = enrolled();
        // Said before the owner reads five lines for nothing.
        m_voiceprintUnavailable = !m_services || !m_services->speakerModelAvailable();
        m_step = m_voiceprintUnavailable ? Step::review : Step::languages;
    } else if (action == u"continue") {
        // The picks are saved here and not on each toggle, so leaving the step with Back does not
        // store them.
        if (m_languages)
            m_languages->set(m_picked);
        m_step = Step::sampling;
        // The list cannot be empty, because Continue is enabled only with a language picked. The
        // first pick decides the script that is read.
        m_language = m_picked.constFirst();
        m_promptIndex = 0;
    } else if (action == u"record") {
        startSampleRecording();
    } else if (action == u"stop") {
        finishSampleRecording();
    } else if (action == u"test") {
        m_step = Step::test;
    } else if (action == u"startTest") {
        startTestRecording();
    } else if (action == u"stopTest") {
        finishTestRecording();
    } else if (action == u"testAgain") {
        m_testScore.reset();
        startTestRecording();
    } else if (action == u"finish") {
        m_step = Step::done;
    } else if (action == u"done") {
        // Nothing in the wizard's state has changed, so finished() goes out without changed()
        // after it.
        finish();
        return;
    }
    Q_EMIT changed();
}

void VoiceEnrollmentFlow::stepBack()
{
    // Leaving the step now would hide the Stop button of a running recording.
    if (m_isRecording)
        return;
    switch (m_step) {
    case Step::welcome:
    case Step::done:
        return;
    case Step::languages:
        m_step = Step::welcome;
        break;
    case Step::sampling:
        // Back walks through the lines first: from index 2 to 1, to 0, and then to the languages.
        if (m_promptIndex <= 0)
            m_step = Step::languages;
        else
            --m_promptIndex;
        break;
    case Step::review:
        if (m_voiceprintUnavailable) {
            // Cleared so that the welcome step starts fresh; pressing start asks again whether a
            // model is available.
            m_voiceprintUnavailable = false;
            m_step = Step::welcome;
            break;
        }
        m_step = Step::sampling;
        m_language = firstPickedLanguage();
        // Returns to the last line, so with 5 lines the index becomes 4 and one more accepted
        // recording leads straight to another commit.
        m_promptIndex = promptCount() - 1;
        break;
    case Step::test:
        m_step = Step::review;
        break;
    }
    Q_EMIT changed();
}

void VoiceEnrollmentFlow::toggleLanguage(const QString &code)
{
    if (m_picked.contains(code))
        m_picked.removeAll(code);
    else
        m_picked.append(code);
    // The order of picking matters: unpicking the first language makes the next one the language
    // of the script.
    Q_EMIT changed();
}

void VoiceEnrollmentFlow::finish()
{
    Q_EMIT finished();
}

QString VoiceEnrollmentFlow::firstPickedLanguage() const
{
    // English stands in when all picks have been removed, so the sampling step always has a
    // language.
    return m_picked.isEmpty() ? u"en"_s : m_picked.constFirst();
}

void VoiceEnrollmentFlow::setError(const std::optional<QString> &error)
{
    m_error = error;
    Q_EMIT changed();
}

// --- Recording.

void VoiceEnrollmentFlow::startSampleRecording()
{
    startRecording(false);
}

void VoiceEnrollmentFlow::startTestRecording()
{
    startRecording(true);
}

void VoiceEnrollmentFlow::startRecording(bool test)
{
    // The recorder answers later and m_isRecording rises only then. The pending flag covers that
    // gap, in which a second press would start a second recording.
    if (!m_services || m_isRecording || m_startPending)
        return;
    m_error.reset();
    if (test)
        m_testScore.reset();
    // Raised before the coroutine is created, because a QCoro task runs at once up to its first
    // real wait. If it finished right away, raising the flag afterwards would leave it up for
    // good.
    m_startPending = true;
    Q_EMIT changed();
    QCoro::Task<> starting = runStart(Self(this), m_services, test);
    // Dropping the task object does not stop the coroutine; it runs on and reports through the
    // wizard handle.
    Q_UNUSED(starting);
}

QCoro::Task<> VoiceEnrollmentFlow::runStart(Self self, Services services, bool test)
{
    Q_UNUSED(test);
    const std::optional<QString> failure = co_await services->startRecording();
    if (!self) {
        // The wizard closed while the recorder started: nobody will stop this recording.
        if (!failure && services) {
            const VoiceEnrollmentServices::StoppedRecording stopped = services->stopRecording();
            if (!stopped.error)
                QFile::remove(stopped.path);
        }
        co_return;
    }
    // Lowered on failure as well, or no recording could ever be started again.
    self->m_startPending = false;
    if (failure)
        self->m_error = failure;
    else
        self->m_isRecording = true;
    Q_EMIT self->changed();
}

void VoiceEnrollmentFlow::finishSampleRecording()
{
    if (!m_services || !m_isRecording)
        return;
    VoiceEnrollmentServices::StoppedRecording stopped = m_services->stopRecording();
    if (stopped.error) {
        // The stop failed, so there is no clip to keep. The same line stays up and Record is
        // offered again.
        m_error = stopped.error;
        m_isRecording = false;
        Q_EMIT changed();
        return;
    }
    // The recording flag stays up until the file is whole and kept, so Back stays disabled.
    QCoro::Task<> keeping = runKeepSample(Self(this), m_services, std::move(stopped));
    Q_UNUSED(keeping);
}

QCoro::Task<> VoiceEnrollmentFlow::runKeepSample(Self self, Services services, VoiceEnrollmentServices::StoppedRecording stopped)
{
    // The file may still be being written when the recorder stops, so it is not used before this
    // returns.
    co_await services->awaitRecordingFinished();
    if (!self) {
        // The path has not reached m_samples yet, so the wizard's own cleanup could not have found
        // it.
        QFile::remove(stopped.path);
        co_return;
    }
    self->keepSample(stopped);
}

void VoiceEnrollmentFlow::keepSample(const VoiceEnrollmentServices::StoppedRecording &stopped)
{
    m_isRecording = false;
    // A clip too short or too quiet would make a template of silence: the line is asked for again.
    if (stopped.seconds < minimumSampleSeconds) {
        // The index stays where it is, so the same line is offered again, and the rejected clip
        // never reaches the commit.
        QFile::remove(stopped.path);
        m_error = tr("That was too short — read the whole line, then press Stop.");
        Q_EMIT changed();
        return;
    }
    if (!stopped.audible) {
        QFile::remove(stopped.path);
        m_error = tr("We couldn’t hear you — check your microphone and read the line again.");
        Q_EMIT changed();
        return;
    }
    // Must come before advancing: after the last line the commit takes its list of files from
    // m_samples at once.
    m_samples.append(stopped.path);
    advanceFromSampling();
    Q_EMIT changed();
}

void VoiceEnrollmentFlow::advanceFromSampling()
{
    // With 5 lines, index 3 moves to 4; at index 4 the test is 5 < 5, which fails, and the commit
    // begins.
    if (m_promptIndex + 1 < promptCount()) {
        ++m_promptIndex;
        return;
    }
    commitVoiceprint();
}

void VoiceEnrollmentFlow::finishTestRecording()
{
    if (!m_services || !m_isRecording)
        return;
    const VoiceEnrollmentServices::StoppedRecording stopped = m_services->stopRecording();
    m_isRecording = false;
    if (stopped.error) {
        m_error = stopped.error;
        Q_EMIT changed();
        return;
    }
    m_testScore.reset();
    Q_EMIT changed();
    // The test clip is handed over by path alone and does not enter m_samples, so it never becomes
    // part of the voiceprint.
    QCoro::Task<> scoring = runScore(Self(this), m_services, stopped.path);
    Q_UNUSED(scoring);
}

QCoro::Task<> VoiceEnrollmentFlow::runScore(Self self, Services services, QString path)
{
    co_await services->awaitRecordingFinished();
    std::optional<double> score;
    if (services) {
        QCoro::Task<std::optional<double>> scoring = services->score(path);
        score = co_await std::move(scoring);
    }
    // Deleted whether or not a score came back and whether or not the wizard is still open, as
    // nobody else knows this path.
    QFile::remove(path);
    if (!self)
        co_return;
    // A score that could not be made is stored as 0.0, so the step shows 0% with Test again
    // instead of seeming never to have run.
    self->m_testScore = score.value_or(0.0);
    Q_EMIT self->changed();
}

// --- The commit.

void VoiceEnrollmentFlow::commitVoiceprint()
{
    if (m_samples.isEmpty() || !m_services || m_isCommitting)
        return;
    m_error.reset();
    m_voiceprintUnavailable = false;
    if (!m_services->speakerModelAvailable()) {
        // Nothing can be built from the recordings here, so none is kept.
        cleanupSamples();
        // No signal is sent from here, because keepSample() emits changed() once advancing
        // returns.
        m_voiceprintUnavailable = true;
        m_step = Step::review;
        return;
    }
    // Raised before the coroutine starts, since that may run to its end at once and lower it. An
    // enrolled owner who re-enrolls gets appending false for the first commit, which replaces the
    // old templates, and true for later ones in this wizard.
    m_isCommitting = true;
    // After the first commit of this wizard every further one adds to the voiceprint it made, so
    // a line recorded again after review never shrinks the voiceprint to that one line.
    const bool appending = m_hasCommitted || (!m_replaceExistingOnCommit && m_services->isEnrolled());
    // The list of files is passed by value, so the commit keeps its own copy whatever happens to
    // m_samples or to the wizard.
    QCoro::Task<> committing =
        runCommit(Self(this), m_services, m_samples, appending, m_picked.size(), m_log);
    Q_UNUSED(committing);
}

QCoro::Task<> VoiceEnrollmentFlow::runCommit(Self self, Services services, QStringList files, bool appending,
                                             qsizetype languageCount, EventLog *log)
{
    // However the commit ends, a wizard that has gone can no longer delete the owner's recordings.
    const auto orphans = qScopeGuard([&self, &files] {
        if (!self)
            removeFiles(files);
    });
    QCoro::Task<std::optional<QString>> enrolling = services->enroll(files, appending);
    const std::optional<QString> failure = co_await std::move(enrolling);
    if (failure) {
        // The recordings stay in m_samples after a failure, so the next accepted recording commits
        // them again together with the new one.
        if (self)
            self->failCommit(*failure);
        co_return;
    }
    if (!services)
        co_return;
    // Calibration uses the same recordings, so they must still exist here. Its result may be empty
    // without failing the commit.
    QCoro::Task<std::optional<MicCalibrationService::CalibrationResult>> calibrating = services->calibrate(files);
    const std::optional<MicCalibrationService::CalibrationResult> calibration = co_await std::move(calibrating);
    if (!services)
        co_return;

    const std::optional<QString> userId = services->currentUserId();
    // Only an id that is present and unusable skips the archive. A missing or empty id is passed
    // on to archive() as it is.
    if (userId && !userId->isEmpty() && !archivableUserId(*userId)) {
        // The id names a folder: one that could lead elsewhere archives nothing.
        if (log)
            log->log(EventKind::error, u"Enrolment archive skipped: the user id cannot name a folder"_s, {},
                     {{u"step"_s, u"enrollment_archive"_s}});
    } else {
        // Has to come before the files are removed below.
        services->archive(files, userId, appending);
    }
    // Reports just the two counts, not the languages or the recordings.
    services->track(u"enrollment_completed"_s, {{u"sample_count"_s, qint64(files.size())},
                                                 {u"language_count"_s, qint64(languageCount)}});
    // Runs even when the wizard has closed. The guard above may then remove the same files again,
    // which does no harm, as removing a missing file simply fails.
    removeFiles(files);
    if (self)
        self->finishCommit(files, calibration);
}

void VoiceEnrollmentFlow::finishCommit(const QStringList &files,
                                       const std::optional<MicCalibrationService::CalibrationResult> &calibration)
{
    // Taken over even when empty, so a later commit without a calibration does not leave the
    // figures of an earlier one on screen.
    m_calibration = calibration;
    m_committedSampleCount = int(files.size());
    m_hasCommitted = true;
    // Just the paths this commit used leave the list, since their files are already deleted.
    for (const QString &file : files)
        m_samples.removeAll(file);
    m_isCommitting = false;
    m_step = Step::review;
    Q_EMIT changed();
}

void VoiceEnrollmentFlow::failCommit(const QString &error)
{
    m_error = error;
    // The step is left alone, so the owner stays on the last line with the message and can record
    // again.
    m_isCommitting = false;
    Q_EMIT changed();
}

void VoiceEnrollmentFlow::removeFiles(const QStringList &files)
{
    // The result is ignored on purpose of cleanup: a file that is already gone needs no more work.
    for (const QString &file : files)
        QFile::remove(file);
}

void VoiceEnrollmentFlow::cleanupSamples()
{
    removeFiles(m_samples);
    m_samples.clear();
}

void VoiceEnrollmentFlow::cleanupAndAbortRecording()
{
    if (m_isRecording) {
        if (m_services) {
            const VoiceEnrollmentServices::StoppedRecording stopped = m_services->stopRecording();
            // With an error there is no finished recording whose path could be removed.
            if (!stopped.error)
                QFile::remove(stopped.path);
        }
        m_isRecording = false;
    }
    // A running commit still reads these files. Its coroutine outlives the wizard and removes them
    // when it ends.
    if (!m_isCommitting)
        cleanupSamples();
}
