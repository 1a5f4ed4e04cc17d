import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The languages the user dictates in: their own list, primary first, and the catalogue narrowed
// by the search; every click is stored at once.
SettingsSheet {
    id: sheet

    readonly property SpokenLanguagesSheetModel model: SpokenLanguagesSheetModel {}

    objectName: "languagesSheet"
    width: 540
    padding: 32
    title: qsTr("Languages I speak")
    subtitle: qsTr("Speech recognition listens for your languages — guessing is unreliable on short clips.")
    onAboutToShow: model.search = ""

    Rectangle {
        width: parent.width
        height: searchRow.implicitHeight + 12
        radius: 6
        color: Theme.surface
        border.width: 1
        border.color: Theme.rule
        Row {
            id: searchRow
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            spacing: 8
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                symbol: "magnifyingglass"
                color: Theme.fg3
            }
            TextField {
                objectName: "languageSearch"
                anchors.verticalCenter: parent.verticalCenter
                width: searchRow.width - 20
                text: sheet.model.search
                placeholderText: qsTr("Search")
                Accessible.name: qsTr("Search languages")
                placeholderTextColor: Theme.fg3
                color: Theme.fg
                font: Nolvar.sans(13, Font.Normal)
                padding: 0
                background: null
                onTextEdited: sheet.model.search = text
            }
        }
    }

    Column {
        visible: sheet.model.activeRows.length > 0
        width: parent.width
        spacing: 8
        HeadingText {
            objectName: "activeCaption"
            text: sheet.model.activeCaption
            color: Theme.fg3
            font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.2)
        }
        Rectangle {
            width: parent.width
            height: activeList.height
            radius: 8
            color: Theme.surface
            border.width: 1
            border.color: Theme.rule
            Column {
                id: activeList
                objectName: "activeLanguages"
                width: parent.width
                Repeater {
                    model: sheet.model.activeRows
                    LanguageRow {
                        required property var modelData
                        objectName: "active:" + modelData.code
                        code: modelData.code
                        title: modelData.title
                        nativeName: modelData.native
                        active: true
                        primary: modelData.primary
                        onToggled: sheet.model.toggle(code)
                        onPinned: sheet.model.makePrimary(code)
                    }
                }
            }
        }
    }

    HeadingText {
        text: qsTr("AVAILABLE")
        color: Theme.fg3
        font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.2)
    }
    Rectangle {
        width: parent.width
        height: Math.max(260, Math.min(available.contentHeight, 380))
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: Theme.rule
        ListView {
            id: available
            objectName: "availableLanguages"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            model: sheet.model.availableRows
            delegate: LanguageRow {
                required property var modelData
                objectName: "available:" + modelData.code
                width: available.width
                code: modelData.code
                title: modelData.title
                nativeName: modelData.native
                active: modelData.active
                onToggled: sheet.model.toggle(code)
                onPinned: sheet.model.makePrimary(code)
            }
        }
    }
}
