import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The two panes the sidebar leaves out, side by side, as a test reaches them.
Item {
    width: 1400
    height: 900

    NolvarBackground { anchors.fill: parent }
    ServiceHealthPane { width: 700; height: parent.height }
    PrivacyPane { x: 700; width: 700; height: parent.height }
}
