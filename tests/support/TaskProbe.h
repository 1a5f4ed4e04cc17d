// Starts a QCoro task from a test and keeps its outcome, so the test can drive the event loop
// and a manual clock while the task runs, then inspect its value or error.
#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

template<typename T>
class TaskProbe
{
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    [[nodiscard]] static std::shared_ptr<TaskProbe> start(QCoro::Task<T> task)
    {
        auto probe = std::make_shared<TaskProbe>();
        run(std::move(task), probe);
        return probe;
    }

    [[nodiscard]] bool finished() const { return m_finished; }
    [[nodiscard]] bool failed() const { return m_error != nullptr; }
    [[nodiscard]] const std::optional<Value> &value() const { return m_value; }

    // The error as E when the task threw one.
    template<typename E>
    [[nodiscard]] std::optional<E> errorAs() const
    {
        if (!m_error)
            return std::nullopt;
        try {
            std::rethrow_exception(m_error);
        } catch (const E &error) {
            return error;
        } catch (...) {
            return std::nullopt;
        }
    }

private:
    static QCoro::Task<> run(QCoro::Task<T> task, std::shared_ptr<TaskProbe> probe)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                probe->m_value = std::monostate{};
            } else {
                probe->m_value = co_await std::move(task);
            }
        } catch (...) {
            probe->m_error = std::current_exception();
        }
        probe->m_finished = true;
    }

    bool m_finished = false;
    std::optional<Value> m_value;
    std::exception_ptr m_error;
};
