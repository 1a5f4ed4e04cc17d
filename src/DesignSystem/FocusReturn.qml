import QtQuick

// Hands the keyboard back, when a sheet or dialog over the window closes, to the control that held
// it when it opened (the menu's button for an item of a menu that has gone since): left alone, the
// keyboard would land on the window itself, where the next Tab starts from nowhere. A control
// reached from the keyboard gets its ring back with it.
QtObject {
    // The control that held the keyboard when the sheet opened.
    property Item opener: null
    property bool openerRinged: false

    // On opening, in `window`.
    function take(window) {
        takeFrom(window ? window.activeFocusItem : null)
    }
    // On opening, from `item`, for a dialog that has taken the keyboard already when it says it opens.
    function takeFrom(item) {
        opener = item
        openerRinged = opener !== null && opener.visualFocus === true
    }

    // Once closed, in `window`, whose popups lie in `overlay`: nothing is taken from another sheet
    // or a control of the page that has the keyboard by then. What lies in `closed` (the item of
    // the popup just closed, where known) holds it no longer.
    function give(window, overlay, closed) {
        const target = reachable(opener)
        opener = null
        if (!window || !target)
            return
        // A control of the popup just closed may still hold it: hidden now, it counts as nowhere, as
        // does the window itself (a dialog drawn in the window leaves it there).
        const now = window.activeFocusItem
        const nowhere = !now || !now.visible || within(now, closed) || now === window.contentItem
            || now === window.contentItem.parent
        if (!nowhere && (within(now, overlay) || now.activeFocusOnTab))
            return
        target.forceActiveFocus(openerRinged ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    // An item of a menu hands it to the menu's button: the menu has closed by now.
    function reachable(item) {
        const target = item && item.menu ? item.menu.parent : item
        return usable(target) ? target : null
    }

    function usable(item) {
        return item !== null && item !== undefined && item.visible && item.enabled
    }

    function within(item, ancestor) {
        for (let at = item; at && ancestor; at = at.parent) {
            if (at === ancestor)
                return true
        }
        return false
    }
}
