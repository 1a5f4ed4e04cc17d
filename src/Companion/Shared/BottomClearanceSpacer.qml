import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Shared

// The band along the bottom of a view that its window's bottom clearance keeps free: anchor it to
// the view's bottom and the controls above it. A clearance that comes and goes while the window
// stays put (the island's answer card) glides rather than jumps.
Item {
    objectName: "bottomClearance"
    height: BottomClearance.height
    enabled: false

    Behavior on height {
        enabled: !UiEnvironment.reduceMotion
        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
    }
}
