import QtQuick
import QtTest
import Nolvar.DesignSystem

// TestCase itself is never shown: the items under test live in the visible root.
Item {
    id: root
    width: 600
    height: 400

    TestCase {
        id: testCase
        name: "Controls"
        when: windowShown

        Component { id: pillComponent; GradientPill { text: "Start dictating" } }
        Component { id: barComponent; NolvarBarRow { width: 400; label: "Slack"; value: "42" } }
        Component {
            id: radioList
            Column {
                width: 400
                property alias first: first
                property alias last: last
                NolvarRadioRow { id: first; width: parent.width; title: "Light"; sub: "Fixes typos only"; isOn: true }
                NolvarRadioRow { width: parent.width; title: "Medium" }
                NolvarRadioRow { id: last; width: parent.width; title: "Strong"; isLast: true }
            }
        }
        Component { id: monogramComponent; MonogramPill { text: "SL" } }
        Component { id: narrowHolder; Item { width: 10; height: 10; property alias kbd: kbd; NolvarKbd { id: kbd; text: "Ctrl Alt Space" } } }
        Component { id: iconButtonComponent; NolvarIconButton { x: 40; y: 40; symbol: "doc.on.doc" } }

        function test_pillIsRoundAtAnyHeightUnlessCompact() {
            const pill = createTemporaryObject(pillComponent, root)
            compare(pill.cornerRadius, 999)
            compare(findChild(pill, "fill").radius, 999)
            pill.compact = true
            compare(pill.cornerRadius, 8)
            compare(findChild(pill, "fill").radius, 8)
        }

        function test_barFill_data() {
            return [
                { tag: "below zero shows only the track", fraction: -0.2, share: 0 },
                { tag: "half", fraction: 0.5, share: 0.5 },
                { tag: "above one fills the bar", fraction: 1.7, share: 1 }
            ]
        }

        function test_barFill(data) {
            const row = createTemporaryObject(barComponent, root, { fraction: data.fraction })
            waitForRendering(row)
            const bar = findChild(row, "bar")
            const fill = findChild(row, "fill")
            verify(bar.width > 100)
            compare(fill.width, bar.width * data.share)
            compare(fill.visible, data.share > 0)
        }

        function test_noHairlineUnderTheLastRadioRow() {
            const list = createTemporaryObject(radioList, root)
            for (let i = 0; i < 3; ++i) {
                const row = list.children[i]
                const hairline = findChild(row, "hairline")
                compare(hairline.visible, row !== list.last, row.title)
                compare(hairline.height, 1)
                compare(hairline.mapToItem(row, 0, hairline.height).y, row.height)
            }
            // The title and the wrapping line sit beside the indicator, which keeps to the title.
            const indicator = findChild(list.first, "indicator")
            compare(indicator.mapToItem(list.first, 0, 0).y, 15)
        }

        function test_radioRowSelectsOnAClickAnywhere() {
            const list = createTemporaryObject(radioList, root)
            let clicked = 0
            list.last.clicked.connect(() => ++clicked)
            mouseClick(list.last, list.last.width - 5, 5)
            compare(clicked, 1)
        }

        function test_monogramRadii_data() {
            return [ { tag: "xs", radius: 5 }, { tag: "sm", radius: 9 }, { tag: "md", radius: 9 } ]
        }

        function test_monogramRadii(data) {
            const pill = createTemporaryObject(monogramComponent, root, { size: data.tag })
            compare(pill.frameRadius, data.radius)
        }

        function test_keyCapKeepsItsIdealSizeInANarrowContainer() {
            const holder = createTemporaryObject(narrowHolder, root)
            verify(holder.kbd.width > holder.width)
            compare(holder.kbd.width, holder.kbd.implicitWidth)
        }

        function test_iconButtonBrightensOnHover() {
            const button = createTemporaryObject(iconButtonComponent, root)
            const icon = button.contentItem.children[0]
            verify(icon.known)
            verify(Qt.colorEqual(icon.color, Nolvar.textMute))
            mouseMove(button, 14, 14)
            tryVerify(() => button.hovered)
            verify(Qt.colorEqual(icon.color, Nolvar.text))
            mouseMove(root, 500, 350)
            tryVerify(() => !button.hovered)
            verify(Qt.colorEqual(icon.color, Nolvar.textMute))
        }

        // The views see the very tokens the C++ tables hold.
        function test_tokensReachQml() {
            verify(Qt.colorEqual(Nolvar.danger, "#ff5e5e"))
            verify(Qt.colorEqual(Nolvar.hex(0xFF5E5E, 1), Nolvar.danger))
            verify(Qt.colorEqual(Theme.purple, Nolvar.violet))
            compare(Nolvar.gradient.colors.length, 3)
            compare(Nolvar.sans(13, Font.Black).weight, Font.Bold)
            compare(Nolvar.mono(13, Font.DemiBold).weight, Font.Medium)
            compare(Nolvar.sans(13, Font.Normal).family, "Geist")
        }
    }
}
