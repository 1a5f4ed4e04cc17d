// The polish, wake-word and post-paste choices being made for the First App step's application:
// their values, the post-paste keys the view offers and the summary a closed polish card shows.
// Every edit tells the owner, which forgets a test message made with the old ones. GUI thread only.
#pragma once

#include "Models/PostAction.h"

#include <QString>
#include <QVariantList>

#include <functional>

class FirstAppChoiceEditor
{
public:
    static constexpr char defaultToneKey[] = "work_casual";

    // `edited` runs after each change of a value.
    explicit FirstAppChoiceEditor(std::function<void()> edited);

    [[nodiscard]] bool usesPersonalInstruction() const { return m_usesPersonalInstruction; }
    void setUsesPersonalInstruction(bool uses);
    [[nodiscard]] QString selectedToneKey() const { return m_selectedToneKey; }
    void setSelectedToneKey(const QString &key);
    [[nodiscard]] QString customInstruction() const { return m_customInstruction; }
    void setCustomInstruction(const QString &text);
    [[nodiscard]] QString customWakeWord() const { return m_customWakeWord; }
    void setCustomWakeWord(const QString &text);
    [[nodiscard]] PostAction postAction() const { return m_postAction; }
    void setPostAction(PostAction action);
    // Outside the list of post-paste keys: ignored.
    void setPostActionIndex(int index);

    // The instruction offered before the user writes one of their own.
    [[nodiscard]] static QString defaultInstruction();
    [[nodiscard]] static QVariantList postActions();
    // The personal instruction, or the chosen tone's name (the default tone's for an unknown key).
    [[nodiscard]] QString polishSummary() const;

private:
    template <typename T>
    void assign(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        m_edited();
    }

    std::function<void()> m_edited;
    bool m_usesPersonalInstruction = false;
    QString m_selectedToneKey = QString::fromLatin1(defaultToneKey);
    QString m_customInstruction;
    QString m_customWakeWord;
    PostAction m_postAction = PostAction::none;
};
