#include "Onboarding/Steps/FirstApp/FirstAppChoiceEditor.h"

#include "Apps/Services/PerAppSettings.h"
#include "Apps/Services/TonePresetLocalization.h"

#include <QCoreApplication>
#include <QVariantMap>

using namespace Qt::StringLiterals;

FirstAppChoiceEditor::FirstAppChoiceEditor(std::function<void()> edited)
    : m_edited(std::move(edited))
    , m_customInstruction(defaultInstruction())
{
}

void FirstAppChoiceEditor::setUsesPersonalInstruction(bool uses)
{
    assign(m_usesPersonalInstruction, uses);
}

void FirstAppChoiceEditor::setSelectedToneKey(const QString &key)
{
    assign(m_selectedToneKey, key);
}

void FirstAppChoiceEditor::setCustomInstruction(const QString &text)
{
    assign(m_customInstruction, text);
}

void FirstAppChoiceEditor::setCustomWakeWord(const QString &text)
{
    assign(m_customWakeWord, text);
}

void FirstAppChoiceEditor::setPostAction(PostAction action)
{
    assign(m_postAction, action);
}

void FirstAppChoiceEditor::setPostActionIndex(int index)
{
    const QList<PostAction> all = PostActions::all();
    if (index >= 0 && index < all.size())
        setPostAction(all.at(index));
}

QString FirstAppChoiceEditor::defaultInstruction()
{
    return QCoreApplication::translate(
        "FirstAppStepModel", "Address people the way I would in this app. Keep it concise, warm, and ready to send.");
}

QVariantList FirstAppChoiceEditor::postActions()
{
    QVariantList result;
    for (const PostAction action : PostActions::all()) {
        result.append(QVariantMap{{u"index"_s, int(action)},
                                  {u"label"_s, PostActions::label(action)},
                                  {u"blurb"_s, PostActions::blurb(action)}});
    }
    return result;
}

QString FirstAppChoiceEditor::polishSummary() const
{
    if (m_usesPersonalInstruction)
        return QCoreApplication::translate("FirstAppStepModel", "Personal instruction");
    const qsizetype rank = TonePresetLocalization::seedRank(m_selectedToneKey);
    const auto &seeds = TonePresetLocalization::seeds();
    const auto &seed = seeds.at(rank < seeds.size() ? rank : TonePresetLocalization::seedRank(u"work_casual"_s));
    return TonePresetLocalization::displayName(seed.keyRaw, seed.displayName);
}
