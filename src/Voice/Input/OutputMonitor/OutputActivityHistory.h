// The last 10 s of answers to "is anything playing?", kept as the moments the answer changed, and
// the question whether the output played during a window. Any thread: one lock guards the list.
#pragma once

#include <QDateTime>

#include <mutex>
#include <optional>
#include <vector>

enum class SystemOutputActivity;

class OutputActivityHistory
{
public:
    static constexpr qint64 keepMs = 10000;
    // How far the history may miss either end of a window and still cover it.
    static constexpr qint64 toleranceMs = 100;

    // The answer from `at` on; the same answer as the last one changes nothing. Changes older
    // than 10 s before `at` go, except the one still in force then.
    void record(SystemOutputActivity activity, const QDateTime &at);
    // Whether the output was active at any moment of the window (widened by 0.1 s at both ends),
    // as the history knows it at `now`; none when the history does not cover the window within
    // 0.1 s at both ends (it begins with the first answer and reaches back 10 s from `now`), or
    // when the answer during it could not be told.
    [[nodiscard]] std::optional<bool> wasActive(const QDateTime &from, const QDateTime &to, const QDateTime &now) const;
    void clear();
    // The changes kept.
    [[nodiscard]] size_t size() const;

private:
    struct Change {
        QDateTime at;
        SystemOutputActivity activity;
    };

    mutable std::mutex m_lock;
    std::vector<Change> m_changes;
    // When the first answer came: the history knows nothing before it.
    QDateTime m_since;
};
