import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// One choice of the First App step's sections: an icon disc in the choice's colour, a title over
// a caption, and the onboarding's radio mark; the selected line has an amber outline.
AbstractButton {
    id: line

    property string title
    property string caption
    property string symbol
    property color tint: Theme.purple
    property bool isSelected: false

    hoverEnabled: true
    height: lineRow.height + 16
    // Bound, not constant, so that it holds (ControlAccessibility.h).
    readonly property int accessibleRole: Accessible.RadioButton
    Accessible.role: accessibleRole
    Accessible.name: title
    Accessible.description: caption
    Accessible.checked: isSelected

    background: Rectangle {
        radius: 14
        color: line.hovered ? Qt.rgba(1, 1, 1, 0.035) : "transparent"
        border.width: 1
        border.color: line.isSelected ? Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.6) : "transparent"
        FocusRing { control: line; shapeRadius: 14 }
    }
    contentItem: Item {
        Row {
            id: lineRow
            x: 8
            y: 8
            width: line.width - 16
            spacing: 8
            Rectangle {
                width: 30
                height: 30
                radius: 15
                color: Theme.surface2
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 13
                    height: 13
                    symbol: line.symbol
                    color: line.tint
                }
            }
            Column {
                width: lineRow.width - 30 - 18 - 2 * lineRow.spacing
                spacing: 2
                Text {
                    width: parent.width
                    text: line.title
                    font: Theme.sans(13.5, Font.DemiBold)
                    color: Theme.fg
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: line.caption
                    font: Theme.sans(12, Font.Normal)
                    color: Theme.fg2
                    wrapMode: Text.Wrap
                }
            }
            OnboardingRadioIndicator {
                y: 4
                isSelected: line.isSelected
                tint: Theme.amber
            }
        }
    }
}
