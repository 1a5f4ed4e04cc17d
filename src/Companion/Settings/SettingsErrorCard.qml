import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The back of an error or warning block: a pink-tinted rounded card; the block brings its own
// padding and width.
Rectangle {
    radius: 14
    color: Qt.rgba(Theme.pink.r, Theme.pink.g, Theme.pink.b, 0.1)
    border.width: 1
    border.color: Qt.rgba(Theme.pink.r, Theme.pink.g, Theme.pink.b, 0.45)
}
