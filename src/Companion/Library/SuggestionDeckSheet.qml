import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects as Effects
import Nolvar.DesignSystem
import Nolvar.Companion.Library

// Goes through the pending dictionary suggestions one card at a time: teach (the button, Return
// or y) or skip (the button, Escape or n). Every taught card sets off a burst; the last one ends
// in "All caught up", whose Done (or Return) closes the deck.
LibrarySheet {
    id: sheet

    readonly property SuggestionDeckModel deck: SuggestionDeckModel {}
    readonly property bool reduceMotion: UiEnvironment ? UiEnvironment.reduceMotion : false

    objectName: "deckSheet"
    width: 560
    height: 480
    onOpened: deck.appeared()

    Shortcut { sequences: ["Return", "Enter"]; enabled: sheet.opened && sheet.deck.hasCard; onActivated: sheet.deck.accept() }
    Shortcut { sequence: "Escape"; enabled: sheet.opened && sheet.deck.hasCard; onActivated: sheet.deck.skip() }
    // Escape skips cards; a run of them must not close the deck when the last card goes.
    closesOnEscape: false
    Shortcut { sequence: "y"; enabled: sheet.opened && sheet.deck.hasCard; onActivated: sheet.deck.accept() }
    Shortcut { sequence: "n"; enabled: sheet.opened && sheet.deck.hasCard; onActivated: sheet.deck.skip() }
    Shortcut { sequences: ["Return", "Enter"]; enabled: sheet.opened && !sheet.deck.hasCard; onActivated: sheet.dismiss() }

    component ActionButton: AbstractButton {
        FocusRing { control: parent }
        id: action
        property bool primary: false
        topPadding: 12; bottomPadding: 12
        contentItem: Text {
            text: action.text
            color: action.primary ? "white" : Theme.fg2
            font: Theme.sans(14, Font.DemiBold)
            horizontalAlignment: Text.AlignHCenter
        }
        background: Item {
            GradientFill { anchors.fill: parent; visible: action.primary; radius: 8; gradient: Theme.gradient }
            Rectangle {
                anchors.fill: parent
                visible: !action.primary
                radius: 8
                color: Theme.surface
                border.width: 1
                border.color: Theme.rule
            }
        }
    }
    component KeyChip: Row {
        property string key
        property string word
        spacing: 6
        Rectangle {
            width: keyText.implicitWidth + 12
            height: keyText.implicitHeight + 4
            radius: 4
            color: "transparent"
            border.width: 1
            border.color: LibraryPresentation.faded(Theme.fg3, 0.4)
            Text { id: keyText; anchors.centerIn: parent; text: parent.parent.key; color: Theme.fg3; font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1.2, true) }
        }
        Text { text: parent.word; color: Theme.fg3; font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1.2, true) }
    }

    contentItem: Item {
        clip: true

        ParticleField {
            anchors.fill: parent
            shape: ParticleField.Scatter
            count: 180
            palette: [Theme.pink, Theme.purple, Theme.cyan]
            opacity: 0.45
        }

        // The card
        Item {
            id: card
            objectName: "deckCard"
            anchors.fill: parent
            anchors.margins: 32
            visible: sheet.deck.hasCard
            transformOrigin: Item.Center
            scale: sheet.deck.cardState === "accepting" ? 0.86 : sheet.deck.cardState === "skipping" ? 0.97 : 1
            opacity: sheet.deck.cardState === "idle" ? 1 : 0
            transform: Translate { y: sheet.deck.cardState === "skipping" ? 28 : 0; Behavior on y { NumberAnimation { duration: 280; easing.type: Easing.OutCubic } } }
            Behavior on scale { NumberAnimation { duration: sheet.deck.cardState === "accepting" ? 360 : 0; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: sheet.deck.cardState === "idle" ? 0 : 300; easing.type: Easing.OutCubic } }

            Item {
                id: topBar
                width: parent.width
                height: title.implicitHeight
                HeadingText { id: title; text: qsTr("Should I learn this?"); color: Theme.fg; font: Theme.sans(14, Font.DemiBold) }
                ReadText {
                    objectName: "deckProgress"
                    anchors.right: parent.right
                    anchors.baseline: title.baseline
                    visible: sheet.deck.deckSize > 0
                    text: qsTr("%1 / %2").arg(sheet.deck.position).arg(sheet.deck.deckSize)
                    color: Theme.fg3
                    font: Nolvar.tracked(Theme.mono(11, Font.DemiBold), 1.4, false)
                }
            }
            Column {
                id: body
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -24
                width: parent.width
                spacing: 20
                Accessible.role: Accessible.StaticText
                Accessible.name: sheet.deck.accessibleLabel
                Column {
                    width: parent.width
                    spacing: 4
                    ReadText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: qsTr("I heard you say"); color: Theme.fg3; font: Theme.sans(13, Font.Normal) }
                    ReadText {
                        objectName: "deckCandidate"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("\u201C%1\u201D").arg(sheet.deck.candidate)
                        color: Theme.fg3
                        font.family: Theme.sans(28, Font.Medium).family
                        font.pixelSize: 28
                        font.strikeout: true
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 20
                        elide: Text.ElideRight
                    }
                }
                ReadText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: qsTr("but I wrote"); color: Theme.fg2; font: Theme.sans(13, Font.Normal) }
                Item {
                    width: parent.width
                    height: replacement.height
                    // What Nolvar wrote is painted with the brand gradient; without the effects
                    // the plain text stands for it.
                    ReadText {
                        id: replacement
                        objectName: "deckReplacement"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("\u201C%1\u201D").arg(sheet.deck.displayReplacement)
                        color: Theme.fg
                        font: Nolvar.tracked(Theme.sans(40, Font.DemiBold), -0.5, false)
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: 24
                        elide: Text.ElideRight
                    }
                    Loader {
                        objectName: "deckReplacementPaint"
                        anchors.fill: replacement
                        active: Nolvar.effects
                        sourceComponent: Item {
                            // Across the letters themselves, so a short word shows the whole gradient.
                            GradientFill {
                                id: paint
                                x: (parent.width - width) / 2
                                width: Math.min(parent.width, replacement.contentWidth)
                                height: parent.height
                                gradient: Theme.gradient
                            }
                            ShaderEffectSource {
                                id: paintLayer
                                anchors.fill: parent
                                sourceItem: paint
                                sourceRect: Qt.rect(-paint.x, 0, parent.width, parent.height)
                                hideSource: true
                                visible: false
                            }
                            ShaderEffectSource { id: letters; anchors.fill: parent; sourceItem: replacement; hideSource: true; visible: false }
                            Effects.OpacityMask {
                                anchors.fill: parent
                                source: paintLayer
                                maskSource: letters
                            }
                        }
                    }
                }
                ReadText {
                    objectName: "deckFrequency"
                    visible: sheet.deck.humanFrequency.length > 0
                    width: parent.width
                    topPadding: 12
                    horizontalAlignment: Text.AlignHCenter
                    text: sheet.deck.humanFrequency
                    color: Theme.fg3
                    font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1.3, true)
                }
            }
            Column {
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 12
                Row {
                    width: parent.width
                    spacing: 12
                    ActionButton {
                        objectName: "deckSkip"
                        width: (parent.width - 12) / 2
                        text: qsTr("Skip")
                        onClicked: sheet.deck.skip()
                    }
                    ActionButton {
                        objectName: "deckTeach"
                        width: (parent.width - 12) / 2
                        primary: true
                        text: qsTr("Teach Nolvar")
                        onClicked: sheet.deck.accept()
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16
                    KeyChip { key: "\u21B5"; word: qsTr("teach") }
                    KeyChip { key: "esc"; word: qsTr("skip") }
                }
            }
        }

        // All caught up
        Column {
            objectName: "allCaughtUp"
            anchors.centerIn: parent
            visible: !sheet.deck.hasCard
            spacing: 16
            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48; height: 48
                symbol: "checkmark.circle.fill"
                color: Theme.cyan
            }
            HeadingText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("All caught up"); color: Theme.fg; font: Theme.sans(22, Font.DemiBold) }
            ReadText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("I’ll keep listening."); color: Theme.fg2; font: Theme.sans(13, Font.Normal) }
            Item { width: 1; height: 16 }
            ActionButton {
                objectName: "deckDone"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(180, implicitWidth)
                leftPadding: 18; rightPadding: 18
                primary: true
                text: qsTr("Done")
                onClicked: sheet.dismiss()
            }
        }

        // A new burst for every taught card; none under reduced motion.
        Repeater {
            model: sheet.deck.burstId > 0 && !sheet.reduceMotion ? [sheet.deck.burstId] : []
            ParticleBurst {
                objectName: "burst"
                anchors.fill: parent
                palette: [Theme.pink, Theme.purple, Theme.cyan]
                NumberAnimation on elapsed { from: 0; to: 0.7; duration: 700 }
            }
        }
    }
}
