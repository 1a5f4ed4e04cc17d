#include "Companion/Commands/BuiltInCommandsModel.h"

#include "VoiceCommands/VoiceCommandStore.h"

#include <QCoreApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;
using Category = BuiltInVoiceCommand::Category;

namespace
{
struct Look {
    const char *symbol;
    bool purple;
};

Look look(Category category)
{
    switch (category) {
    case Category::apps:
        return {"app.badge", true};
    case Category::shortcuts:
        return {"wand.and.sparkles", true};
    case Category::web:
        return {"magnifyingglass", false};
    case Category::capture:
        return {"camera.viewfinder", false};
    case Category::browser:
        return {"globe", false};
    case Category::windows:
        return {"macwindow", false};
    case Category::navigation:
        return {"arrow.left.arrow.right", false};
    case Category::keys:
        return {"keyboard", true};
    case Category::media:
        return {"speaker.wave.2", false};
    case Category::system:
        return {"power", false};
    }
    return {"terminal.fill", false};
}

// The names are looked up by their English title, which the catalogue also stores.
[[maybe_unused]] constexpr const char *categoryNames[] = {
    QT_TRANSLATE_NOOP("BuiltInCommandsModel", "Apps"),       QT_TRANSLATE_NOOP("BuiltInCommandsModel", "Shortcuts"),
    QT_TRANSLATE_NOOP("BuiltInCommandsModel", "Web"),        QT_TRANSLATE_NOOP("BuiltInCommandsModel", "Capture"),
    QT_TRANSLATE_NOOP("BuiltInCommandsModel", "Browser"),    QT_TRANSLATE_NOOP("BuiltInCommandsModel", "Windows"),
    QT_TRANSLATE_NOOP("BuiltInCommandsModel", "Navigation"), QT_TRANSLATE_NOOP("BuiltInCommandsModel", "Keys"),
    QT_TRANSLATE_NOOP("BuiltInCommandsModel", "Media"),      QT_TRANSLATE_NOOP("BuiltInCommandsModel", "System"),
};
}

BuiltInCommandsModel::BuiltInCommandsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_categories(BuiltInVoiceCommand::allCategories())
    , m_commands(VoiceCommandStore::builtInDisplay())
{
}

int BuiltInCommandsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_categories.size());
}

QHash<int, QByteArray> BuiltInCommandsModel::roleNames() const
{
    return {{TitleRole, "title"}, {SymbolRole, "symbol"}, {PurpleRole, "purple"}, {CommandsRole, "commands"}};
}

QVariant BuiltInCommandsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Category category = m_categories.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return displayName(category);
    case SymbolRole:
        return QString::fromLatin1(look(category).symbol);
    case PurpleRole:
        return look(category).purple;
    case CommandsRole: {
        QVariantList rows;
        for (const BuiltInVoiceCommand &command : commands(category))
            rows.append(QVariantMap{{u"id"_s, command.id},
                                    {u"title"_s, command.title},
                                    {u"samplePhrase"_s, command.samplePhrase},
                                    {u"detail"_s, command.detail}});
        return rows;
    }
    default:
        return {};
    }
}

QList<BuiltInVoiceCommand> BuiltInCommandsModel::commands(Category category) const
{
    QList<BuiltInVoiceCommand> result;
    for (const BuiltInVoiceCommand &command : m_commands) {
        if (command.category == category)
            result.append(command);
    }
    return result;
}

QString BuiltInCommandsModel::displayName(Category category)
{
    return QCoreApplication::translate("BuiltInCommandsModel", BuiltInVoiceCommand::rawValue(category).toUtf8().constData());
}
