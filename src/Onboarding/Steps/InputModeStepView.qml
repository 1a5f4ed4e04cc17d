import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Onboarding

// The Mode step: three cards for the global listening mode. A pick switches at once; Always On
// before a voiceprint exists is held for the First App step; a refused pick says why and lists
// the permissions still missing.
OnboardingShell {
    id: step

    required property OnboardingViewModel vm

    objectName: "step:mode"
    title: qsTr("Find your rhythm.")
    bodyCopy: qsTr("Pick the global input mode for this computer. You can still override it later for specific apps.")
    primaryActionTitle: qsTr("Continue")
    canAdvance: true
    showsPrimaryAction: true
    showsHero: false
    bodyMaxWidth: 720
    story: ({ kind: "wave", visual: "onlyMyVoice" })
    horizontalPadding: 40
    onPrimaryAction: modes.continueNow()

    InputModeStepModel {
        id: modes
        vm: step.vm
    }
    Component.onCompleted: modes.appeared()

    Column {
        width: Math.min(parent.width, 980)
        spacing: 16

        Row {
            id: cards
            width: parent.width
            spacing: 16
            readonly property real cardWidth: (width - 2 * spacing) / 3
            readonly property real cardHeight: Math.max(230, alwaysOnCard.implicitHeight, wakeCard.implicitHeight, keyboardCard.implicitHeight)

            ModeChoiceCard {
                id: alwaysOnCard
                cardMode: "always_on"
                title: qsTr("Always On")
                subtitle: qsTr("Hands-free. Nolvar listens for your enrolled voice and captures full utterances automatically.")
                footnote: qsTr("Best when you want dictation to feel invisible.")
                symbol: "waveform.path.ecg"
                tint: Theme.amber
                illustration: "OnboardingAlwaysOn"
            }
            ModeChoiceCard {
                id: wakeCard
                cardMode: "wake_word"
                title: qsTr("Wake Word")
                subtitle: qsTr("Say a trigger phrase first, then dictate. The mic is hot, but the capture waits for intent.")
                footnote: qsTr("Best when you want hands-free, started by a spoken word.")
                symbol: "quote.bubble.fill"
                tint: Theme.cyan
                illustration: "OnboardingWake"
            }
            ModeChoiceCard {
                id: keyboardCard
                cardMode: "keyboard"
                title: qsTr("Touchpad / Keyboard")
                subtitle: qsTr("Push-to-talk. Double-press-hold on the touchpad or mouse, or hold %1, speak, release.").arg(modes.hotkeyName)
                footnote: qsTr("Best when you want explicit capture every time.")
                symbol: "keyboard.fill"
                tint: Theme.purple
                illustration: "OnboardingTrackpad"
            }
        }

        GlassCard {
            objectName: "pendingBanner"
            visible: modes.holdsAlwaysOn
            width: parent.width
            height: visible ? pendingText.implicitHeight + 28 : 0
            fill: Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, 0.07)
            tint: Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, 0.45)
            SymbolIcon {
                x: 14
                y: 15
                width: 13
                height: 13
                symbol: "checkmark.seal.fill"
                color: Theme.purple
            }
            ReadText {
                id: pendingText
                x: 37
                y: 14
                width: parent.width - 51
                text: qsTr("Always On is locked in. It arms itself automatically right after your voiceprint is saved at the First App step \u2014 until then Nolvar stays in push-to-talk.")
                font: OnboardingType.text(14, Font.Medium)
                color: Theme.fg2
                wrapMode: Text.Wrap
            }
        }

        GlassCard {
            objectName: "modeError"
            visible: modes.modeError !== ""
            width: parent.width
            height: visible ? messageColumn.implicitHeight + 32 : 0
            fill: Qt.rgba(Theme.pink.r, Theme.pink.g, Theme.pink.b, 0.08)
            tint: Qt.rgba(Theme.pink.r, Theme.pink.g, Theme.pink.b, 0.6)
            Column {
                id: messageColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 8
                ReadText {
                    objectName: "modeErrorText"
                    width: parent.width
                    text: modes.modeError
                    textFormat: Text.PlainText
                    font: OnboardingType.text(14, Font.Medium)
                    color: Theme.pink
                    wrapMode: Text.Wrap
                }
                Repeater {
                    objectName: "blockedRows"
                    model: modes.blockedRows
                    PermissionRowView {
                        required property var modelData
                        width: Math.min(640, messageColumn.width)
                        rowState: modelData
                        fillsCell: false
                        onAction: modes.request(modelData.permission)
                    }
                }
            }
        }

        ReadText {
            width: Math.min(parent.width, 680)
            text: qsTr("This is the default for every app. The next setup step lets you tune one app differently, including a custom wake word and after-paste action.")
            font: OnboardingType.text(14, Font.Medium)
            color: Theme.fg3
            wrapMode: Text.Wrap
        }
    }

    component ModeChoiceCard: AbstractButton {
        id: card
        property string cardMode
        property string title
        property string subtitle
        property string footnote
        property string symbol
        property color tint
        property string illustration
        readonly property bool isSelected: step.modeSelected === cardMode

        objectName: "modeCard:" + cardMode
        width: cards.cardWidth
        height: cards.cardHeight
        implicitHeight: label.implicitHeight + 32
        hoverEnabled: true
        // One mode of three: a radio button, checked while it is the mode.
        // Bound, not constant, so that it holds (ControlAccessibility.h).
        readonly property int accessibleRole: Accessible.RadioButton
        Accessible.role: accessibleRole
        Accessible.name: title
        Accessible.description: [subtitle, footnote].filter(part => part !== "").join(" ")
        Accessible.checked: isSelected
        onClicked: step.pickMode(cardMode)
        contentItem: Item {}
        background: Rectangle {
            radius: 16
            color: card.hovered ? Qt.rgba(1, 1, 1, 0.045) : Theme.surface
            border.width: card.isSelected ? 1.5 : 1
            border.color: card.isSelected ? Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.72) : Theme.rule
            Behavior on border.color { ColorAnimation { duration: 400; easing.type: Easing.InOutQuad } }
            FocusRing { control: card; shapeRadius: 16 }

            Column {
                id: label
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 14
                OnboardingModeImage {
                    width: parent.width
                    // On a short window the picture gives up height first, so that each card's
                    // name shows without scrolling.
                    height: Math.max(64, Math.min(implicitHeight, step.contentViewportHeight - y - 16 - 2 * label.spacing
                                                                 - 38 - modeTitle.implicitHeight - 16))
                    resource: card.illustration
                    layer.enabled: Nolvar.effects
                }
                Item {
                    width: parent.width
                    height: 38
                    Rectangle {
                        width: 38
                        height: 38
                        radius: 8
                        color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, card.isSelected ? 0.22 : 0.12)
                        SymbolIcon {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            symbol: card.symbol
                            color: card.tint
                        }
                    }
                    OnboardingRadioIndicator {
                        anchors.right: parent.right
                        isSelected: card.isSelected
                        tint: card.tint
                    }
                }
                Column {
                    width: parent.width
                    spacing: 6
                    Text {
                        id: modeTitle
                        objectName: "modeTitle"
                        width: parent.width
                        text: card.title
                        font: Theme.sans(17, Font.DemiBold)
                        color: Theme.fg
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        text: card.subtitle
                        font: Theme.sans(12.5, Font.Normal)
                        color: Theme.fg2
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        text: card.footnote
                        font: Nolvar.tracked(Theme.mono(9.5, Font.DemiBold), 1, false)
                        color: card.isSelected ? card.tint : Theme.fg3
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    readonly property string modeSelected: modes.selectedMode
    function pickMode(raw) { modes.pick(raw) }
}
