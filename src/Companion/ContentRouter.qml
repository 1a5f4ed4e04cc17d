import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion

// The page of the current route, built anew whenever the route changes (so every page starts
// from its first state) and kept while the route stays.
Item {
    id: router

    readonly property ContentRouterModel model: ContentRouterModel {}
    // The pages that have landed, by route; every other route shows the placeholder. They are
    // named by their files, not by their types: a type named in this file would be compiled with
    // it, so opening the window would compile every page and all they hold, where only the page
    // shown is needed.
    readonly property var pages: ({
        "home": Qt.resolvedUrl("Home/HomeView.qml"),
        "insights": Qt.resolvedUrl("Insights/InsightsView.qml"),
        "commands": Qt.resolvedUrl("Commands/CommandsView.qml"),
        "settings": Qt.resolvedUrl("Settings/SettingsRootView.qml"),
        "dictionary": Qt.resolvedUrl("Library/DictionaryListView.qml"),
        "snippets": Qt.resolvedUrl("Library/SnippetsListView.qml"),
        "apps": Qt.resolvedUrl("Settings/Panes/AppsPane.qml")
    })

    clip: true

    Repeater {
        // One entry per route: a new route replaces the delegate, the same one keeps it.
        model: [router.model.route]
        Loader {
            required property string modelData
            objectName: "page:" + modelData
            width: router.width
            height: router.height
            // A delegate shows one route for all its life.
            Component.onCompleted: {
                const page = router.pages[modelData]
                if (page)
                    setSource(page)
                else
                    sourceComponent = placeholderPage
            }
        }
    }

    Component { id: placeholderPage; PagePlaceholder { title: router.model.title } }
}
