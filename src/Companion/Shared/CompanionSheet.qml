import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Shared

// The frame of every sheet of the companion window: a modal sheet that keeps clear of the band
// the window's bottom clearance holds, as the window's own controls do.
ModalSheet {
    keptClear: parent ? parent.BottomClearance.height : 0
}
