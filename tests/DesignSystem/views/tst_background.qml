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
        name: "Background"
        when: windowShown

        Component { id: backdrop; NolvarBackground { width: 1000; height: 400 } }

        function cleanup() { TestServices.resetEnvironment() }

        function glowCentre(background, index) {
            const glow = findChild(background, "glow" + index)
            return Qt.point((glow.x + glow.width / 2) / background.width, (glow.y + glow.height / 2) / background.height)
        }

        function test_glowsRestAtTheirStartWithReduceMotion() {
            TestServices.setReduceMotion(true)
            const background = createTemporaryObject(backdrop, root)
            verify(background.driftFlipped)
            const rest = [[0.14, 0.17], [0.855, 0.145], [0.62, 0.905], [0.168, 0.842]]
            // Sized by the shorter side (the height here), the vignette by the longer.
            const fractions = [0.56, 0.56, 0.46, 0.4]
            for (let i = 0; i < 4; ++i) {
                const centre = glowCentre(background, i)
                fuzzyCompare(centre.x, rest[i][0], 1e-9, "glow " + i)
                fuzzyCompare(centre.y, rest[i][1], 1e-9, "glow " + i)
                fuzzyCompare(findChild(background, "glow" + i).radius, 400 * fractions[i], 1e-9)
            }
            compare(findChild(background, "vignette").radius, 750)
            wait(60)
            for (let i = 0; i < 4; ++i)
                fuzzyCompare(glowCentre(background, i).x, rest[i][0], 1e-9)
        }

        function test_glowsSwingOnlyWhileTheyMayMove() {
            const background = createTemporaryObject(backdrop, root)
            verify(background.driftFlipped)
            const start = glowCentre(background, 0)
            tryVerify(() => glowCentre(background, 0).x > start.x, 2000)
            // In the background the swing holds where it is.
            TestServices.setAppActive(false)
            wait(20)
            const held = glowCentre(background, 0)
            wait(120)
            compare(glowCentre(background, 0).x, held.x)
            TestServices.setAppActive(true)
            tryVerify(() => glowCentre(background, 0).x > held.x, 2000)
            // Reduce motion sends the glows back to their rest.
            TestServices.setReduceMotion(true)
            fuzzyCompare(glowCentre(background, 0).x, 0.14, 1e-9)
        }

        function test_everyAccentDrawsTheSamePicture() {
            TestServices.setReduceMotion(true)
            const mix = createTemporaryObject(backdrop, root, { accent: NolvarBackground.Mix })
            const pink = createTemporaryObject(backdrop, root, { accent: NolvarBackground.Pink })
            for (let i = 0; i < 4; ++i) {
                compare(glowCentre(pink, i), glowCentre(mix, i))
                compare(findChild(pink, "glow" + i).colors, findChild(mix, "glow" + i).colors)
            }
        }
    }
}
