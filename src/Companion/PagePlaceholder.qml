import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Shared

// Stands where a page goes until it lands: its name, at the top left of the column.
Item {
    id: page

    property string title
    objectName: "page"

    UITraceMount { name: "PagePlaceholder" }
    EmptyHeroCard {
        anchors.fill: parent
        eyebrow: page.title
        title: page.title
        bodyCopy: qsTr("This page is on its way.")
    }
}
