import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion
import Nolvar.Companion.Settings
import Nolvar.Companion.Library

// The page of the current route, built anew whenever the route changes (so every page starts
// from its first state) and kept while the route stays.
Item {
    id: router

    readonly property ContentRouterModel model: ContentRouterModel {}
    // The pages that have landed, by route; every other route shows the placeholder.
    readonly property var pages: ({
        "home": homePage,
        "insights": insightsPage,
        "commands": commandsPage,
        "settings": settingsPage,
        "dictionary": dictionaryPage,
        "snippets": snippetsPage,
        "apps": appsPage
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
            sourceComponent: router.pages[modelData] || placeholderPage
        }
    }

    Component { id: placeholderPage; PagePlaceholder { title: router.model.title } }
    Component { id: homePage; HomeView {} }
    Component { id: insightsPage; InsightsView {} }
    Component { id: commandsPage; CommandsView {} }
    Component { id: settingsPage; SettingsRootView {} }
    Component { id: dictionaryPage; DictionaryListView {} }
    Component { id: snippetsPage; SnippetsListView {} }
    Component { id: appsPage; AppsPane {} }
}
