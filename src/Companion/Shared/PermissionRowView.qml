import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// One permission: its status dot, title and purpose, and at its end the one thing that can change
// it (a button), a "CHECKING" mark while the status is not from this launch, or the granted seal.
Item {
    id: row

    // A row as PermissionGateModel.rows gives it.
    property var rowState: ({})
    property bool fillsCell: false
    signal action()

    readonly property color dotColor: rowState.dotTone === "granted" ? Nolvar.success
                                     : rowState.dotTone === "denied" ? Theme.pink : Theme.fg3

    implicitWidth: Math.min(640, content.implicitWidth + 32)
    implicitHeight: content.implicitHeight + 32

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.surface
        border.width: 1
        border.color: Theme.rule
    }

    Row {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 16

        Rectangle {
            objectName: "statusDot"
            anchors.verticalCenter: row.fillsCell ? undefined : parent.verticalCenter
            width: 12
            height: 12
            radius: 6
            color: row.dotColor
        }
        Column {
            width: content.width - 12 - end.width - 2 * content.spacing
            spacing: 3
            ReadText {
                text: row.rowState.title || ""
                color: Theme.fg
                font: Nolvar.sans(15, Font.DemiBold)
                width: parent.width
                wrapMode: Text.WordWrap
            }
            ReadText {
                text: row.rowState.subtitle || ""
                color: Theme.fg2
                font: Nolvar.sans(12, Font.Normal)
                width: parent.width
                wrapMode: Text.WordWrap
            }
        }
        Item {
            id: end
            anchors.verticalCenter: parent.verticalCenter
            width: row.rowState.actionElement === "button" ? button.implicitWidth : mark.implicitWidth
            height: Math.max(button.implicitHeight, mark.implicitHeight)

            AbstractButton {
                id: button
                objectName: "rowAction"
                visible: row.rowState.actionElement === "button"
                text: row.rowState.actionLabel || ""
                // The button's words alone ("Grant") do not say which permission it asks for.
                Accessible.description: row.rowState.title || ""
                leftPadding: 12
                rightPadding: 12
                topPadding: 6
                bottomPadding: 6
                onClicked: row.action()
                contentItem: Text {
                    text: button.text
                    color: "white"
                    font: Nolvar.sans(12, Font.DemiBold)
                }
                background: GradientFill { gradient: Theme.gradient; radius: height / 2 }
            }
            Row {
                id: mark
                objectName: "rowMark"
                visible: !button.visible
                spacing: 4
                readonly property bool granted: row.rowState.actionElement === "granted"
                readonly property color tone: granted ? Nolvar.success : Theme.fg3
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    symbol: mark.granted ? "checkmark.seal.fill" : "arrow.triangle.2.circlepath"
                    color: mark.tone
                }
                ReadText {
                    objectName: "rowMarkText"
                    text: mark.granted ? (row.rowState.actionLabel || "") : qsTr("CHECKING")
                    color: mark.tone
                    font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.4, true)
                }
            }
        }
    }
}
