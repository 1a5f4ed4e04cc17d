import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Library

// Delete that asks once more before anything is lost: the first press arms it and it says so, the
// second deletes. Escape or the focus moving elsewhere puts it back.
AbstractButton {
    id: button

    property bool armed: false
    signal confirmed()

    text: armed ? qsTr("Click again to delete") : qsTr("Delete")
    Accessible.name: text
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 8; rightPadding: 8; topPadding: 6; bottomPadding: 6

    onClicked: {
        if (!armed) {
            armed = true
            return
        }
        armed = false
        confirmed()
    }
    onActiveFocusChanged: if (!activeFocus) armed = false
    // Ahead of the sheet's own Escape while armed.
    Keys.onShortcutOverride: (event) => event.accepted = armed && event.key === Qt.Key_Escape
    Keys.onEscapePressed: (event) => {
        event.accepted = armed
        armed = false
    }

    contentItem: Row {
        spacing: 5
        SymbolIcon { width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; symbol: "trash"; color: button.armed ? "white" : LibraryPresentation.faded(Theme.pink, 0.85) }
        Text { text: button.text; color: button.armed ? "white" : LibraryPresentation.faded(Theme.pink, 0.85); font: Nolvar.sans(13, Font.DemiBold) }
    }
    background: Rectangle {
        radius: height / 2
        color: button.armed ? LibraryPresentation.faded(Theme.pink, 0.75) : (button.hovered ? LibraryPresentation.faded(Theme.pink, 0.10) : "transparent")
        FocusRing { control: button }
    }
}
