import QtQuick
import QtQuick.Templates as T
import Nolvar.DesignSystem

// A pop-up menu on the window's dark surface, its items NolvarMenuItem. Kept inside the window.
T.Menu {
    id: menu

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    margins: 8
    padding: 5
    overlap: 1

    delegate: NolvarMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: menu.currentIndex
    }

    background: Rectangle {
        objectName: "menuBackground"
        implicitWidth: 200
        implicitHeight: 36
        radius: 10
        // Opaque: the page under an open menu must not show through it.
        color: Nolvar.panel
        border.width: 1
        border.color: Nolvar.hairline
    }
}
