import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The card behind one choice of a chooser sheet: cyan-tinted while it is the choice in force, and
// ringed while the choice holds the focus from the keyboard.
Rectangle {
    property bool selected: false
    // The choice it is the background of.
    property Item control: parent

    radius: 14
    color: selected ? Qt.rgba(Theme.cyan.r, Theme.cyan.g, Theme.cyan.b, 0.1) : Theme.surface
    border.width: 1
    border.color: selected ? Qt.rgba(Theme.cyan.r, Theme.cyan.g, Theme.cyan.b, 0.4) : Theme.rule

    FocusRing { control: parent.control; shapeRadius: 12; anchors.margins: 1 }
}
