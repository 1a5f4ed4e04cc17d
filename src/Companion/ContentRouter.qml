import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion

// The page of the current route, built anew whenever the route changes (so every page starts
// from its first state) and kept while the route stays.
Item {
    id: router

    readonly property ContentRouterModel model: ContentRouterModel {}

    clip: true

    Repeater {
        // One entry per route: a new route replaces the delegate, the same one keeps it.
        model: [router.model.route]
        PagePlaceholder {
            required property string modelData
            objectName: "page:" + modelData
            width: router.width
            height: router.height
            title: router.model.title
        }
    }
}
