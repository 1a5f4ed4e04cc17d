import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Library

Rectangle {
    width: 1000
    height: 760
    color: Theme.bg

    DictionaryListView {
        objectName: "dictionaryPage"
        anchors.fill: parent
    }
}
