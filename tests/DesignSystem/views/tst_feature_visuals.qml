import QtQuick
import QtTest
import Nolvar.DesignSystem
import DesignSystemTest

// TestCase itself is never shown: the items under test live in the visible root.
Item {
    id: root
    width: 600
    height: 400

    TestCase {
        id: testCase
        name: "FeatureVisuals"
        when: windowShown

        Component { id: dispatcherComponent; EnrollmentFeatureVisual { width: 460 } }

        function cleanup() { TestServices.resetEnvironment() }

        function visualFor(lineID, properties) {
            const dispatcher = createTemporaryObject(dispatcherComponent, root, Object.assign({ lineID: lineID }, properties || {}))
            verify(dispatcher.current)
            return dispatcher
        }

        function tick(ms) { TestServices.advance(ms) }

        function test_dispatch_data() {
            return [
                { tag: "0", lineID: 0, name: "dictateWave" },
                { tag: "1", lineID: 1, name: "aiPolish" },
                { tag: "2", lineID: 2, name: "anyApp" },
                { tag: "3", lineID: 3, name: "onlyMyVoice" },
                { tag: "4", lineID: 4, name: "perApp" },
                { tag: "9", lineID: 9, name: "perApp" },
                { tag: "-1", lineID: -1, name: "perApp" }
            ]
        }

        function test_dispatch(data) {
            const dispatcher = visualFor(data.lineID)
            compare(dispatcher.current.objectName, data.name)
            compare(dispatcher.current.width, 460)
        }

        function test_aNewLineStartsAFreshPicture() {
            const dispatcher = visualFor(2)
            tick(900)
            compare(dispatcher.current.active, 1)
            dispatcher.lineID = 0
            compare(dispatcher.current.objectName, "dictateWave")
            dispatcher.lineID = 2
            compare(dispatcher.current.active, 0)
            // The per-app picture of line 9 is not the one of line 4.
            dispatcher.lineID = 4
            tick(850)
            compare(dispatcher.current.sweep, 0)
            dispatcher.lineID = 9
            compare(dispatcher.current.sweep, -1)
        }

        // The picture of the line left shrinks and fades away while the next one comes in, then goes.
        function test_aNewLineCrossFadesFromTheLastPicture() {
            const dispatcher = visualFor(0)
            const wave = dispatcher.current
            dispatcher.lineID = 1
            compare(dispatcher.current.objectName, "aiPolish")
            // Both pictures stand in the dispatcher while they cross.
            verify(wave !== null && wave.parent !== null && wave.visible)
            tryVerify(() => wave && wave.parent && wave.opacity < 0.9 && wave.scale < 1, 1000)
            tryVerify(() => !findChild(dispatcher, "dictateWave"), 2000)
            tryCompare(dispatcher.current, "opacity", 1, 2000)
            compare(dispatcher.current.scale, 1)
        }

        // Going back to a line while its picture is still fading away brings that picture back
        // for good: the fade it was in does not take it away afterwards.
        function test_aLineComeBackToDuringItsFadeStays() {
            const dispatcher = visualFor(0)
            dispatcher.lineID = 1
            dispatcher.lineID = 0
            compare(dispatcher.current.objectName, "dictateWave")
            tryVerify(() => !findChild(dispatcher, "aiPolish"), 2000)
            // Longer than any fade that began before the line came back.
            wait(Nolvar.pageDuration + 200)
            verify(dispatcher.current !== null)
            compare(dispatcher.current.objectName, "dictateWave")
            verify(dispatcher.current.visible)
            tryCompare(dispatcher.current, "opacity", 1, 2000)
        }

        function test_anyAppLayoutAndHighlightCycle() {
            const visual = visualFor(2).current
            compare(visual.height, 200)
            compare(visual.circleRadius, 72)
            const top = findChild(visual, "tile0")
            compare(top.y + top.height / 2, 28)
            compare(top.x + top.width / 2, 230)
            const lit = []
            for (let i = 0; i < 7; ++i) {
                tick(900)
                lit.push(visual.active)
            }
            compare(lit, [1, 2, 3, 4, 5, 0, 1])
            // Exactly one tile and one line lit, the line from the microphone to that tile.
            for (let i = 0; i < 6; ++i) {
                compare(findChild(visual, "tile" + i).lit, i === 1)
                compare(findChild(visual, "line" + i).lit, i === 1)
            }
            compare(findChild(visual, "line1").from, Qt.point(230, 100))
            compare(findChild(visual, "line1").to, visual.tilePoint(1))

            // In the background the ticks change nothing; back in front the cycle goes on from there.
            TestServices.setAppActive(false)
            tick(2700)
            compare(visual.active, 1)
            TestServices.setAppActive(true)
            tick(900)
            compare(visual.active, 2)
            // Hidden, or with less motion wished for: no step either.
            visual.visible = false
            tick(900)
            compare(visual.active, 2)
            visual.visible = true
            TestServices.setReduceMotion(true)
            tick(900)
            compare(visual.active, 2)
        }

        function test_anyAppNarrow() {
            const dispatcher = visualFor(2)
            dispatcher.width = 150
            compare(dispatcher.current.circleRadius, 54)
        }

        function test_perAppSweep() {
            const visual = visualFor(4).current
            compare(visual.sweepX(400), 0)
            const sweeps = []
            const badges = []
            for (let i = 0; i < 5; ++i) {
                tick(850)
                sweeps.push(visual.sweep)
                badges.push(visual.tuned.length)
            }
            compare(sweeps, [0, 1, 2, 3, -1])
            compare(badges, [1, 2, 3, 4, 0])
            compare(findChild(visual, "sweepBar").opacity, 0)
            tick(850)
            tick(850)
            compare(visual.sweep, 1)
            compare(visual.sweepX(400), 110)
            visual.sweep = 3
            compare(visual.sweepX(400), 310)
            visual.sweep = 0
            compare(visual.sweepX(400), 10)
            compare(findChild(visual, "sweepBar").width, 0.2 * visual.width)

            // Inactive ticks freeze the pass; coming back starts it over.
            visual.sweep = 2
            visual.tuned = [0, 1, 2]
            TestServices.setAppActive(false)
            tick(1700)
            compare(visual.sweep, 2)
            TestServices.setAppActive(true)
            compare(visual.sweep, -1)
            compare(visual.tuned, [])
        }

        function test_timelinesFollowTheVoiceAndStopWhenTheyMayNotMove_data() {
            return [{ tag: "wave", lineID: 0 }, { tag: "voices", lineID: 3 }]
        }

        function test_timelinesFollowTheVoiceAndStopWhenTheyMayNotMove(data) {
            const dispatcher = visualFor(data.lineID)
            const timeline = findChild(dispatcher.current, "timeline")
            compare(timeline.interval, 1 / 24)
            dispatcher.listening = true
            compare(timeline.interval, 1 / 60)
            dispatcher.listening = false
            dispatcher.audioLevel = 0.02
            compare(timeline.interval, 1 / 60)
            dispatcher.audioLevel = 0.01
            compare(timeline.interval, 1 / 24)

            tick(42)
            const moved = timeline.time
            tick(42)
            verify(timeline.time > moved)
            TestServices.setAppActive(false)
            const held = timeline.time
            tick(500)
            compare(timeline.time, held)
            TestServices.setAppActive(true)
            dispatcher.current.visible = false
            tick(500)
            compare(timeline.time, held)
        }

        function test_wordsUnderTheWave() {
            const wave = visualFor(0, { sentence: "Hello, world! Again" }).current
            compare(wave.words, ["HELLO", "WORLD"])
            const single = visualFor(0, { sentence: "a I" }).current
            compare(single.words, ["NOLVAR"])
        }

        function test_voiceRowsInTheirOrder() {
            const visual = visualFor(3, { audioLevel: 1.7 }).current
            compare(visual.height, 180)
            compare(visual.ownerLevel, 1)
            const names = ["voice11", "voice29", "owner", "voice47", "voice83"]
            waitForRendering(visual)
            // Five rows of 30 points overflow the 180 a little, evenly above and below.
            let previous = -Infinity
            for (const name of names) {
                const row = findChild(visual, name)
                verify(row, name)
                const y = row.mapToItem(visual, 0, 0).y
                verify(y > previous, name)
                previous = y
            }
            verify(findChild(findChild(visual, "owner"), "lock").visible)
            verify(!findChild(findChild(visual, "voice11"), "lock").visible)
        }

        function test_polishLoopWaitsForAnActiveApplication() {
            TestServices.setAppActive(false)
            const visual = visualFor(1).current
            wait(500)
            compare(visual.phase, 0)
            compare(findChild(visual, "polished").opacity, 0.15)
            TestServices.setAppActive(true)
            tryVerify(() => visual.phase > 0.1, 3000)
            // Without motion it shows the polished sentence and holds it.
            TestServices.setReduceMotion(true)
            compare(visual.phase, 1)
            wait(100)
            compare(visual.phase, 1)
        }
    }
}
