import QtQuick
import Nolvar.DesignSystem

// The keyboard-focus mark every control draws around its shape while it holds the focus from the
// keyboard (Tab), so the user sees where the next key goes. A child of the shape it rings.
Rectangle {
    // The control whose focus it shows.
    required property Item control
    // Whether it is drawn: while the control holds the focus from the keyboard, unless told.
    property bool shown: control !== null && control.visualFocus === true
    // The corner radius of the shape it rings.
    property real shapeRadius: parent ? parent.height / 2 : 0

    anchors.fill: parent
    anchors.margins: -3
    radius: shapeRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.purple
    visible: shown
}
