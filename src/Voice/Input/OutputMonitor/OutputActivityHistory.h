// The last 10 s of answers to "is anything playing?", sampled every 50 ms, and the question
// whether the output played during a window. Any thread: one lock guards the list.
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
    // How far the samples may miss either end of a window and still cover it.
    static constexpr qint64 toleranceMs = 100;

    // Appends the answer and drops every sample older than 10 s before `at`.
    void record(SystemOutputActivity activity, const QDateTime &at);
    // Whether any sample in the window was active; none when the samples do not cover the window
    // within 0.1 s at both ends, or when one of them could not tell.
    [[nodiscard]] std::optional<bool> wasActive(const QDateTime &from, const QDateTime &to) const;
    void clear();
    [[nodiscard]] size_t size() const;

private:
    struct Sample {
        QDateTime at;
        SystemOutputActivity activity;
    };

    mutable std::mutex m_lock;
    std::vector<Sample> m_samples;
};
