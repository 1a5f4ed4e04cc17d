// One row of the commands page's list of built-in commands: display only.
#pragma once

#include <QList>
#include <QString>

#include <optional>

struct BuiltInVoiceCommand {
    // The order of the page's groups.
    enum class Category { apps, shortcuts, web, capture, browser, windows, navigation, keys, media, system };

    // The built-in command's identifier ("open_app").
    QString id;
    QString title;
    Category category = Category::apps;
    // Begins with the assistant's name and a comma.
    QString samplePhrase;
    // How the command acts: its keys, the window action, the system facility.
    QString detail;

    friend bool operator==(const BuiltInVoiceCommand &, const BuiltInVoiceCommand &) = default;

    // The category's English title ("Apps"), which is also its stored form.
    [[nodiscard]] static QString rawValue(Category category);
    // Exactly the ten titles, case-sensitive.
    [[nodiscard]] static std::optional<Category> fromRawValue(const QString &rawValue);
    [[nodiscard]] static QList<Category> allCategories();
    // The 35 rows, their texts in the interface language of the moment.
    [[nodiscard]] static QList<BuiltInVoiceCommand> catalog();
};
