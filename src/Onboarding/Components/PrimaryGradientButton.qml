import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// The primary action of a step: a gradient pill while enabled, a quiet outlined pill while not.
// It is no default button: Return advances a step only from the button itself, once Tab has
// brought the focus there, never from elsewhere on the step.
AbstractButton {
    id: button

    property bool enabledAction: true
    signal triggered()

    enabled: enabledAction
    hoverEnabled: true
    leftPadding: 20
    rightPadding: 20
    topPadding: 12
    bottomPadding: 12
    onClicked: if (button.enabledAction) button.triggered()

    contentItem: Text {
        text: button.text
        font: Theme.sans(15, Font.DemiBold)
        color: button.enabledAction ? "white" : Theme.fg2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }
    implicitWidth: Math.max(240, contentItem.implicitWidth) + leftPadding + rightPadding
    background: Item {
        GradientFill {
            objectName: "primaryFill"
            anchors.fill: parent
            visible: button.enabledAction
            radius: 100
            gradient: Theme.gradient
            opacity: button.hovered ? 0.9 : 1
        }
        Rectangle {
            objectName: "primaryDisabledFill"
            anchors.fill: parent
            visible: !button.enabledAction
            radius: height / 2
            color: Theme.surface
            border.width: 1
            border.color: Theme.rule
        }
        FocusRing { control: button }
    }
}
