import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Nolvar.DesignSystem
import Nolvar.Companion.Settings
import Nolvar.Companion.Shared

// The enrolment wizard as a sheet over the window. Each opening builds a fresh wizard and each
// closing destroys it, which discards whatever recordings no commit has taken.
CompanionSheet {
    id: sheet

    objectName: "enrollmentSheet"
    edgeMargin: 24
    width: parent ? Math.min(parent.width - 2 * edgeMargin, 760) : 760
    height: Math.min(maximumHeight, 660)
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
