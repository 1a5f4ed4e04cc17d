// The capability dispatcher over the scripted desktop of the paste tests: the editor stands in
// for a profiled chat application, its window tree lists chat titles, and no language model exists.
#pragma once

#include "Apps/Capabilities/CapabilityDispatcher.h"
#include "Apps/Capabilities/ChatListEnumerator.h"
#include "Apps/Capabilities/ChatSwitchExecutor.h"
#include "Apps/Capabilities/QueryExtractionService.h"
#include "Apps/Services/AppProfileService.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "support/DeliveryFixture.h"
#include "support/DeliveryRoadStack.h"
#include "support/ScriptedAccessibleTree.h"

// Members are built in declaration order, after the inherited desktop, clock and settings, and
// many take earlier ones by reference: moving one above something it uses would hand over an
// object that is not yet built. Tests usually call dispatch(), which starts the dispatcher's task
// and drives the clock until it ends.
struct CapabilityFixture : DeliveryFixture {
    // A profiled application that is not running.
    inline static const QString notRunning = u"org.example.Chat"_s;

    // Only the ID and the display name are replaced; everything else stays as in the stock
    // profile.
    [[nodiscard]] static AppProfile chatProfile(const QString &applicationID)
    {
        AppProfile profile = AppProfile::claudeDesktop();
        profile.applicationID = applicationID;
        profile.displayName = u"Chat"_s;
        return profile;
    }

    ScriptedAccessibleTree tree;
    std::shared_ptr<ScriptedElement> window = ScriptedElement::make("AXWindow");
    AppProfileService profiles{settings, {chatProfile(editor), chatProfile(notRunning)}};
    PerAppSettingsService perApp{settings, eventLog, &workspace};
    UnavailableLanguageModel model;
    QueryExtractionService extraction{settings, model};
    ChatListEnumerator enumerator{workspace, tree};
    DeliveryRoadStack delivery{workspace, paste, settings, clock};
    // The permission is passed as a callable and read at each ask, so a test can withdraw it in
    // the middle of a switch.
    ChatSwitchExecutor executor{delivery.hostActivation,
                                delivery.road,
                                paste,
                                workspace,
                                [this] { return accessibilityGranted; },
                                clock,
                                eventLog};
    CapabilityDispatcher dispatcher{profiles, extraction, executor, enumerator, perApp, clock};

    CapabilityFixture()
    {
        tree.setMainWindow(editorPid, window);
        window->add(ScriptedElement::make(AccessibilityRole::button, u"Marketing plan"_s));
        window->add(ScriptedElement::make(AccessibilityRole::button, u"Rust learning"_s));
    }

    // Starts a task and moves the clock in small steps until it ends (or a minute has passed).
    template <typename T>
    std::shared_ptr<TaskProbe<T>> drive(QCoro::Task<T> task, qint64 stepMs = 10)
    {
        // Time moves only here, so a task that never waits ends with the clock untouched. With 10
        // ms steps the loop gives up after 6000 rounds and returns an unfinished probe. stepMs
        // must be positive, or the limit is never reached.
        auto probe = TaskProbe<T>::start(std::move(task));
        for (qint64 elapsed = 0; !probe->finished() && elapsed < 60000; elapsed += stepMs)
            clock.advance(stepMs);
        return probe;
    }
    // foreground only names the application to the dispatcher; it does not bring that application
    // to the front of the workspace.
    std::shared_ptr<TaskProbe<CapabilityDispatcher::DispatchResult>> dispatch(const QString &transcript,
                                                                               const QString &foreground = editor)
    {
        return drive(dispatcher.dispatchIfMatch(transcript, foreground));
    }

    [[nodiscard]] QList<ScriptedKeyPoster::Posted> keysWithoutDwell() const
    {
        // Works on a copy with the dwell times set to zero, so comparisons cover the keys, their
        // modifiers and their order, but not how long each was held.
        QList<ScriptedKeyPoster::Posted> keysPosted = keys.posted();
        for (auto &key : keysPosted)
            key.dwellMs = 0;
        return keysPosted;
    }
};
