// One built-in prompt template: what the user sees and says, and the body its snippet gets.
#pragma once

#include <QString>

struct PromptTemplateDefinition {
    // Lowercase letters, digits and hyphens.
    QString id;
    QString title;
    // The spoken trigger the installed snippet gets.
    QString trigger;
    QString body;

    friend bool operator==(const PromptTemplateDefinition &, const PromptTemplateDefinition &) = default;
};
