import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The enrolment wizard as a sheet over the window. Each opening builds a fresh wizard and each
// closing destroys it, which discards whatever recordings no commit has taken.
Popup {
    id: sheet

    objectName: "enrollmentSheet"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(parent.width - 48, 760) : 760
    height: parent ? Math.min(parent.height - 48, 660) : 660
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    T.Overlay.modal: Rectangle { color: Nolvar.hex(0x000000, 0.45) }
    background: Rectangle {
        radius: 16
        color: Theme.bg
        border.width: 1
        border.color: Theme.rule
    }

    contentItem: Loader {
        active: sheet.visible
        sourceComponent: VoiceEnrollmentFlowView {
            radius: 16
            onFinished: sheet.close()
        }
    }
}
