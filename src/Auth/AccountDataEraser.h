// Erases what this machine keeps of the signed-in user: the records of the local store, the
// user's settings, kept recordings and debug files, and the caches of the services that hold
// user data.
#pragma once

#include "Models/StoreError.h"

#include <QString>

#include <array>
#include <functional>

class ModelContext;
class SettingsStore;

class AccountDataEraser
{
public:
    // The services whose user data the erasure reaches. An empty entry is a service this
    // build does not have; each is called at its place in the erasure order.
    struct Stores {
        // The main context of the local store (the wiping sign-out's records).
        std::function<ModelContext *()> mainContext;
        // Removes the event journal file under its lock.
        std::function<void()> deleteEventJournal;
        // Forgets the remembered permission snapshot; the desktop's grants stay.
        std::function<void()> resetPermissionState;
        // Lets the application and tone catalogs forget what they hold in memory.
        std::function<void()> clearCatalogs;
        // Drops the cached application contexts and remembered missing applications.
        std::function<void()> clearAppContexts;
        // Empties the clipboard history and forgets its stored items.
        std::function<void()> clearClipboardHistory;
        // Removes every application's per-application settings.
        std::function<void()> resetPerAppSettings;
        // Forgets the held voiceprint and removes the enrolment recordings of the signed-in user
        // and of nobody signed in.
        std::function<void()> clearVoiceprint;
        // Removes the personal voice baselines of the signed-in user and of nobody signed in.
        std::function<void()> resetVoiceBaselines;
        // Empties the impostor cohort, the channel means and the embedding statistics.
        std::function<void()> clearSpeakerStatistics;
        // The private runtime folder that holds the debug audio and the retry recordings.
        QString runtimeFolder;
        // The folder of the recordings a quit kept for a retry, which outlives the runtime folder.
        QString quitRetryFolder;
    };

    AccountDataEraser(SettingsStore &settings, Stores stores);

    // Deletes every record of the twelve user record types in their fixed order, then saves
    // once. On a failure the context's pending deletions are rolled back, so the store and the
    // context keep every record, and false comes back with the reason.
    [[nodiscard]] static bool deleteRecords(ModelContext &context, StoreError *error = nullptr);

    // The wipe of a sign-out that erases local data; false when the records could not be
    // deleted (everything else is erased regardless).
    [[nodiscard]] bool wipeForSignOut();

    // The steps of an account deletion after its records, each at its own place.
    void removeAccountDeletionSettings();
    void clearClipboardHistory();
    void removeDebugFiles();
    void removeOnboardingFlag();
    void resetPermissionState();

private:
    void removeRecordingFolders();
    template<std::size_t N>
    void removeSettings(const std::array<const char *, N> &keys);

    SettingsStore &m_settings;
    Stores m_stores;
};
