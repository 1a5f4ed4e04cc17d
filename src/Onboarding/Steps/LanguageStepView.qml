import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The Language step: a searchable grid of the languages Nolvar dictates in, by their own names;
// the first pick is the primary language. Continue stores the picks.
OnboardingShell {
    id: step

    required property OnboardingViewModel vm

    objectName: "step:language"
    title: qsTr("Speak your language.")
    bodyCopy: qsTr("Choose the languages you use. Your first choice becomes the default; you can add as many as you like.")
    primaryActionTitle: qsTr("Continue")
    canAdvance: language.selectedLanguages.length > 0
    showsPrimaryAction: true
    showsHero: true
    bodyMaxWidth: 520
    story: ({ kind: "language", codes: language.selectedLanguages })
    horizontalPadding: 40
    onPrimaryAction: language.persistAndAdvance()

    LanguageStepModel {
        id: language
        vm: step.vm
    }
    Component.onCompleted: language.appeared()

    Column {
        width: Math.min(parent.width, 760)
        spacing: 14

        OnboardingSurface {
            id: searchSurface
            width: parent.width
            height: search.implicitHeight + 32

            TextField {
                id: search
                objectName: "languageSearch"
                Accessible.name: placeholderText
                x: 16
                y: 16
                width: parent.width - 32
                placeholderText: qsTr("Find a language")
                placeholderTextColor: Theme.fg3
                color: Theme.fg
                font: OnboardingType.text(16, Font.Normal)
                background: null
                padding: 0
                text: language.search
                onTextEdited: language.search = text
                // The field draws no frame of its own: an outline inside its card shows where the
                // keys go.
                Rectangle {
                    objectName: "searchFocusOutline"
                    anchors.fill: parent
                    anchors.margins: -8
                    radius: 10
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.purple
                    visible: search.activeFocus
                }
            }
        }

        GridView {
            id: grid
            objectName: "languageGrid"
            readonly property int columns: Math.max(1, Math.floor((width + 8) / (175 + 8)))
            // The room below the title and body while that holds a few rows. Where the texts above
            // take more (a long translation, a small screen), the column scrolls instead: the list
            // then takes the room that shows it with the search field and the hint at once.
            readonly property real besideTexts: step.contentViewportHeight - searchSurface.height - parent.spacing
            readonly property real scrolledTo: step.contentScrolledHeight - searchSurface.height - hint.height
                                               - 2 * parent.spacing
            width: parent.width
            height: Math.min(320, besideTexts >= 3 * cellHeight ? besideTexts : scrolledTo)
            clip: true
            cellWidth: width / columns
            cellHeight: 58
            // Every chip is made at once, so that Tab reaches the languages below the fold too
            // (the grid scrolls to each as the focus comes to it).
            cacheBuffer: Math.max(0, Math.ceil(count / columns) * cellHeight)
            boundsBehavior: Flickable.StopAtBounds
            // Counted, not the list itself: a pick hands over a new list, and the chips (the one
            // the keyboard is on among them) stay while they read their language anew.
            model: language.languages.length
            ScrollBar.vertical: ScrollBar {}
            delegate: Item {
                id: cell
                required property int index
                readonly property var modelData: language.languages[index] || ({})
                width: grid.cellWidth
                height: grid.cellHeight
                AbstractButton {
                    id: chip
                    objectName: "language:" + cell.modelData.id
                    x: 4
                    width: parent.width - 8
                    height: 50
                    // Each language is picked on its own: a check box, checked while picked.
                    // Bound, not constant, so that it holds (ControlAccessibility.h).
                    readonly property int accessibleRole: Accessible.CheckBox
                    Accessible.role: accessibleRole
                    Accessible.name: cell.modelData.label
                    // The primary choice says so, as its badge does.
                    Accessible.description: badge.visible ? badge.text : ""
                    Accessible.checked: cell.modelData.isSelected
                    onClicked: language.toggle(cell.modelData.id)
                    contentItem: Item {
                        Row {
                            x: 16
                            width: parent.width - 32
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Text {
                                width: parent.width - (badge.visible ? badge.width + 8 : 0) - (check.visible ? check.width + 8 : 0)
                                text: cell.modelData.label
                                font: Theme.sans(14, Font.Medium)
                                color: cell.modelData.isSelected ? Theme.fg : Theme.fg2
                                elide: Text.ElideRight
                            }
                            Text {
                                id: badge
                                objectName: "primaryBadge"
                                visible: cell.modelData.isSelected && cell.modelData.isPrimary
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("PRIMARY")
                                font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 1.1, false)
                                color: Theme.purple
                            }
                            SymbolIcon {
                                id: check
                                visible: cell.modelData.isSelected
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                symbol: "checkmark"
                                color: Theme.purple
                            }
                        }
                    }
                    background: GlassCard {
                        cornerRadius: 14
                        fill: cell.modelData.isSelected ? Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, 0.18) : Theme.surface
                        tint: cell.modelData.isSelected ? Theme.purple : "transparent"
                        // Inside the card, which clips what it holds, as the grid clips its cells.
                        FocusRing { control: chip; shapeRadius: 14; anchors.margins: 1 }
                    }
                }
            }
        }

        ReadText {
            objectName: "noLanguageMatches"
            visible: grid.count === 0
            width: parent.width
            text: qsTr("No language matches \u201c%1\u201d.").arg(language.search.trim())
            font: OnboardingType.text(14, Font.Normal)
            color: Theme.fg2
            wrapMode: Text.Wrap
        }
        ReadText {
            id: hint
            objectName: "languageHint"
            width: parent.width
            text: qsTr("Your first pick is the primary dictation language.")
            font: OnboardingType.text(14, Font.Normal)
            color: Theme.fg3
            wrapMode: Text.Wrap
        }
        ReadText {
            objectName: "saveError"
            visible: language.saveError !== ""
            width: parent.width
            text: language.saveError
            font: OnboardingType.text(14, Font.Medium)
            color: Theme.pink
            wrapMode: Text.Wrap
        }
    }
}
