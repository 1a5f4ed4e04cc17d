import QtQuick
import Nolvar.DesignSystem

// Place inside a view to note in the event log each time it comes on screen and leaves it.
Item {
    id: mount

    property string name
    property bool mounted: false

    function follow() {
        const onScreen = visible && Window.window !== null
        if (onScreen === mounted)
            return
        mounted = onScreen
        if (onScreen)
            UITrace.logMount(name)
        else
            UITrace.logUnmount(name)
    }

    onVisibleChanged: follow()
    Window.onWindowChanged: follow()
    Component.onCompleted: follow()
    Component.onDestruction: if (mounted) UITrace.logUnmount(name)
}
