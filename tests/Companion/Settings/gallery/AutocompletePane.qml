import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The Smart Typing pane on its own, over the window's backdrop: the sidebar never lists it.
Item {
    width: 1000
    height: 900

    NolvarBackground { anchors.fill: parent }
    AutocompletePane { anchors.fill: parent }
}
