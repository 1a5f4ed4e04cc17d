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
    if (m_usesPersonalInstruction == uses)
        return;
    m_usesPersonalInstruction = uses;
    m_edited();
}

void FirstAppChoiceEditor::setSelectedToneKey(const QString &key)
{
    if (m_selectedToneKey == key)
        return;
    m_selectedToneKey = key;
    m_edited();
}

void FirstAppChoiceEditor::setCustomInstruction(const QString &text)
{
    if (m_customInstruction == text)
        return;
    m_customInstruction = text;
    m_edited();
}

void FirstAppChoiceEditor::setCustomWakeWord(const QString &text)
{
    if (m_customWakeWord == text)
        return;
    m_customWakeWord = text;
    m_edited();
}

void FirstAppChoiceEditor::setPostAction(PostAction action)
{
    if (m_postAction == action)
        return;
    m_postAction = action;
    m_edited();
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

QVariantList FirstAppChoiceEditor::tones()
{
    QVariantList result;
    for (const auto &seed : TonePresetLocalization::seeds()) {
        result.append(QVariantMap{{u"id"_s, seed.keyRaw},
                                  {u"label"_s, TonePresetLocalization::displayName(seed.keyRaw, seed.displayName)},
                                  {u"caption"_s, TonePresetLocalization::caption(seed.keyRaw, seed.caption)}});
    }
    return result;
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
