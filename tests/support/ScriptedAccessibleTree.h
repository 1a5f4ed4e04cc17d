// An accessible-tree double: windows of scripted elements per process, with a count of reads.
#pragma once

#include "Platform/Accessibility/AccessibleTreeReader.h"

#include <QHash>

// Elements own their children through shared pointers, so holding a window keeps its whole subtree
// alive.
class ScriptedElement final : public AccessibleElement
{
public:
    ScriptedElement(QString role, std::optional<QString> text) : m_role(std::move(role)), m_text(std::move(text)) { }

    // Without a text, both value() and title() answer nothing.
    [[nodiscard]] static std::shared_ptr<ScriptedElement> make(const char *role, std::optional<QString> text = {})
    {
        return std::make_shared<ScriptedElement>(QString::fromLatin1(role), std::move(text));
    }
    // Adds a child and returns it, for building deeper trees.
    std::shared_ptr<ScriptedElement> add(std::shared_ptr<ScriptedElement> child)
    {
        // Since the child comes back rather than this element, chained calls go deeper:
        // root->add(a)->add(b) puts b under a. Siblings need separate calls on the same parent.
        m_children.append(child);
        return child;
    }

    [[nodiscard]] QString role() const override { return m_role; }
    // A static text carries its text as its value, any other element as its title.
    [[nodiscard]] std::optional<QString> value() const override { return m_text; }
    [[nodiscard]] std::optional<QString> title() const override { return m_text; }
    [[nodiscard]] QList<std::shared_ptr<AccessibleElement>> children() const override
    {
        // Converts each pointer to the base type in a new list; the elements themselves are
        // shared, not copied.
        return {m_children.cbegin(), m_children.cend()};
    }
    // The address is the same on each read and unique among living elements, but may be reused
    // once one is destroyed.
    [[nodiscard]] quintptr identity() const override { return reinterpret_cast<quintptr>(this); }

private:
    QString m_role;
    std::optional<QString> m_text;
    QList<std::shared_ptr<ScriptedElement>> m_children;
};

// Main and focused windows are scripted apart; setting one does not set the other.
class ScriptedAccessibleTree final : public AccessibleTreeReader
{
public:
    void setMainWindow(qint64 processID, std::shared_ptr<AccessibleElement> window) { m_main[processID] = window; }
    void setFocusedWindow(qint64 processID, std::shared_ptr<AccessibleElement> window)
    {
        m_focused[processID] = window;
    }
    // Counts window lookups, including those that find nothing, but not reads of an element's
    // role, text or children.
    [[nodiscard]] int reads() const { return m_reads; }

    [[nodiscard]] std::shared_ptr<AccessibleElement> mainWindow(qint64 processID) override
    {
        ++m_reads;
        // A process without a scripted window gets a null pointer, and no entry is added for it.
        return m_main.value(processID);
    }
    [[nodiscard]] std::shared_ptr<AccessibleElement> focusedWindow(qint64 processID) override
    {
        ++m_reads;
        return m_focused.value(processID);
    }

private:
    QHash<qint64, std::shared_ptr<AccessibleElement>> m_main;
    QHash<qint64, std::shared_ptr<AccessibleElement>> m_focused;
    int m_reads = 0;
};
