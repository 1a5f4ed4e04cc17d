// Where the installed prompt templates are remembered: per snippet id, the template, the tool the
// install link came from and its language. The keys carry no "nolvar." prefix; stored values
// must stay readable as they are.
#pragma once

#include "Core/Setting.h"

#include <QVariant>

namespace PromptTemplateSettings
{
inline const Setting<QVariant> snippetTemplates{"promptTemplateSnippetAttributionV1", {}};
inline const Setting<QVariant> snippetSourceApps{"promptTemplateSourceAppAttributionV1", {}};
inline const Setting<QVariant> snippetLocales{"promptTemplateLocaleAttributionV1", {}};
}
