/*
 * Builds the snippet matcher over the model container and the clock, with lookups for the values a
 * snippet can draw on: the clipboard text, the front application's name and the current user.
 */
#include "App/Container/Container.h"

#include "Auth/UserSession.h"
#include "Platform/Pasteboard/Pasteboard.h"
#include "Platform/Workspace/Workspace.h"
#include "Voice/Text/SnippetMatcher.h"

SnippetMatcher &Container::snippetMatcher()
{
    return m_slots.slot<SnippetMatcher>("snippetMatcher", [this] {
        // Asked at each use: building the matcher opens neither the display nor the user session.
        SnippetVariableSources sources{
            [this] { return pasteboard().text(); },
            [this]() -> std::optional<QString> {
                const auto front = workspace().frontmostApplication();
                // With no application in front the answer is no value rather than an empty name,
                // so the two cases stay distinct.
                return front ? std::optional<QString>(front->displayName) : std::nullopt;
            },
            [this] { return userSession().currentUser(); },
        };
        return std::make_unique<SnippetMatcher>(modelContainer(), std::move(sources), clock());
    });
}
