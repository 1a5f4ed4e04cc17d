// When this process last pressed a post-paste key, so key monitors can ignore their own keys.
#pragma once

namespace SyntheticKeyStamp
{
// Any thread.
void markPosted();
// Seconds since the last post-paste key; +infinity before the first.
[[nodiscard]] double secondsSinceLastPost();
}
