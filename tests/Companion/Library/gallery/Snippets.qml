import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Library

Rectangle {
    width: 1000
    height: 1200
    color: Theme.bg

    SnippetsListView {
        objectName: "snippetsPage"
        anchors.fill: parent
    }
}
