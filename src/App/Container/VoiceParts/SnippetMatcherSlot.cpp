/*
 * Supplies the snippet matcher and the three callbacks through which snippet variables get their
 * values. The callbacks capture the container, so it must outlive whoever holds them.
 */
#include "App/Container/VoicePartSlots.h"

#include "Auth/UserSession.h"
#include "Platform/Pasteboard/Pasteboard.h"
#include "Platform/Workspace/Workspace.h"
#include "Voice/Roads/Text/SnippetMatcher.h"

SnippetMatcher &VoicePartSlots::snippetMatcher()
{
    return m_slots.slot<SnippetMatcher>("snippetMatcher", [this] {
        return std::make_unique<SnippetMatcher>(modelContainer(), snippetVariableSources(), clock());
    });
}

SnippetVariableSources VoicePartSlots::snippetVariableSources()
{
    return {
        [this] { return pasteboard().text(); },
        [this]() -> std::optional<QString> {
            const auto front = workspace().frontmostApplication();
            // With no application in front the answer is nullopt, which stays distinct from an
            // application whose display name is empty.
            return front ? std::optional<QString>(front->displayName) : std::nullopt;
        },
        [this] { return userSession().currentUser(); },
    };
}
