import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion
import Nolvar.Companion.Shared

// The first page: the permission banner, the greeting with the hotkey, the try-dictation card and
// the newest dictations by day (or, once read and found empty, a card saying how to make one).
Item {
    id: page

    readonly property HomeGreetingModel greeting: HomeGreetingModel {}
    readonly property RecentDictationsModel dictations: RecentDictationsModel {}

    UITraceMount { name: "HomeView" }
    Component.onCompleted: dictations.appeared()

    Flickable {
        id: flick
        objectName: "pageScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 64
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: 32
            y: 32
            width: flick.width - 64
            spacing: 32

            PermissionBannerView { width: parent.width }

            HomeHeader {
                width: parent.width
                name: page.greeting.greetingName
                hotkeyName: page.greeting.hotkeyName
            }

            TryDictationCard {
                objectName: "tryDictationCard"
                width: parent.width
            }

            EmptyHeroCard {
                objectName: "emptyDictations"
                visible: page.dictations.loaded && page.dictations.count === 0
                width: parent.width
                height: visible ? implicitHeight : 0
                eyebrow: qsTr("Nothing yet")
                title: qsTr("Speak your first one in.")
                bodyCopy: qsTr("Hold %1 anywhere \u2014 Nolvar will polish what you say and paste it into the focused field. Recent dictations land here.").arg(page.greeting.hotkeyName)
            }

            Column {
                objectName: "dictationList"
                visible: !(page.dictations.loaded && page.dictations.count === 0)
                width: parent.width
                spacing: 0

                Repeater {
                    model: page.dictations
                    DictationRow {
                        required property int index
                        width: parent.width
                        onCopyRequested: page.dictations.copy(index)
                    }
                }
            }
        }
    }
}
