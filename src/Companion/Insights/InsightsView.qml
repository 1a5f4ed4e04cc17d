import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion
import Nolvar.Companion.Shared

// Thirty days of dictation at a glance: total words, time saved against typing, the number of
// dictations, the applications and tones that got the most words, and minutes per day.
Item {
    id: page

    readonly property InsightsModel model: InsightsModel {}

    UITraceMount { name: "InsightsView" }
    Component.onCompleted: model.appeared()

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

            Column {
                spacing: 8
                Eyebrow { text: qsTr("\u00B7 Insights") }
                HeadingText {
                    text: qsTr("30 days of voice.")
                    color: Nolvar.text
                    font: Nolvar.tracked(Nolvar.sans(28, Font.DemiBold), -0.56, false)
                }
            }

            EmptyHeroCard {
                objectName: "emptyInsights"
                visible: page.model.isEmpty
                width: parent.width
                height: visible ? implicitHeight : 0
                eyebrow: qsTr("Empty for now")
                title: qsTr("Dictate to fill these.")
                bodyCopy: qsTr("Once you dictate a few times, the breakdown lights up \u2014 total words, time saved, top apps, tones, and a 30-day heatmap.")
            }

            Row {
                objectName: "kpiRow"
                visible: !page.model.isEmpty
                width: parent.width
                spacing: 14
                readonly property real cardWidth: (width - 2 * spacing) / 3
                NolvarKPICard {
                    objectName: "kpiWords"
                    width: parent.cardWidth
                    value: page.model.totalWordsText
                    label: qsTr("total words")
                }
                NolvarKPICard {
                    objectName: "kpiSaved"
                    width: parent.cardWidth
                    value: page.model.minutesSavedText
                    label: qsTr("saved (typing)")
                }
                NolvarKPICard {
                    objectName: "kpiSessions"
                    width: parent.cardWidth
                    value: page.model.sessionsText
                    label: page.model.sessionsLabel
                }
            }

            Row {
                visible: !page.model.isEmpty
                width: parent.width
                spacing: 14
                InsightsSplitCard {
                    objectName: "topApps"
                    width: (parent.width - parent.spacing) / 2
                    title: qsTr("Top apps")
                    entries: page.model.topApps
                    emptyHint: qsTr("Your most-used hosts will appear here.")
                }
                InsightsSplitCard {
                    objectName: "topTones"
                    width: (parent.width - parent.spacing) / 2
                    title: qsTr("Tones")
                    entries: page.model.topTones
                    emptyHint: qsTr("Most-applied tone presets.")
                }
            }

            InsightsHeatmapCard {
                visible: !page.model.isEmpty
                width: parent.width
                cells: page.model.heatCells
            }
        }
    }
}
