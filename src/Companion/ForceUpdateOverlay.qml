import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion

// The card that blocks the window while this build is below the backend's minimum: the installed
// and the required build, the button that starts the update and, when the updater cannot run,
// the link to the download page. It has no close control; clicks never reach the window below.
Item {
    id: overlay

    readonly property ForceUpdateModel model: ForceUpdateModel {}

    Rectangle {
        anchors.fill: parent
        color: Nolvar.ink
    }
    NolvarBackground {
        anchors.fill: parent
        accent: NolvarBackground.Mix
        enabled: false
    }
    // Swallows every click and wheel turn outside the card's controls.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    Item {
        id: card
        objectName: "updateCard"
        anchors.centerIn: parent
        width: Math.min(460, overlay.width - 64)
        height: content.implicitHeight + 64

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: Nolvar.hex(0x000000, 0.34)
        }
        GradientStroke {
            anchors.fill: parent
            radius: 20
            gradient: Theme.cardStroke
        }

        Column {
            id: content
            x: 32
            y: 32
            width: card.width - 64
            spacing: 20

            BrandAura {
                width: 52
                height: 52
                color: Nolvar.violet
                radius: 16
                intensity: 0.45
                GradientFill {
                    anchors.fill: parent
                    radius: 14
                    gradient: Theme.gradient
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    symbol: "arrow.down.circle.fill"
                    color: "white"
                }
            }
            Column {
                width: parent.width
                spacing: 12
                ReadText {
                    text: qsTr("UPDATE REQUIRED")
                    color: Theme.amber
                    font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1.8, false)
                }
                HeadingText {
                    text: qsTr("Update required")
                    color: Theme.fg
                    font: Nolvar.tracked(Nolvar.sans(30, Font.DemiBold), -0.9, false)
                }
                ReadText {
                    width: parent.width
                    text: qsTr("A critical update is required to keep using Nolvar.")
                    color: Theme.fg2
                    font: Nolvar.sans(14, Font.Normal)
                    wrapMode: Text.WordWrap
                }
            }
            Rectangle {
                width: parent.width
                height: rows.implicitHeight + 8
                radius: 14
                color: Theme.surface
                border.width: 1
                border.color: Theme.rule
                Column {
                    id: rows
                    x: 16
                    y: 4
                    width: parent.width - 32
                    Repeater {
                        model: [
                            { label: qsTr("Installed"), value: overlay.model.installedText, emphasized: false },
                            { label: qsTr("Required"), value: overlay.model.requiredText, emphasized: true }
                        ]
                        Column {
                            required property var modelData
                            required property int index
                            width: rows.width
                            Rectangle { visible: index > 0; width: parent.width; height: 1; color: Theme.rule }
                            Item {
                                width: parent.width
                                height: value.implicitHeight + 24
                                ReadText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.label
                                    color: Theme.fg3
                                    font: Nolvar.tracked(Nolvar.mono(11, Font.Medium), 0.6, false)
                                }
                                ReadText {
                                    id: value
                                    objectName: modelData.emphasized ? "requiredBuild" : "installedBuild"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData.value
                                    color: modelData.emphasized ? Theme.amber : Theme.fg2
                                    font: Nolvar.mono(12, Font.Medium)
                                }
                            }
                        }
                    }
                }
            }
            AbstractButton {
                id: updateButton
                objectName: "updateButton"
                width: parent.width
                topPadding: 12
                bottomPadding: 12
                Accessible.name: overlay.model.buttonLabel
                onClicked: overlay.model.pressUpdate()
                contentItem: Item {
                    implicitHeight: label.implicitHeight
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        BusyIndicator {
                            objectName: "updateSpinner"
                            visible: overlay.model.showsSpinner
                            running: visible
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        SymbolIcon {
                            visible: !overlay.model.showsSpinner
                            width: 14
                            height: 14
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "arrow.down.circle.fill"
                            color: "white"
                        }
                        Text {
                            id: label
                            objectName: "updateButtonLabel"
                            text: overlay.model.buttonLabel
                            color: "white"
                            font: Nolvar.sans(14, Font.DemiBold)
                        }
                    }
                }
                background: BrandAura {
                    color: Nolvar.violet
                    radius: 14
                    intensity: 0.35
                    GradientFill {
                        anchors.fill: parent
                        gradient: Theme.gradient
                        radius: height / 2
                    }
                }
            }
            AbstractButton {
                id: fallback
                objectName: "fallbackLink"
                visible: overlay.model.showsFallbackLink
                width: parent.width
                Accessible.name: overlay.model.fallbackLinkText
                Accessible.description: overlay.model.fallbackURL
                onClicked: overlay.model.openFallback()
                contentItem: Item {
                    implicitHeight: linkText.implicitHeight
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 11
                            height: 11
                            symbol: "safari"
                            color: Theme.fg2
                        }
                        Text {
                            id: linkText
                            text: overlay.model.fallbackLinkText
                            color: Theme.fg2
                            font: Nolvar.sans(12, Font.Medium)
                        }
                    }
                }
                background: null
                Tooltip { text: overlay.model.fallbackURL }
            }
        }
    }
}
