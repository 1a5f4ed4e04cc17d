import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Library

Rectangle {
    id: root
    property int dismissals: 0

    width: 800
    height: 600
    color: Theme.bg

    SuggestionDeckSheet {
        objectName: "deck"
        visible: true
        onDismissed: root.dismissals += 1
    }
}
