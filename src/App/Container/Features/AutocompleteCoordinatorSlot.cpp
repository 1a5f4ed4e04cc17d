/*
 * Assembles the autocomplete coordinator from the desktop, permission, suggestion and text
 * delivery services. The keyboard levels, key grabber and dropdown panel are helpers in slots
 * whose names start with the coordinator's. Permissions reach it in two ways: through functions it
 * can call, and through a signal that reports a changed snapshot.
 */
#include "App/Container/FeatureSlots.h"

#include "Autocomplete/Coordinator/AutocompleteCoordinator.h"
#include "Autocomplete/UI/SuggestionDropdownPanel.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Keys/X11HotkeyGrabber.h"
#include "Platform/Keys/X11KeyboardLevels.h"
#include "TextDelivery/TextDeliveryRoad.h"

#include <QGuiApplication>

AutocompleteCoordinator &FeatureSlots::autocompleteCoordinator()
{
    return m_slots.slot<AutocompleteCoordinator>("autocompleteCoordinator", [this] {
        // The levels and the grabber below are both built on the container's X11 connection.
        auto &levels = m_slots.slot<X11KeyboardLevels>("autocompleteCoordinator.keyboardLevels",
                                                       [this] { return std::make_unique<X11KeyboardLevels>(x11Connection()); });
        // The dropdown's key grabs come and go with the dropdown: a grabber of their own.
        auto &tapGrabber = m_slots.slot<X11HotkeyGrabber>("autocompleteCoordinator.tapGrabber",
                                                          [this] { return std::make_unique<X11HotkeyGrabber>(x11Connection()); });
        auto &panel = m_slots.slot<SuggestionDropdownPanel>("autocompleteCoordinator.dropdownPanel",
                                                            [] { return std::make_unique<SuggestionDropdownPanel>(); });
        // The last entry is a function because its answer changes over time: it is true only while
        // this application itself is the active one.
        AutocompleteCoordinator::Desktop desktop{
            rawInputObserver(), levels, tapGrabber, workspace(), focusedElementReader(), windowControl(),
            [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }};
        // The four functions below capture this reference, so the watcher must outlive the
        // coordinator.
        PermissionWatcherService &watcher = permissionWatcherService();
        AutocompleteCoordinator::Permissions permissions{
            [&watcher] { watcher.forceRefresh(); },
            [&watcher](Permission permission) { return watcher.runtimeStatus(permission); },
            [&watcher] { return watcher.snapshot(); },
            [&watcher] { return watcher.inputMonitoringGrantedNow(); }};
        auto coordinator = std::make_unique<AutocompleteCoordinator>(
            autocompleteSettingsService(), focusedAppService(), eventLog(), &modelContainer(), desktop,
            std::move(permissions), autocompleteService(), panel, textDeliveryRoad(), clock());
        // Connected only once the coordinator exists, so an earlier snapshot change does not reach
        // it by this signal. The coordinator is the receiver, so Qt drops the connection when it
        // is destroyed.
        QObject::connect(&watcher, &PermissionWatcherService::snapshotChanged, coordinator.get(),
                         &AutocompleteCoordinator::permissionSnapshotChanged);
        return coordinator;
    });
}
