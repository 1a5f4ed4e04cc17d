import QtQuick
import QtQuick.Templates as T
import Nolvar.DesignSystem

// A modal question over the window: a title, what it means, and two answers: the action (in the
// danger colour when it destroys something) and Cancel. Nothing else closes it.
ModalSheet {
    id: alert

    property string title
    property string message
    property string actionText
    property bool destructive: false
    // Object names of the two answers, for the views that look them up.
    property string actionName: "alertAction"
    property string cancelName: "alertCancel"

    signal accepted()

    width: Math.min(380, parent ? parent.width - 48 : 380)
    closePolicy: T.Popup.CloseOnEscape
    padding: 20

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    background: Rectangle {
        radius: 12
        color: Nolvar.panel
        border.width: 1
        border.color: Nolvar.hairline
    }

    contentItem: Column {
        spacing: 12
        HeadingText {
            width: parent.width
            text: alert.title
            color: Theme.fg
            font: Nolvar.sans(15, Font.DemiBold)
            wrapMode: Text.WordWrap
        }
        ReadText {
            width: parent.width
            text: alert.message
            color: Theme.fg2
            font: Nolvar.sans(12, Font.Normal)
            wrapMode: Text.WordWrap
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            SecondaryButton {
                objectName: alert.cancelName
                compact: true
                text: qsTr("Cancel")
                onClicked: alert.close()
            }
            T.AbstractButton {
                id: action
                objectName: alert.actionName
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                leftPadding: 14
                rightPadding: 14
                topPadding: 7
                bottomPadding: 7
                text: alert.actionText
                Accessible.name: text
                onClicked: {
                    alert.close()
                    alert.accepted()
                }
                contentItem: Text {
                    text: action.text
                    color: alert.destructive ? "white" : Nolvar.ink
                    font: Nolvar.sans(12.5, Font.DemiBold)
                    horizontalAlignment: Text.AlignHCenter
                }
                background: Rectangle {
                    objectName: "alertActionBackground"
                    radius: height / 2
                    color: alert.destructive ? Nolvar.danger : Theme.purple
                    opacity: action.down ? 0.8 : 1
                    FocusRing { control: action }
                }
            }
        }
    }
}
