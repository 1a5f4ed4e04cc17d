import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The panes the sidebar leaves out, side by side, as a test reaches them.
Item {
    width: 2100
    height: 900

    NolvarBackground { anchors.fill: parent }
    ServiceHealthPane { width: 700; height: parent.height }
    PrivacyPane { x: 700; width: 700; height: parent.height }
    InterfacePane { x: 1400; width: 700; height: parent.height }
}
