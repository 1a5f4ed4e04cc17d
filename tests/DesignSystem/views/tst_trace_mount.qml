import QtQuick
import QtTest
import Nolvar.DesignSystem
import DesignSystemTest

// TestCase itself is never shown: the items under test live in the visible root.
Item {
    id: root
    width: 200
    height: 200

    TestCase {
        id: testCase
        name: "TraceMount"
        when: windowShown

        Component { id: page; Item { UITraceMount { name: "insights" } } }

        function test_mountUnmountMount() {
            TestServices.clearTrace()
            const view = createTemporaryObject(page, root)
            compare(TestServices.traceMessages(), ["\u2191 MOUNT insights"])
            view.visible = false
            view.visible = true
            compare(TestServices.traceMessages(), ["\u2191 MOUNT insights", "\u2193 UNMOUNT insights", "\u2191 MOUNT insights"])
            view.destroy()
            tryVerify(() => TestServices.traceMessages().length === 4)
            compare(TestServices.traceMessages()[3], "\u2193 UNMOUNT insights")
        }

        function test_mark() {
            TestServices.clearTrace()
            UITrace.mark("route_change")
            compare(TestServices.traceMessages(), ["\u2022 route_change"])
        }
    }
}
