import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Shared

// A question of the companion window, kept clear of the band its bottom clearance holds.
NolvarAlert {
    keptClear: parent ? parent.BottomClearance.height : 0
}
