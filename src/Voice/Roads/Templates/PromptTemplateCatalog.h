// The built-in prompt templates, in the order they are offered, and their lookup by id.
#pragma once

#include "Voice/Roads/Templates/PromptTemplateDefinition.h"

#include <QList>

#include <optional>

namespace PromptTemplateCatalog
{
[[nodiscard]] const QList<PromptTemplateDefinition> &all();
// The first template whose id equals `id` exactly.
[[nodiscard]] std::optional<PromptTemplateDefinition> templateByID(const QString &id);
}
