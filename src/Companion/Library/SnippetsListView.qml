import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Library

// The snippets page: every snippet as a card, searched and put in one of three orders, the usage
// figures, the "Most used" four while nothing searches, the way to the editor, the CSV import and
// export, and the banner of the last prompt-template link. The page itself writes no snippet.
Item {
    id: page

    readonly property SnippetListModel list: SnippetListModel {}
    // "" for none, "create", or a snippet's id: the editor open on it.
    property string editing: ""
    property bool importPresented: false

    UITraceMount { name: "SnippetsListView" }
    Component.onCompleted: list.appeared()

    component SortChip: AbstractButton {
        FocusRing { control: parent }
        id: chip
        property string raw
        property string glyph
        readonly property bool selected: page.list.sort === raw
        // One order of three: read as a radio button in its state. Bound, not constant, so that it
        // holds (ControlAccessibility.h).
        readonly property int accessibleRole: Accessible.RadioButton
        Accessible.role: accessibleRole
        Accessible.checked: selected
        objectName: "sortChip:" + raw
        hoverEnabled: true
        leftPadding: 11; rightPadding: 11; topPadding: 6; bottomPadding: 6
        onClicked: page.list.sort = raw
        contentItem: Row {
            spacing: 5
            SymbolIcon { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; symbol: chip.glyph; color: chip.selected ? Nolvar.text : Nolvar.textDim }
            Text { text: chip.text; color: chip.selected ? Nolvar.text : Nolvar.textDim; font: Nolvar.sans(12, Font.Medium) }
        }
        background: Rectangle {
            radius: height / 2
            color: chip.selected ? LibraryPresentation.faded(Nolvar.violet, 0.18) : (chip.hovered ? Theme.surface2 : Theme.surface)
            border.width: 1
            border.color: chip.selected ? LibraryPresentation.faded(Nolvar.violet, 0.45) : Nolvar.hairline
        }
    }
    component SectionEyebrow: Row {
        property string text
        property color tint
        property string glyph
        x: 2
        spacing: 7
        SymbolIcon { width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; symbol: parent.glyph; color: parent.tint }
        Text { text: parent.text; color: LibraryPresentation.faded(parent.tint, 0.9); font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.4, true) }
    }
    component Card: AbstractButton {
        FocusRing { control: card; shapeRadius: 16 }
        id: card
        required property var snippet
        property bool hot: false
        readonly property color tint: hot ? Nolvar.pink : Nolvar.violet
        objectName: (hot ? "hotCard:" : "card:") + snippet.trigger
        Accessible.name: snippet.trigger
        // What the card shows under the trigger: the body, how often it fired and when last.
        Accessible.description: [snippet.body, snippet.useCount + " " + snippet.useWord,
                                 snippet.lineCount >= 4 ? linesText.text : "",
                                 snippet.lastUsed.length > 0 ? snippet.lastUsed : neverFired.text]
                                .filter(part => part !== "").join(". ")
        hoverEnabled: true
        padding: 16
        onClicked: page.editing = snippet.snippetId
        contentItem: Column {
            spacing: 10
            Item {
                width: parent.width
                height: Math.max(pill.height, badge.height)
                // The spoken trigger.
                Rectangle {
                    id: pill
                    width: Math.min(pillRow.implicitWidth + 20, parent.width - badge.width - 8)
                    height: pillRow.implicitHeight + 10
                    radius: height / 2
                    color: LibraryPresentation.faded(card.tint, 0.15)
                    border.width: 1
                    border.color: LibraryPresentation.faded(card.tint, 0.4)
                    Row {
                        id: pillRow
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        SymbolIcon { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; symbol: "waveform"; color: card.tint }
                        Text {
                            width: Math.min(implicitWidth, pill.width - 36)
                            text: qsTr("“%1”").arg(card.snippet.trigger)
                            color: Nolvar.text
                            font: Nolvar.tracked(Nolvar.mono(12, Font.DemiBold), 0.3, false)
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }
                    }
                }
                // The use count.
                Rectangle {
                    id: badge
                    objectName: "useBadge"
                    anchors.right: parent.right
                    width: badgeRow.implicitWidth + 16
                    height: badgeRow.implicitHeight + 6
                    radius: height / 2
                    color: LibraryPresentation.faded(card.tint, card.snippet.badgeFill)
                    border.width: 1
                    border.color: LibraryPresentation.faded(card.tint, card.snippet.badgeStroke)
                    Row {
                        id: badgeRow
                        anchors.centerIn: parent
                        spacing: 4
                        SymbolIcon { visible: card.hot; width: 9; height: 9; anchors.verticalCenter: parent.verticalCenter; symbol: "flame.fill"; color: card.tint }
                        Text { text: card.snippet.useCount; color: card.snippet.useCount !== 0 ? Nolvar.text : Nolvar.textFaint; font: Nolvar.mono(11, Font.DemiBold) }
                        Text { text: card.snippet.useWord; color: Nolvar.textDim; font: Nolvar.mono(10, Font.Medium) }
                    }
                }
            }
            // The body's first lines.
            Text {
                objectName: "bodyPreview"
                width: parent.width
                text: card.snippet.body
                color: Nolvar.textDim
                font: card.snippet.monospaced ? Nolvar.mono(12, Font.Normal) : Nolvar.sans(13, Font.Normal)
                maximumLineCount: 3
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2 + 2
                textFormat: Text.PlainText
            }
            Row {
                visible: card.snippet.lineCount >= 4
                spacing: 4
                SymbolIcon { width: 9; height: 9; anchors.verticalCenter: parent.verticalCenter; symbol: "text.alignleft"; color: Nolvar.textFaint }
                Text {
                    id: linesText
                    text: qsTr("%1 lines · %2 chars").arg(card.snippet.lineCount).arg(card.snippet.charCount)
                    color: Nolvar.textFaint
                    font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 0.8, false)
                }
            }
            Item {
                width: parent.width
                height: 14
                Text {
                    id: neverFired
                    visible: card.snippet.lastUsed.length === 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("NEVER FIRED")
                    color: LibraryPresentation.faded(Nolvar.textFaint, 0.5)
                    font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 1, false)
                }
                Row {
                    visible: card.snippet.lastUsed.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    SymbolIcon { width: 9; height: 9; anchors.verticalCenter: parent.verticalCenter; symbol: "clock"; color: Nolvar.textFaint }
                    Text { text: card.snippet.lastUsed; color: Nolvar.textFaint; font: Nolvar.mono(9, Font.Medium); textFormat: Text.PlainText }
                }
                SymbolIcon {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 11; height: 11
                    symbol: "pencil.line"
                    color: card.hovered ? Nolvar.text : LibraryPresentation.faded(Nolvar.textFaint, 0.4)
                    opacity: card.hovered ? 1 : 0.5
                }
            }
        }
        background: Item {
            GlassCardCompact {
                anchors.fill: parent
                cornerRadius: 16
                fill: Theme.surface
                hovered: card.hovered
            }
            Rectangle {
                visible: card.hot
                anchors.fill: parent
                radius: 16
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: LibraryPresentation.faded(Nolvar.pink, 0.05) }
                    GradientStop { position: 1; color: "transparent" }
                }
                border.width: 1
                border.color: LibraryPresentation.faded(Nolvar.pink, card.hovered ? 0.45 : 0.25)
            }
        }
    }
    component CardGrid: Grid {
        id: grid
        property var snippets: null
        property bool hot: false
        columns: 2
        columnSpacing: 16
        rowSpacing: 16
        Repeater {
            id: cards
            model: grid.snippets
            Card {
                // The row's roles, read by name as the card draws them.
                required property var model
                required property int index
                // The other card of its row: both take the taller one's height.
                readonly property Item partner: cards.count > 0 ? cards.itemAt(index ^ 1) : null
                snippet: model
                hot: grid.hot
                width: (grid.width - grid.columnSpacing) / 2
                height: Math.max(implicitHeight, partner ? partner.implicitHeight : 0)
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "snippetsScroll"
        anchors.fill: parent
        clip: true
        contentHeight: column.implicitHeight + 64
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: 32; y: 32
            width: scroller.width - 64
            spacing: 32

            // Header
            Item {
                width: parent.width
                height: titleColumn.implicitHeight
                // The heading wraps beside the buttons rather than running under them.
                Column {
                    id: titleColumn
                    width: parent.width - headerActions.width - 16
                    spacing: 6
                    Eyebrow { text: qsTr("· Snippets") }
                    HeadingText { width: parent.width; wrapMode: Text.Wrap; text: qsTr("Speak short. Send long."); color: Nolvar.text; font: Nolvar.tracked(Nolvar.sans(28, Font.DemiBold), -0.56, false) }
                    ReadText { width: parent.width; wrapMode: Text.Wrap; topPadding: 2; text: qsTr("Trigger any block of text with a short voice cue."); color: Nolvar.textDim; font: Nolvar.sans(13.5, Font.Normal) }
                }
                Row {
                    id: headerActions
                    anchors.right: parent.right
                    y: 6
                    spacing: 8
                    AbstractButton {
                        FocusRing { control: parent }
                        id: moreButton
                        objectName: "libraryMenu"
                        Accessible.name: qsTr("More actions")
                        leftPadding: 9; rightPadding: 9; topPadding: 6; bottomPadding: 6
                        anchors.verticalCenter: parent.verticalCenter
                        onClicked: moreMenu.open()
                        contentItem: SymbolIcon { implicitWidth: 12; implicitHeight: 12; symbol: "ellipsis"; color: Nolvar.textDim }
                        background: Rectangle { radius: height / 2; color: Theme.surface; border.width: 1; border.color: Theme.rule }
                        NolvarMenu {
                            id: moreMenu
                            y: moreButton.height + 4
                            LibraryMenuItem {
                                objectName: "importItem"
                                symbol: "tray.and.arrow.down"
                                text: qsTr("Import CSV…")
                                onTriggered: page.importPresented = true
                            }
                            LibraryMenuItem {
                                objectName: "exportItem"
                                symbol: "tray.and.arrow.up"
                                text: qsTr("Export CSV…")
                                enabled: page.list.total > 0
                                onTriggered: page.exportToFile()
                            }
                        }
                    }
                    GradientPill {
                        objectName: "newSnippet"
                        compact: true
                        text: qsTr("+  New snippet")
                        onClicked: page.editing = "create"
                    }
                }
            }

            // Figures
            LibraryFiguresCard {
                width: parent.width
                LibraryBigStat { objectName: "statTotal"; value: page.list.total; label: page.list.totalCaption; accent: Nolvar.violet }
                Rectangle { width: 1; height: 44; color: Nolvar.hairline }
                LibraryBigStat { objectName: "statUses"; value: page.list.totalUses; label: page.list.usesCaption; accent: Nolvar.pink }
                LibraryBigStat { objectName: "statSaved"; value: page.list.savingsText; label: page.list.figureCaption("saved"); accent: Nolvar.blue }
                note: [
                    ReadText { anchors.right: parent.right; text: qsTr("LIVE IN DICTATION"); color: Nolvar.textFaint; font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 1.2, false) },
                    Row {
                        spacing: 6
                        SymbolIcon { width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; symbol: "waveform"; color: Nolvar.pink }
                        ReadText { text: qsTr("Say the trigger anywhere"); color: Nolvar.textDim; font: Nolvar.sans(12, Font.Medium) }
                    }
                ]
            }

            SearchField {
                objectName: "snippetSearch"
                width: parent.width
                placeholder: qsTr("Search triggers or body…")
                query: page.list.query
                onQueryChanged: page.list.query = query
            }

            Row {
                spacing: 6
                SortChip { raw: "recent"; glyph: "clock"; text: qsTr("Recent") }
                SortChip { raw: "mostUsed"; glyph: "flame.fill"; text: qsTr("Most used") }
                SortChip { raw: "alphabetical"; glyph: "textformat.abc"; text: qsTr("A → Z") }
            }

            ReadText {
                objectName: "exportError"
                visible: page.list.exporter.error.length > 0
                width: parent.width
                text: page.list.exporter.error
                color: Nolvar.pink
                font: Nolvar.sans(12, Font.Normal)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }

            EmptyHeroCard {
                objectName: "emptyState"
                visible: page.list.content === "empty"
                width: parent.width
                eyebrow: qsTr("No snippets yet")
                title: qsTr("Speak short. Send long.")
                bodyCopy: qsTr("Define a trigger like “sig” — say it once, get your full email signature back. Great for addresses, intros, and prompt templates.")
                ctaTitle: qsTr("Create first snippet")
                ctaAction: function() { page.editing = "create" }
            }

            Column {
                objectName: "noMatches"
                visible: page.list.content === "noMatches"
                width: parent.width
                topPadding: 40
                bottomPadding: 40
                spacing: 12
                SymbolIcon { anchors.horizontalCenter: parent.horizontalCenter; width: 28; height: 28; symbol: "magnifyingglass"; color: Nolvar.textFaint }
                ReadText {
                    objectName: "noMatchesMessage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("No matches for “%1”.").arg(page.list.debouncedQuery)
                    color: Nolvar.text
                    font: Nolvar.sans(14, Font.Medium)
                    textFormat: Text.PlainText
                }
                AbstractButton {
                    FocusRing { control: parent }
                    objectName: "clearSearch"
                    anchors.horizontalCenter: parent.horizontalCenter
                    onClicked: page.list.resetSearch()
                    background: null
                    contentItem: Row {
                        spacing: 4
                        SymbolIcon { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; symbol: "xmark"; color: Nolvar.violet }
                        Text { text: qsTr("Clear search"); color: Nolvar.violet; font: Nolvar.sans(12, Font.DemiBold) }
                    }
                }
            }

            Column {
                objectName: "cards"
                visible: page.list.content === "cards"
                width: parent.width
                spacing: 22
                Column {
                    visible: page.list.mostUsedCards.count > 0
                    width: parent.width
                    spacing: 10
                    SectionEyebrow { objectName: "mostUsedHeading"; text: qsTr("Most used"); tint: Nolvar.pink; glyph: "flame.fill" }
                    CardGrid { width: parent.width; snippets: page.list.mostUsedCards; hot: true }
                }
                Column {
                    width: parent.width
                    spacing: 10
                    SectionEyebrow { objectName: "allHeading"; visible: page.list.showMostUsedSection; text: qsTr("All snippets"); tint: Nolvar.violet; glyph: "list.bullet" }
                    CardGrid { objectName: "allGrid"; width: parent.width; snippets: page.list }
                }
            }
        }
    }

    // The last template link's result, over the page at its top edge.
    Rectangle {
        id: banner
        objectName: "installBanner"
        readonly property var notice: page.list.notice
        readonly property bool shown: notice.status !== undefined
        readonly property bool asks: notice.status === "needsConsent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: shown ? 16 : -height
        opacity: shown ? 1 : 0
        visible: opacity > 0
        Behavior on y { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
        width: bannerColumn.implicitWidth + 32
        height: bannerColumn.implicitHeight + 28
        radius: 14
        color: Theme.surface2
        border.width: 1
        border.color: LibraryPresentation.faded(Nolvar.violet, 0.35)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: [bannerStatus.text, notice.title || "", notice.trigger || ""].filter(part => part !== "").join(" ")
        Column {
            id: bannerColumn
            x: 16; y: 14
            spacing: 10
            Row {
                spacing: 14
                SymbolIcon { width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter; symbol: "checkmark.circle.fill"; color: Nolvar.violet }
                Column {
                    spacing: 2
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        id: bannerStatus
                        objectName: "bannerStatus"
                        text: banner.asks ? qsTr("Use your snippet for this template?")
                                          : (banner.notice.status === "alreadyInstalled" ? qsTr("Already in Nolvar") : qsTr("Installed"))
                        color: Theme.fg3
                        font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1.2, !banner.asks)
                    }
                    Text { objectName: "bannerTitle"; text: banner.notice.title || ""; color: Theme.fg; font: Theme.sans(13, Font.DemiBold); textFormat: Text.PlainText; wrapMode: Text.Wrap; width: Math.min(implicitWidth, 420) }
                    Text { text: banner.notice.trigger || ""; color: Theme.fg2; font: Theme.mono(11, Font.Normal); textFormat: Text.PlainText; wrapMode: Text.Wrap; width: Math.min(implicitWidth, 420) }
                }
                AbstractButton {
                    FocusRing { control: parent }
                    objectName: "bannerClose"
                    visible: !banner.asks
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 7
                    onClicked: page.list.dismissNotice()
                    background: null
                    contentItem: SymbolIcon { implicitWidth: 11; implicitHeight: 11; symbol: "xmark"; color: Theme.fg3 }
                }
            }
            Row {
                visible: banner.asks
                spacing: 8
                ReadText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("One of your snippets already says this.")
                    color: Theme.fg2
                    font: Theme.sans(12, Font.Normal)
                }
                SecondaryButton { objectName: "consentKeep"; text: qsTr("Keep both"); onClicked: page.list.answerConsent(false) }
                GradientPill { objectName: "consentAdopt"; compact: true; text: qsTr("Use mine"); onClicked: page.list.answerConsent(true) }
            }
        }
    }

    function exportToFile() {
        exportDialog.open()
    }
    LibraryExportDialog {
        id: exportDialog
        exporter: page.list.exporter
        title: qsTr("Export snippets")
    }

    // Each sheet is built when it opens and dropped when it closes, so every presentation starts
    // afresh.
    Loader {
        active: page.editing.length > 0
        sourceComponent: SnippetEditorSheet {
            snippetId: page.editing === "create" ? "" : page.editing
            Component.onCompleted: open()
            onDismissed: page.editing = ""
        }
    }
    Loader {
        active: page.importPresented
        sourceComponent: LibraryImportSheet {
            target: "snippets"
            Component.onCompleted: open()
            onDismissed: page.importPresented = false
        }
    }
}
