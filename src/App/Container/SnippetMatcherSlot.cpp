#include "App/Container/Container.h"

#include "Auth/UserSession.h"
#include "Voice/Text/SnippetMatcher.h"

SnippetMatcher &Container::snippetMatcher()
{
    return m_slots.slot<SnippetMatcher>("snippetMatcher", [this] {
        SnippetVariableSources sources{&pasteboard(), &workspace(), [this] { return userSession().currentUser(); }};
        return std::make_unique<SnippetMatcher>(modelContainer(), std::move(sources), clock());
    });
}
