/*
 * Wires the clipboard hotkey service to its key grabber, text delivery, selection capture and
 * authorization gate. After construction it also gets a check for held keys and a connection to
 * the permission watcher.
 */
#include "App/Container/FeatureSlots.h"

#include "Auth/AuthGate.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Keys/X11HotkeyGrabber.h"
#include "Platform/X11/X11HeldKeys.h"
#include "TextDelivery/NolvarClipboardHotkeyService.h"
#include "TextDelivery/TextDeliveryRoad.h"

NolvarClipboardHotkeyService &FeatureSlots::nolvarClipboardHotkeyService()
{
    return m_slots.slot<NolvarClipboardHotkeyService>("nolvarClipboardHotkeyService", [this] {
        // A slot of its own keeps this grabber apart from the one autocomplete uses, though both
        // are built on the container's X11 connection.
        auto &grabber = m_slots.slot<X11HotkeyGrabber>("nolvarClipboardHotkeyService.grabber",
                                                       [this] { return std::make_unique<X11HotkeyGrabber>(x11Connection()); });
        auto service = std::make_unique<NolvarClipboardHotkeyService>(
            nolvarClipboardService(), textDeliveryRoad(), selectionCapture(), grabber, workspace(),
            [this](const QString &source) { return authGate().allowOrDeny(source); }, settings(), clock(), eventLog());
        // x11Connection() runs now, when the lambda is made; the held keys are read at each call.
        service->setKeysHeld([&connection = x11Connection()] { return X11HeldKeys::anyDown(connection); });
        // Only a change of the input-monitoring status rebuilds: the other permissions leave it alone.
        auto *watcher = &permissionWatcherService();
        // The unique_ptr is moved out on return, but the object keeps its address, so the lambda
        // can hold this pointer. As the receiver, the object also ends the connection when it is
        // destroyed.
        auto *raw = service.get();
        QObject::connect(watcher, &PermissionWatcherService::snapshotChanged, raw,
                         [raw, last = watcher->snapshot().inputMonitoring](const PermissionSnapshot &snapshot) mutable {
                             // With a start at status A, snapshots carrying A, B, B call the
                             // service once, at the first B.
                             if (snapshot.inputMonitoring == last)
                                 return;
                             // Kept in the lambda's own copy, hence the mutable. Without this step
                             // later snapshots would still be compared with the status at
                             // connection time.
                             last = snapshot.inputMonitoring;
                             raw->inputMonitoringChanged();
                         });
        return service;
    });
}
