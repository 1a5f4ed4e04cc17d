import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The Tone step: five everyday tones beside a sample e-mail worded in the one being chosen; Next
// stores the choice.
OnboardingShell {
    id: step

    required property OnboardingViewModel vm

    objectName: "step:tone"
    title: qsTr("Make it sound like you.")
    bodyCopy: qsTr("Same thought, a different feeling. Pick your everyday tone and watch the example change.")
    primaryActionTitle: qsTr("Next")
    canAdvance: true
    showsPrimaryAction: true
    showsHero: true
    bodyMaxWidth: 520
    story: ({ kind: "tone", tone: tone.selectedTone })
    horizontalPadding: 40
    onPrimaryAction: tone.persistAndAdvance()

    ToneStepModel {
        id: tone
        vm: step.vm
    }
    Component.onCompleted: tone.loadSelectedTone()

    Column {
        width: Math.min(parent.width, 640)
        spacing: 8

        Repeater {
            model: tone.tones
            AbstractButton {
                id: row
                required property var modelData
                readonly property bool isSelected: modelData.id === tone.selectedTone
                objectName: "tone:" + modelData.id
                width: parent.width
                height: 64
                // One tone of five: a radio button, checked while it is the tone.
                // Bound, not constant, so that it holds (ControlAccessibility.h).
                readonly property int accessibleRole: Accessible.RadioButton
                Accessible.role: accessibleRole
                Accessible.name: modelData.label
                Accessible.description: modelData.caption
                Accessible.checked: isSelected
                onClicked: tone.selectedTone = modelData.id
                contentItem: Item {
                    Column {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Text {
                            text: row.modelData.label
                            font: Theme.sans(14, Font.DemiBold)
                            color: Theme.fg
                        }
                        Text {
                            text: row.modelData.caption
                            font: Theme.sans(12, Font.Normal)
                            color: Theme.fg2
                        }
                    }
                    OnboardingRadioIndicator {
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        isSelected: row.isSelected
                        tint: Theme.purple
                    }
                }
                background: GlassCard {
                    cornerRadius: 14
                    fill: Qt.rgba(0, 0, 0, 0.22)
                    strokeWidth: 1
                    // Inside the card, which clips what it holds.
                    FocusRing { control: row; shapeRadius: 14; anchors.margins: 1 }
                }
            }
        }

        ReadText {
            objectName: "saveError"
            visible: tone.saveError !== ""
            width: parent.width
            topPadding: 6
            text: tone.saveError
            font: OnboardingType.text(14, Font.Medium)
            color: Theme.pink
            wrapMode: Text.Wrap
        }
    }
}
