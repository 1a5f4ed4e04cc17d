import QtQuick
import QtQuick.Layouts
import Nolvar.DesignSystem

// The answer above the pill: its caption line, the text (five lines at most) and its buttons. A
// pressed button only calls onAction with the button's action id.
Rectangle {
    id: card

    property string text
    property string meta
    // Each: id, label, primary.
    property var actions: []
    signal action(string id)

    width: 540
    implicitHeight: column.implicitHeight + 24
    radius: 18
    property real drawnShapeRadius: radius
    color: "black"
    border.color: Qt.rgba(1, 1, 1, 0.12)
    border.width: 0.5

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: card.meta
            color: Nolvar.blue
            font.pixelSize: 10
            font.bold: true
            font.family: "monospace"
            font.letterSpacing: 1.3
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            Layout.fillWidth: true
            text: card.text
            color: "white"
            font.pixelSize: 13
            lineHeight: 1.2
            wrapMode: Text.Wrap
            maximumLineCount: 5
            elide: Text.ElideRight
        }
        Row {
            Layout.topMargin: 2
            spacing: 4
            Repeater {
                model: card.actions
                delegate: Rectangle {
                    required property var modelData
                    readonly property bool primary: modelData.primary
                    height: 24
                    width: label.implicitWidth + 20
                    radius: 5
                    color: primary ? "white" : Qt.rgba(1, 1, 1, hover.hovered ? 0.08 : 0.04)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, primary ? 0.85 : 0.14)
                    Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: parent.modelData.label
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: parent.primary ? "black" : Qt.rgba(1, 1, 1, 0.62)
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.label
                    Accessible.onPressAction: card.action(modelData.id)
                    HoverHandler { id: hover }
                    TapHandler { onTapped: card.action(parent.modelData.id) }
                }
            }
        }
    }
}
