import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The Apps destination as the window's router shows it, over the window's backdrop.
Item {
    width: 1100
    height: 760

    NolvarBackground { anchors.fill: parent }
    AppsPane { anchors.fill: parent }
}
