import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion

// The left column: the wordmark, a row per main page, and at the bottom the settings row and the
// row that shows the software updater and starts a check.
Item {
    id: sidebar

    readonly property SidebarModel model: SidebarModel {}
    readonly property color updateColor: model.updateTone === "success" ? Nolvar.success
                                         : model.updateTone === "pink" ? Nolvar.pink
                                         : model.updateTone === "blue" ? Nolvar.blue : Nolvar.textDim

    // Gives the keyboard to the row of the page shown, with `reason`.
    function takeKeyboard(reason) {
        for (let i = 0; i < pageRows.count; ++i) {
            const row = pageRows.itemAt(i)
            if (row && row.active) {
                row.forceActiveFocus(reason)
                return
            }
        }
    }

    Column {
        id: top
        x: 20
        y: 22
        width: sidebar.width - 40
        spacing: 0

        Item {
            width: parent.width
            height: 6 + wordmark.height + 30
            // Until the artwork exists the wordmark is set in the serif face.
            Text {
                id: wordmark
                objectName: "wordmark"
                x: 8
                y: 6
                height: 28
                text: "Nolvar"
                color: Nolvar.text
                font: Nolvar.face("InstrumentSerif-Italic", 28)
                verticalAlignment: Text.AlignVCenter
                Accessible.name: qsTr("nolvar")
            }
        }
        Column {
            width: parent.width
            spacing: 7
            Repeater {
                id: pageRows
                objectName: "pageRows"
                model: sidebar.model.primaryRows
                AbstractButton {
                    id: navRow
                    required property var modelData
                    readonly property bool active: modelData.route === sidebar.model.route
                    objectName: "nav:" + modelData.route
                    width: parent.width
                    hoverEnabled: true
                    leftPadding: 11
                    rightPadding: 11
                    topPadding: 8
                    bottomPadding: 8
                    Accessible.name: modelData.label
                    Accessible.selected: active
                    onClicked: sidebar.model.select(modelData.route)
                    contentItem: Row {
                        spacing: 11
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 16
                            height: 16
                            symbol: navRow.modelData.glyph
                            color: navRow.active ? Nolvar.violet : navRow.hovered ? Nolvar.text : Nolvar.textMute
                        }
                        Text {
                            objectName: "label:" + navRow.modelData.route
                            anchors.verticalCenter: parent.verticalCenter
                            text: navRow.modelData.label
                            font: Nolvar.sans(13, Font.Medium)
                            color: navRow.active ? Nolvar.text : Nolvar.textDim
                            Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
                        }
                    }
                    background: Item {
                        Rectangle {
                            anchors.fill: parent
                            radius: 9
                            color: navRow.active ? Nolvar.hex(0xFFFFFF, 0.09)
                                                 : navRow.hovered ? Nolvar.hex(0xFFFFFF, 0.04) : "transparent"
                            Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
                        }
                        RimStroke {
                            anchors.fill: parent
                            visible: navRow.active
                            radius: 9
                            color: Nolvar.hex(0xFFFFFF, 0.14)
                            fadeTo: 0.5
                        }
                        Rectangle {
                            objectName: "activeIndicator"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 2
                            height: 18
                            radius: 1
                            color: Nolvar.violet
                            opacity: navRow.active ? 1 : 0
                            scale: navRow.active ? 1 : 0.6
                            Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
                            Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
                        }
                        FocusRing { control: navRow; shapeRadius: 9 }
                    }
                }
            }
        }
    }

    Column {
        id: footer
        x: 20
        width: sidebar.width - 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 22
        spacing: 2

        Item { width: parent.width; height: 10 }
        Rectangle { width: parent.width; height: 1; color: Nolvar.hairline }
        Item { width: parent.width; height: 10 }

        Repeater {
            model: sidebar.model.bottomRows
            AbstractButton {
                id: footerRow
                required property var modelData
                readonly property color tone: modelData.route === sidebar.model.route ? Nolvar.text : Nolvar.textDim
                objectName: "nav:" + modelData.route
                width: parent.width
                hoverEnabled: true
                leftPadding: 11
                rightPadding: 11
                topPadding: 8
                bottomPadding: 8
                Accessible.name: modelData.label
                Accessible.selected: modelData.route === sidebar.model.route
                onClicked: sidebar.model.select(modelData.route)
                contentItem: Row {
                    spacing: 11
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 15
                        height: 15
                        symbol: footerRow.modelData.glyph
                        color: footerRow.tone
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: footerRow.modelData.label
                        font: Nolvar.sans(12.5, Font.Normal)
                        color: footerRow.tone
                    }
                }
                background: Rectangle {
                    radius: 9
                    color: footerRow.hovered ? Nolvar.hex(0xFFFFFF, 0.04) : "transparent"
                    FocusRing { control: footerRow; shapeRadius: 9 }
                }
            }
        }
        AbstractButton {
            id: updateRow
            objectName: "updateRow"
            width: parent.width
            hoverEnabled: true
            leftPadding: 11
            rightPadding: 11
            topPadding: 8
            bottomPadding: 8
            // Where no check can run the row only tells why, on hover and to the screen reader;
            // Tab still stops on it, so that a reader reaches what it says.
            focusPolicy: sidebar.model.updateCheckable ? Qt.StrongFocus : Qt.TabFocus
            Accessible.role: sidebar.model.updateCheckable ? Accessible.Button : Accessible.StaticText
            Accessible.name: sidebar.model.updateLabel
            Accessible.description: sidebar.model.updateDetail
            onClicked: sidebar.model.checkForUpdates()
            contentItem: Item {
                implicitHeight: Math.max(updateLabel.implicitHeight, 18)
                SymbolIcon {
                    id: updateGlyph
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15
                    height: 15
                    symbol: sidebar.model.updateGlyph
                    color: sidebar.updateColor
                }
                // A long version wraps onto more lines rather than being cut.
                Text {
                    id: updateLabel
                    objectName: "updateLabel"
                    x: updateGlyph.width + 11
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - (refreshGlyph.visible ? refreshGlyph.width + 11 : 0)
                    text: sidebar.model.updateLabel
                    wrapMode: Text.Wrap
                    font: Nolvar.sans(12.5, Font.Normal)
                    color: updateRow.hovered ? Nolvar.text : Nolvar.textDim
                }
                SymbolIcon {
                    id: refreshGlyph
                    objectName: "updateCheckGlyph"
                    visible: sidebar.model.updateCheckable
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11
                    height: 11
                    symbol: "arrow.clockwise"
                    color: sidebar.updateColor
                    opacity: updateRow.hovered ? 1 : 0.6
                }
            }
            background: Rectangle {
                radius: 9
                color: updateRow.hovered && sidebar.model.updateCheckable
                       ? Qt.rgba(sidebar.updateColor.r, sidebar.updateColor.g, sidebar.updateColor.b, 0.08)
                       : "transparent"
                FocusRing { control: updateRow; shapeRadius: 9 }
            }
            Tooltip {
                objectName: "updateTooltip"
                text: sidebar.model.updateDetail
            }
        }
    }
}
