import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Library

// The dictionary page: every entry newest first, searched and filtered, grouped by category
// while nothing filters; the figures, the suggestion banner, and the way to the editor, the
// import and export of CSV, and the suggestion review deck. The page itself writes nothing.
Item {
    id: page

    readonly property DictionaryListModel list: DictionaryListModel {}
    // "" for none, "create", or an entry's id: the editor open on it.
    property string editing: ""
    property bool showSuggestionDeck: false
    property bool importPresented: false

    UITraceMount { name: "DictionaryListView" }
    Component.onCompleted: list.appeared()

    component Pill: AbstractButton {
        FocusRing { control: parent }
        id: pill
        property bool selected: false
        // Turned on and off by itself, as a category filter is, rather than chosen among the
        // others: read as a check box, else as a radio button, in its state. Bound, not constant,
        // so that it holds (ControlAccessibility.h).
        property bool toggles: false
        readonly property int accessibleRole: toggles ? Accessible.CheckBox : Accessible.RadioButton
        property color tint: Nolvar.violet
        property string glyph
        property int count: 0
        Accessible.role: accessibleRole
        Accessible.checked: selected
        hoverEnabled: true
        leftPadding: glyph.length > 0 ? 10 : 12
        rightPadding: leftPadding
        topPadding: 6; bottomPadding: 6
        contentItem: Row {
            spacing: 6
            SymbolIcon {
                visible: pill.glyph.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10
                symbol: pill.glyph
                color: pill.tint
            }
            Text { text: pill.text; color: pill.selected ? Nolvar.text : Nolvar.textDim; font: Nolvar.sans(12, Font.Medium) }
            Text {
                visible: pill.glyph.length > 0 && pill.count > 0
                anchors.verticalCenter: parent.verticalCenter
                text: pill.count
                color: Nolvar.textFaint
                font: Nolvar.mono(10, Font.DemiBold)
            }
        }
        background: Rectangle {
            radius: height / 2
            color: pill.selected ? LibraryPresentation.faded(pill.tint, pill.glyph.length > 0 ? 0.16 : 0.18)
                                 : (pill.hovered ? Theme.surface2 : Theme.surface)
            border.width: 1
            border.color: pill.selected ? LibraryPresentation.faded(pill.tint, 0.45) : Nolvar.hairline
        }
    }
    component Tag: Rectangle {
        property string text
        property color tint
        property string icon
        width: tagRow.implicitWidth + 12
        height: tagRow.implicitHeight + 4
        radius: height / 2
        color: LibraryPresentation.faded(tint, 0.12)
        Row {
            id: tagRow
            anchors.centerIn: parent
            spacing: 3
            SymbolIcon { visible: parent.parent.icon.length > 0; width: 9; height: 9; anchors.verticalCenter: parent.verticalCenter; symbol: parent.parent.icon; color: parent.parent.tint }
            Text { text: parent.parent.text; color: LibraryPresentation.faded(parent.parent.tint, 0.9); font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 0.8, true) }
        }
    }
    component Marker: Row {
        property string icon
        property string text
        spacing: 3
        SymbolIcon { width: 9; height: 9; anchors.verticalCenter: parent.verticalCenter; symbol: parent.icon; color: Nolvar.textFaint }
        Text { text: parent.text; color: Nolvar.textFaint; font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 0.8, false) }
    }

    ListView {
        id: entries
        objectName: "dictionaryEntries"
        anchors.fill: parent
        clip: true
        spacing: 6
        model: page.list
        // No current row: the view would hand it the keyboard focus each time the list filters,
        // taking it from the search field in its header while the user types.
        currentIndex: -1
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        section.property: page.list.content === "grouped" ? "groupTitle" : ""
        section.delegate: Item {
            required property string section
            width: entries.width
            height: 40
            readonly property string key: {
                for (const raw of LibraryPresentation.categories)
                    if (LibraryPresentation.categoryName(raw) === section)
                        return raw
                return ""
            }
            Row {
                x: 34
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                spacing: 8
                SymbolIcon { visible: parent.parent.key.length > 0; width: 11; height: 11; anchors.verticalCenter: parent.verticalCenter; symbol: LibraryPresentation.categoryIcon(parent.parent.key); color: LibraryPresentation.categoryColor(parent.parent.key) }
                HeadingText {
                    text: parent.parent.section
                    color: parent.parent.key.length > 0 ? LibraryPresentation.faded(LibraryPresentation.categoryColor(parent.parent.key), 0.85) : Nolvar.textMute
                    font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.4, true)
                }
                ReadText { text: page.list.groupSize(parent.parent.section); color: Nolvar.textFaint; font: Nolvar.mono(10, Font.DemiBold) }
            }
        }

        header: Column {
            x: 32
            width: entries.width - 64
            topPadding: 32
            bottomPadding: 32
            spacing: 32
            // The banner comes and goes, and the filters change what follows: the sections below
            // ease into their new places instead of jumping.
            move: Transition { NumberAnimation { properties: "y"; duration: 220; easing.type: Easing.OutCubic } }
            add: Transition {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }
            }

            // Header
            Item {
                width: parent.width
                height: titleColumn.implicitHeight
                Column {
                    id: titleColumn
                    spacing: 6
                    Eyebrow { text: qsTr("· Dictionary") }
                    HeadingText { text: qsTr("Names & terms."); color: Nolvar.text; font: Nolvar.tracked(Nolvar.sans(28, Font.DemiBold), -0.56, false) }
                    ReadText { topPadding: 2; text: qsTr("Polish respects every word you teach it."); color: Nolvar.textDim; font: Nolvar.sans(13.5, Font.Normal) }
                }
                Row {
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
                        objectName: "addWord"
                        compact: true
                        text: qsTr("+  Add word")
                        onClicked: page.editing = "create"
                    }
                }
            }

            // Figures
            LibraryFiguresCard {
                width: parent.width
                LibraryBigStat {
                    objectName: "statTotal"
                    value: page.list.total
                    //: The word under the number of dictionary words, in the form that number takes.
                    label: qsTr("words", "", page.list.total)
                    accent: Nolvar.violet
                }
                Rectangle { width: 1; height: 44; color: Nolvar.hairline }
                LibraryBigStat { objectName: "statTaught"; value: page.list.taughtCount; label: qsTr("you taught"); accent: Nolvar.violet }
                LibraryBigStat { objectName: "statAuto"; value: page.list.autoCount; label: qsTr("auto-learned"); accent: Nolvar.blue }
                note: [
                    ReadText { anchors.right: parent.right; text: qsTr("LIVE IN POLISH"); color: Nolvar.textFaint; font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 1.2, false) },
                    Row {
                        spacing: 6
                        Rectangle { width: 8; height: 8; radius: 4; color: Nolvar.violet; anchors.verticalCenter: parent.verticalCenter }
                        ReadText { text: qsTr("Active on every dictation"); color: Nolvar.textDim; font: Nolvar.sans(12, Font.Medium) }
                    }
                ]
            }

            // Suggestions waiting
            AbstractButton {
                FocusRing { control: parent }
                id: banner
                objectName: "suggestionBanner"
                visible: page.list.pendingCount > 0
                width: parent.width
                hoverEnabled: true
                padding: 16
                onClicked: page.showSuggestionDeck = true
                Accessible.name: qsTr("%n dictionary suggestions to review", "", page.list.pendingCount)
                Accessible.description: qsTr("Opens the suggestion review deck")
                contentItem: Item {
                    implicitHeight: bannerRow.implicitHeight
                    Row {
                        id: bannerRow
                        spacing: 16
                        Rectangle {
                            width: 36; height: 36; radius: 18
                            color: LibraryPresentation.faded(Theme.cyan, 0.18)
                            SymbolIcon { anchors.centerIn: parent; width: 16; height: 16; symbol: "sparkles"; color: Theme.cyan }
                        }
                        Column {
                            spacing: 2
                            anchors.verticalCenter: parent.verticalCenter
                            Text { text: qsTr("%n things I’d like to learn", "", page.list.pendingCount); color: Theme.fg; font: Theme.sans(14, Font.DemiBold) }
                            Text { text: qsTr("Nolvar noticed patterns in your dictations."); color: Theme.fg2; font: Theme.sans(12, Font.Normal) }
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text { text: qsTr("Review"); color: Theme.cyan; font: Theme.sans(13, Font.DemiBold) }
                        SymbolIcon {
                            width: 11; height: 11
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "arrow.right"
                            color: Theme.cyan
                            transform: Translate { x: banner.hovered ? 2 : 0; Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } } }
                        }
                    }
                }
                background: Rectangle {
                    radius: 14
                    color: LibraryPresentation.faded(Theme.cyan, banner.hovered ? 0.12 : 0.08)
                    border.width: 1
                    border.color: LibraryPresentation.faded(Theme.cyan, banner.hovered ? 0.45 : 0.3)
                }
            }

            SearchField {
                objectName: "dictionarySearch"
                width: parent.width
                placeholder: qsTr("Search words, replacements, aliases…")
                query: page.list.query
                onQueryChanged: page.list.query = query
            }

            // Filters
            Column {
                spacing: 10
                Row {
                    spacing: 6
                    Repeater {
                        model: LibraryPresentation.sourceFilters
                        Pill {
                            required property string modelData
                            objectName: "sourceChip:" + modelData
                            text: LibraryPresentation.sourceFilterLabel(modelData)
                            selected: page.list.sourceFilter === modelData
                            onClicked: page.list.sourceFilter = modelData
                        }
                    }
                }
                Row {
                    spacing: 6
                    Repeater {
                        model: LibraryPresentation.categories
                        Pill {
                            required property string modelData
                            objectName: "categoryChip:" + modelData
                            toggles: true
                            text: LibraryPresentation.categoryName(modelData)
                            glyph: LibraryPresentation.categoryIcon(modelData)
                            tint: LibraryPresentation.categoryColor(modelData)
                            count: page.list.categoryCounts[modelData] || 0
                            selected: page.list.categoryFilters.indexOf(modelData) >= 0
                            enabled: count > 0 || selected
                            opacity: enabled ? 1 : 0.35
                            onClicked: page.list.toggleCategory(modelData)
                        }
                    }
                }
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
                eyebrow: qsTr("No words yet")
                title: qsTr("Nolvar learns as you go.")
                bodyCopy: qsTr("When you correct a misheard word it lands here. Or add a name, brand, or term up front.")
                ctaTitle: qsTr("Add your first word")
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
                    text: page.list.debouncedQuery.length > 0 ? qsTr("No matches for “%1”.").arg(page.list.debouncedQuery)
                                                              : qsTr("No words match those filters.")
                    color: Nolvar.text
                    font: Nolvar.sans(14, Font.Medium)
                    textFormat: Text.PlainText
                }
                AbstractButton {
                    FocusRing { control: parent }
                    objectName: "resetFilters"
                    visible: page.list.filtering
                    anchors.horizontalCenter: parent.horizontalCenter
                    onClicked: page.list.resetFilters()
                    background: null
                    contentItem: Row {
                        spacing: 4
                        SymbolIcon { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; symbol: "arrow.counterclockwise"; color: Nolvar.violet }
                        Text { text: qsTr("Reset filters"); color: Nolvar.violet; font: Nolvar.sans(12, Font.DemiBold) }
                    }
                }
            }
        }

        delegate: AbstractButton {
            id: row
            required property string entryId
            required property string term
            required property string replacement
            required property string category
            required property string source
            required property bool hasSoundsLike
            required property bool hasAliases
            required property int aliasCount
            readonly property color accent: category.length > 0 ? LibraryPresentation.categoryColor(category)
                                                                 : (source === "auto" ? Nolvar.blue : Nolvar.violet)
            readonly property string sourceTag: source === "auto" ? qsTr("AUTO") : source === "builtIn" ? qsTr("BUILT IN") : qsTr("TAUGHT")
            readonly property string soundsLikeMark: qsTr("sounds like")
            readonly property string aliasesMark: qsTr("%n aliases", "", aliasCount)
            objectName: "entryRow:" + term
            Accessible.name: term + " \u2192 " + replacement
            // The tags under the word, in the order they are drawn.
            Accessible.description: [category.length > 0 ? LibraryPresentation.categoryName(category) : "", sourceTag,
                                     hasSoundsLike ? soundsLikeMark : "", hasAliases ? aliasesMark : ""]
                                    .filter(part => part !== "").join(", ")
            FocusRing { control: row; shapeRadius: 14 }
            x: 32
            width: entries.width - 64
            hoverEnabled: true
            leftPadding: 14; rightPadding: 14; topPadding: 12; bottomPadding: 12
            onClicked: page.editing = entryId
            contentItem: Item {
                implicitHeight: Math.max(28, rowText.implicitHeight)
                Rectangle {
                    width: 3; height: 28; radius: 2
                    anchors.verticalCenter: parent.verticalCenter
                    color: row.accent
                }
                Column {
                    id: rowText
                    x: 17
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Row {
                        spacing: 8
                        Text { text: row.term; color: Nolvar.text; font: Nolvar.sans(15, Font.DemiBold); elide: Text.ElideRight; textFormat: Text.PlainText }
                        SymbolIcon { width: 10; height: 10; anchors.verticalCenter: parent.verticalCenter; symbol: "arrow.right"; color: Nolvar.textFaint }
                        Text { text: row.replacement; color: Nolvar.textDim; font: Nolvar.sans(15, Font.Normal); elide: Text.ElideRight; textFormat: Text.PlainText }
                    }
                    Row {
                        spacing: 8
                        Tag {
                            visible: row.category.length > 0
                            text: LibraryPresentation.categoryName(row.category)
                            icon: LibraryPresentation.categoryIcon(row.category)
                            tint: LibraryPresentation.categoryColor(row.category)
                        }
                        Tag {
                            text: row.sourceTag
                            tint: row.source === "auto" ? Nolvar.blue : row.source === "builtIn" ? Nolvar.textDim : Nolvar.violet
                        }
                        Marker { visible: row.hasSoundsLike; icon: "waveform"; text: row.soundsLikeMark }
                        Marker { visible: row.hasAliases; icon: "text.badge.plus"; text: row.aliasesMark }
                    }
                }
                SymbolIcon {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 13; height: 13
                    symbol: "pencil.line"
                    color: row.hovered ? Nolvar.text : LibraryPresentation.faded(Nolvar.textFaint, 0.4)
                    opacity: row.hovered ? 1 : 0.5
                }
            }
            background: GlassCardCompact {
                cornerRadius: 14
                fill: row.hovered ? Theme.surface2 : Theme.surface
                hovered: row.hovered
            }
        }
        footer: Item { width: 1; height: 32 }
    }

    function exportToFile() {
        exportDialog.open()
    }
    LibraryExportDialog {
        id: exportDialog
        exporter: page.list.exporter
        title: qsTr("Export dictionary")
    }

    // Each sheet is built when it opens and dropped when it closes, so every presentation starts
    // afresh; closing the editor recounts the figures.
    Loader {
        active: page.editing.length > 0
        sourceComponent: DictionaryEditorSheet {
            entryId: page.editing === "create" ? "" : page.editing
            Component.onCompleted: open()
            onDismissed: {
                page.editing = ""
                page.list.recomputeCounts()
            }
        }
    }
    Loader {
        active: page.showSuggestionDeck
        sourceComponent: SuggestionDeckSheet {
            Component.onCompleted: open()
            onDismissed: page.showSuggestionDeck = false
        }
    }
    Loader {
        active: page.importPresented
        sourceComponent: LibraryImportSheet {
            target: "dictionary"
            Component.onCompleted: open()
            onDismissed: page.importPresented = false
        }
    }
}
