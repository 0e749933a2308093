#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// What an operation that gives back a value returns: the value, or a sentence for the operator
// saying why there is none. It always holds exactly one of the two.
template <typename T> class [[nodiscard]] Result {
public:
    static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
    static Result failure(QString problem) {
        return Result(std::in_place_index<1>, std::move(problem));
    }

    bool ok() const { return m_state.index() == 0; }
    const T &value() const & { return std::get<0>(m_state); }
    T &&value() && { return std::get<0>(std::move(m_state)); }
    const QString &problem() const { return std::get<1>(m_state); }

private:
    template <std::size_t Index, typename Held>
    Result(std::in_place_index_t<Index> index, Held &&held)
        : m_state(index, std::forward<Held>(held)) {}

    std::variant<T, QString> m_state;
};

// What an operation without a value returns: nothing when it succeeded, else the sentence for
// the operator.
using Problem = std::optional<QString>;
