import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// One stage of the First App step's guided panel: a header with the stage's number (a checkmark
// once passed), its title and, while closed and reachable, a summary of the choice; open, the
// stage's section and the step's error line under it.
Item {
    id: card

    property int stage: 0
    property string title
    property string summary
    // "active", "done", "reached" or "ahead".
    property string cardState: "ahead"
    property bool locked: false
    property string errorText
    property bool reduceMotion: false
    property Component sectionComponent

    readonly property bool active: cardState === "active"
    readonly property bool reachable: cardState !== "ahead"

    signal headerClicked()

    function focusHeader(reason) {
        header.forceActiveFocus(reason)
    }

    implicitHeight: cardColumn.height

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.surface
        border.width: 1
        border.color: Theme.rule
    }

    Column {
        id: cardColumn
        width: parent.width

        AbstractButton {
            id: header
            objectName: "stageHeader:" + card.stage
            width: parent.width
            height: headerRow.height + 40
            enabled: card.reachable && !card.locked
            focusPolicy: Qt.StrongFocus
            // Read as a disclosure, open or closed (ControlAccessibility.h).
            readonly property bool expanded: card.active
            Accessible.name: card.title
            // The choice made there, as the closed header shows it.
            Accessible.description: card.reachable && !card.active ? card.summary : ""
            onClicked: card.headerClicked()
            background: Item {
                // Inside the card, whose own outline runs round it.
                FocusRing { control: header; shapeRadius: 14; anchors.margins: 2 }
            }
            contentItem: Item {
                Row {
                    id: headerRow
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 12
                    Rectangle {
                        width: 30
                        height: 30
                        radius: 15
                        color: "transparent"
                        border.width: 1
                        border.color: card.active ? Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.8) : Theme.rule
                        Text {
                            anchors.centerIn: parent
                            visible: card.cardState !== "done"
                            text: card.stage + 1
                            font: OnboardingType.text(14, Font.Medium)
                            color: card.active ? Theme.amber : Theme.fg2
                        }
                        SymbolIcon {
                            anchors.centerIn: parent
                            visible: card.cardState === "done"
                            width: 12
                            height: 12
                            symbol: "checkmark"
                            color: Theme.fg2
                        }
                    }
                    Column {
                        width: headerRow.width - 30 - 11 - 2 * headerRow.spacing
                        spacing: 4
                        Text {
                            width: parent.width
                            text: card.title
                            font: OnboardingType.text(17, Font.DemiBold)
                            color: card.reachable ? Theme.fg : Theme.fg3
                            wrapMode: Text.Wrap
                        }
                        ReadText {
                            visible: card.reachable && !card.active
                            width: parent.width
                            text: card.summary
                            font: OnboardingType.text(14, Font.Normal)
                            color: Theme.fg2
                            wrapMode: Text.Wrap
                        }
                    }
                    SymbolIcon {
                        width: 11
                        height: 11
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "chevron.down"
                        color: Theme.fg3
                        rotation: card.active ? 180 : 0
                    }
                }
            }
        }

        Loader {
            id: body
            active: card.active
            visible: active
            x: 20
            width: parent.width - 40
            opacity: active ? 1 : 0
            sourceComponent: Column {
                width: body.width
                spacing: 14
                bottomPadding: 20
                Loader {
                    width: parent.width
                    sourceComponent: card.sectionComponent
                    onLoaded: item.width = Qt.binding(() => width)
                }
                Text {
                    visible: card.errorText !== ""
                    width: parent.width
                    text: card.errorText
                    font: OnboardingType.text(14, Font.Normal)
                    color: Theme.fg2
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
            Behavior on opacity { enabled: !card.reduceMotion; NumberAnimation { duration: 200 } }
        }
    }
}
