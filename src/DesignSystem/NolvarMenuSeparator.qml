import QtQuick
import QtQuick.Templates as T
import Nolvar.DesignSystem

// A hairline between groups of a NolvarMenu's rows.
T.MenuSeparator {
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 8
    rightPadding: 8
    topPadding: 4
    bottomPadding: 4

    contentItem: Rectangle {
        implicitWidth: 160
        implicitHeight: 1
        color: Nolvar.hairline
    }
}
