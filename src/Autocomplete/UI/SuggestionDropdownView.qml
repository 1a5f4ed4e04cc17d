import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Nolvar.DesignSystem
import Nolvar.Autocomplete

// The list of alternatives next to the caret: a loading row while a request has no slot yet, an
// empty row, or one row per slot with its shortcut; the selected row is lit in the accent.
Item {
    id: view

    required property SuggestionDropdownViewModel viewModel

    readonly property bool showsLoading: viewModel.displayedSuggestions.length === 0 && viewModel.isLoading
    readonly property bool showsEmpty: viewModel.displayedSuggestions.length === 0 && !viewModel.isLoading

    width: 360
    implicitWidth: 360
    implicitHeight: rows.implicitHeight + 8

    Rectangle {
        objectName: "panelBackground"
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(Nolvar.panel.r, Nolvar.panel.g, Nolvar.panel.b, 0.98)
        border.width: 1
        border.color: Nolvar.hairline
        layer.enabled: Nolvar.effects
        layer.effect: Shadow { radius: 16; verticalOffset: 6; color: Qt.rgba(0, 0, 0, 0.35) }
    }

    Column {
        id: rows
        y: 4
        width: parent.width
        spacing: 0

        // Rows that are not shown take no room in the column.
        Item {
            objectName: "loadingRow"
            visible: view.showsLoading
            width: parent.width
            implicitHeight: loading.implicitHeight + 12

            RowLayout {
                id: loading
                x: 14
                width: parent.width - 28
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                Item {
                    implicitWidth: 14
                    implicitHeight: 14
                    BusyIndicator {
                        anchors.centerIn: parent
                        width: 14 / 0.55
                        height: 14 / 0.55
                        scale: 0.55
                        running: view.showsLoading
                        palette.dark: Nolvar.textDim
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Generating suggestions…")
                    textFormat: Text.PlainText
                    font: Nolvar.sans(12, Font.Normal)
                    color: Nolvar.textDim
                }
            }
        }

        Text {
            objectName: "emptyRow"
            visible: view.showsEmpty
            width: parent.width
            leftPadding: 14
            rightPadding: 14
            topPadding: 6
            bottomPadding: 6
            text: qsTr("No suggestions")
            textFormat: Text.PlainText
            font: Nolvar.sans(12, Font.Normal)
            color: Nolvar.textDim
        }

        Repeater {
            objectName: "suggestionRows"
            model: view.viewModel

            delegate: SuggestionRow {
                required property int index
                required property string text
                required property bool selected

                x: 4
                width: rows.width - 8
                position: index
                suggestion: text
                isSelected: selected
            }
        }
    }
}
