import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Nolvar.DesignSystem

// The frame every sheet of the library shares: a fixed-size modal panel centred on the window,
// on the window's background, that only its own controls close.
Popup {
    id: sheet

    // Emitted by the sheet's content when it is done; the presenter then drops the sheet.
    signal dismissed()

    function dismiss() {
        close()
        dismissed()
    }

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: Rectangle {
        color: Theme.bg
        radius: 12
        border.width: 1
        border.color: Nolvar.hairline
    }
}
