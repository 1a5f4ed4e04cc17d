import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared

// The frame every sheet of the library shares: a fixed-size modal panel centred above the band the
// window keeps clear, on the window's background, that its own controls close, and Escape as their Cancel would.
CompanionSheet {
    id: sheet

    // Emitted by the sheet's content when it is done; the presenter then drops the sheet.
    signal dismissed()

    // Off while the sheet gives Escape a meaning of its own.
    property bool closesOnEscape: true

    function dismiss() {
        close()
        dismissed()
    }

    Shortcut {
        sequence: "Escape"
        enabled: sheet.opened && sheet.closesOnEscape
        onActivated: sheet.dismiss()
    }

    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle {
        color: Theme.bg
        radius: 12
        border.width: 1
        border.color: Nolvar.hairline
    }
}
