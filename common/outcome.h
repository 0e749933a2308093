#pragma once

#include <QString>

#include <optional>
#include <utility>

// What an operation gives back: its result, or a sentence for the operator saying why there is
// none.
template <typename T> struct Outcome {
    std::optional<T> value;
    QString problem;

    static Outcome success(T result) { return {std::move(result), QString()}; }
    static Outcome failure(QString why) { return {std::nullopt, std::move(why)}; }
};
