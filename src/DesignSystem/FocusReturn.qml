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
        opener = window ? window.activeFocusItem : null
        openerRinged = opener !== null && opener.visualFocus === true
    }

    // Once closed, in `window`, whose popups lie in `overlay`: nothing is taken from another sheet
    // or a control of the page that has the keyboard by then.
    function give(window, overlay) {
        const target = reachable(opener)
        opener = null
        if (!window || !target)
            return
        const now = window.activeFocusItem
        if (now && (within(now, overlay) || now.activeFocusOnTab))
            return
        target.forceActiveFocus(openerRinged ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    function reachable(item) {
        if (usable(item))
            return item
        const button = item && item.menu ? item.menu.parent : null
        return usable(button) ? button : null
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
