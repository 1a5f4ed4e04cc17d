/*
 * Erases a user's local data by combining three means: bulk deletion in the record store, removal
 * of listed settings keys, and callbacks into the services that hold user data. A wiping sign-out
 * runs all of it in one call and carries on when the records fail, reporting that only through its
 * result. An account deletion instead calls deleteRecords and the small public steps one by one,
 * so their order is up to the caller.
 */
#include "Auth/AccountDataEraser.h"

#include "Auth/AccountDataKeys.h"
#include "Auth/AuthLogging.h"
#include "Core/SettingsStore.h"
#include "Core/TreeRemoval.h"
#include "Models/AppContext.h"
#include "Models/DebugEvent.h"
#include "Models/DictionaryEntry.h"
#include "Models/DictionarySuggestion.h"
#include "Models/EnvironmentProfile.h"
#include "Models/GenerationRecord.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContext.h"
#include "Models/Note.h"
#include "Models/Snippet.h"
#include "Models/TonePreset.h"
#include "Models/UserProfile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace
{
// Every type of record that belongs to the user, in deletion order.
const QList<const RecordSchema *> &userRecordTypes()
{
    // A new record type holding user data must be added here, since deleteRecords reaches only the
    // types in this list.
    static const QList<const RecordSchema *> types{
        &GenerationRecord::schema(),  &Snippet::schema(),          &DictionaryEntry::schema(),
        &DictionarySuggestion::schema(), &EnvironmentProfile::schema(), &KeyboardDictation::schema(),
        &KeyboardUsageDay::schema(),  &Note::schema(),             &TonePreset::schema(),
        &UserProfile::schema(),       &AppContext::schema(),       &DebugEvent::schema(),
    };
    return types;
}

void call(const std::function<void()> &step)
{
    // Invoking an empty std::function throws, so an absent service is skipped here and the steps
    // after it still run.
    if (step)
        step();
}
}

AccountDataEraser::AccountDataEraser(SettingsStore &settings, Stores stores)
    : m_settings(settings)
    , m_stores(std::move(stores))
{
}

bool AccountDataEraser::deleteRecords(ModelContext &context, StoreError *error)
{
    StoreError failure;
    bool deleted = true;
    for (const RecordSchema *schema : userRecordTypes()) {
        if (!context.deleteAllRecords(*schema, {}, &failure)) {
            deleted = false;
            break;
        }
    }
    // The save is tried only when every type was marked for deletion, so a failed deletion and a
    // failed save both end in the same rollback.
    if (deleted && context.save(&failure))
        return true;
    // A half-marked context would commit these deletions with the next unrelated save.
    context.rollback();
    // Logged here because the caller may pass no error pointer, as wipeForSignOut does.
    qCWarning(lcAuth) << "User records could not be deleted:" << failure.message;
    if (error)
        *error = failure;
    return false;
}

bool AccountDataEraser::wipeForSignOut()
{
    ModelContext *context = m_stores.mainContext ? m_stores.mainContext() : nullptr;
    // No context means there are no records to delete and counts as success. The result is held
    // until the end so that a failure does not stop the steps below.
    const bool recordsDeleted = !context || deleteRecords(*context);

    call(m_stores.resetVoiceBaselines);
    removeSettings(AccountDataKeys::voiceAndLanguage);
    call(m_stores.clearVoiceprint);
    removeSettings(AccountDataKeys::signOutWipe);
    // The list is taken before the loop, so removing settings does not disturb the iteration.
    // These keys end in an application id and cannot be listed in advance; they are found by
    // prefix, as "nolvar.autoEnterDelayMs.editor" would be.
    const QStringList keys = m_settings.keys();
    for (const QString &key : keys) {
        for (const char *prefix : AccountDataKeys::perApplicationPrefixes) {
            if (key.startsWith(QLatin1StringView(prefix)))
                m_settings.remove(key);
        }
    }
    call(m_stores.clearClipboardHistory);
    call(m_stores.clearCatalogs);
    call(m_stores.clearAppContexts);
    call(m_stores.resetPerAppSettings);
    removeRecordingFolders();
    call(m_stores.deleteEventJournal);
    call(m_stores.clearSpeakerStatistics);
    removeOnboardingFlag();
    return recordsDeleted;
}

void AccountDataEraser::removeAccountDeletionSettings()
{
    removeSettings(AccountDataKeys::voiceAndLanguage);
    call(m_stores.resetVoiceBaselines);
    call(m_stores.clearSpeakerStatistics);
    call(m_stores.clearVoiceprint);
    removeSettings(AccountDataKeys::accountDeletion);
}

void AccountDataEraser::clearClipboardHistory()
{
    call(m_stores.clearClipboardHistory);
}

void AccountDataEraser::removeDebugFiles()
{
    removeRecordingFolders();
    call(m_stores.deleteEventJournal);
}

void AccountDataEraser::removeOnboardingFlag()
{
    m_settings.remove(QString::fromLatin1(AccountDataKeys::onboardingCompleted));
}

void AccountDataEraser::resetPermissionState()
{
    call(m_stores.resetPermissionState);
}

template<std::size_t N>
void AccountDataEraser::removeSettings(const std::array<const char *, N> &keys)
{
    // The array length is a template parameter, so lists of different sizes, such as the seven
    // voice keys and the two deletion keys, share this code.
    for (const char *key : keys)
        m_settings.remove(QString::fromLatin1(key));
}

void AccountDataEraser::removeRecordingFolders()
{
    // Handled before the runtime folder check, because this folder must go even when no runtime
    // folder is set.
    if (!m_stores.quitRetryFolder.isEmpty())
        TreeRemoval::removeTree(m_stores.quitRetryFolder);
    // An empty path would make QDir stand for the current directory, and the removals below would
    // then act on folders inside it.
    if (m_stores.runtimeFolder.isEmpty())
        return;
    const QDir runtime(m_stores.runtimeFolder);
    // A missing folder is fine: there was nothing recorded.
    for (const char *folder : {AccountDataKeys::debugAudioFolder, AccountDataKeys::retryCacheFolder})
        TreeRemoval::removeTree(runtime.filePath(QString::fromLatin1(folder)));
}
