// Everything the companion window's models and views reach, real where it runs here (settings,
// the permission watcher over a scripted probe, the app state, an in-memory store, the UI trace
// over a recording log) and scripted where the desktop or the backend stands behind it; every
// service slot is set while the world lives.
#pragma once

#include "AppState/AppState.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Shared/CompanionSettings.h"
#include "Companion/Shared/CompanionSharedServices.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Localization/LocalizationController.h"
#include "Models/ModelContainer.h"
#include "support/ManualClock.h"
#include "support/QuickItemSearch.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedCompanionUpdates.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedPermissionProbe.h"
#include "support/ScriptedSessionAvailability.h"
#include "support/ScriptedUiEnvironment.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

struct CompanionWorld {
    CompanionWorld()
        : settings(dir.filePath(QStringLiteral("settings.conf")))
        , localization(settings, {QStringLiteral("en-US")}, QStringLiteral(":/i18n"))
        , store(ModelContainer::open(dir.filePath(QStringLiteral("store/nolvar.store"))))
    {
        settings.set(CompanionSettings::onboardingCompleted, true);
        ServiceSlot<Clock>::set(&clock);
        ServiceSlot<UITrace>::set(&trace);
        ServiceSlot<UiEnvironment>::set(&environment);
        ServiceSlot<AppState>::set(&appState);
        ServiceSlot<SessionAvailability>::set(&session);
        ServiceSlot<SettingsStore>::set(&settings);
        ServiceSlot<CompanionUpdates>::set(&updates);
        ServiceSlot<LocalizationController>::set(&localization);
        ServiceSlot<ModelContainer>::set(store.get());
        ServiceSlot<PermissionWatcherService>::set(&watcher);
        ServiceSlot<DictationModeController>::set(&modes);
    }
    ~CompanionWorld()
    {
        ServiceSlot<Clock>::set(nullptr);
        ServiceSlot<UITrace>::set(nullptr);
        ServiceSlot<UiEnvironment>::set(nullptr);
        ServiceSlot<AppState>::set(nullptr);
        ServiceSlot<SessionAvailability>::set(nullptr);
        ServiceSlot<SettingsStore>::set(nullptr);
        ServiceSlot<CompanionUpdates>::set(nullptr);
        ServiceSlot<LocalizationController>::set(nullptr);
        ServiceSlot<ModelContainer>::set(nullptr);
        ServiceSlot<PermissionWatcherService>::set(nullptr);
        ServiceSlot<DictationModeController>::set(nullptr);
    }
    CompanionWorld(const CompanionWorld &) = delete;
    CompanionWorld &operator=(const CompanionWorld &) = delete;

    // The watcher's first refresh, with the probe's answers as they stand.
    void refreshPermissions()
    {
        watcher.forceRefresh();
        QTRY_VERIFY(watcher.hasCompletedInitialRefresh());
    }

    // The item named `name` in the visual tree under `root`.
    static QQuickItem *findItem(QQuickItem *root, const QString &name) { return findQuickItem(root, name); }

    // Loads `qmlFile` from the real modules into `view` and shows it; false, with the errors
    // printed, when it does not load.
    static bool load(QQuickView &view, const QString &qmlFile)
    {
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setSource(QUrl::fromLocalFile(qmlFile));
        if (view.status() != QQuickView::Ready) {
            for (const auto &error : view.errors())
                qWarning() << error.toString();
            return false;
        }
        view.show();
        // Typed keys reach only the focused field of an active window; on a busy X server the
        // activation lands well after the first frame.
        view.requestActivate();
        return QTest::qWaitForWindowExposed(&view) && QTest::qWaitForWindowActive(&view);
    }

    QStringList traceMessages() const
    {
        QStringList messages;
        for (const auto &entry : log.entries())
            messages << entry.message;
        return messages;
    }

    QTemporaryDir dir;
    SettingsStore settings;
    ManualClock clock;
    RecordingEventLog log;
    UITrace trace{log};
    ScriptedUiEnvironment environment;
    AppState appState;
    ScriptedSessionAvailability session;
    ScriptedCompanionUpdates updates;
    LocalizationController localization;
    std::unique_ptr<ModelContainer> store;
    ServiceHealthCoordinator health{clock};
    ScriptedPermissionProbe probe;
    RecordingAnalyticsSink analytics;
    RecordingEventLog watcherLog;
    PermissionWatcherService watcher{probe, settings, clock, health, analytics, watcherLog};
    ScriptedListeningModes modes;
};
