import QtQuick
import QtQuick.Layouts
import Nolvar.DesignSystem

// One alternative: its shortcut badge (Control and its number, with the Tab mark when selected)
// and its text on one line.
Rectangle {
    id: row

    property int position
    property string suggestion
    property bool isSelected: false

    implicitHeight: line.implicitHeight + 8
    radius: 5
    color: row.isSelected ? Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.15) : "transparent"

    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("Suggestion %1: %2").arg(row.position + 1).arg(row.suggestion)
    Accessible.description: row.isSelected ? qsTr("Press Tab to accept")
                                           : qsTr("Press Control %1 to insert").arg(row.position + 1)
    Accessible.selected: row.isSelected
    Accessible.selectable: true

    // The row speaks as one element: its parts stay out of the accessibility tree.
    RowLayout {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        width: parent.width - 20
        spacing: 10

        Row {
            objectName: "shortcutBadge"
            Layout.preferredWidth: 28
            Layout.alignment: Qt.AlignVCenter
            spacing: 1

            SymbolIcon {
                objectName: "tabMark"
                visible: row.isSelected
                Accessible.ignored: true
                symbol: "arrow.right.to.line.compact"
                color: Nolvar.textDim
                width: 9
                height: 9
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "shortcut"
                Accessible.ignored: true
                text: qsTr("Ctrl+%1").arg(row.position + 1)
                textFormat: Text.PlainText
                font: Nolvar.mono(10, Font.Medium)
                color: Nolvar.textDim
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Text {
            objectName: "suggestionText"
            Accessible.ignored: true
            Layout.fillWidth: true
            text: row.suggestion
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            font: Nolvar.sans(13, Font.Normal)
            color: row.isSelected ? Nolvar.text : Nolvar.textDim
        }
    }
}
