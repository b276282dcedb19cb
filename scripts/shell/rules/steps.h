#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

// Tables that turn a figure into a band. The first row whose bound the figure meets gives the answer.
namespace belltime {

template <class Value> struct Step {
    double bound;
    Value value;
};

template <class Meets> struct StepSearch {
    template <class Value, std::size_t Rows>
    constexpr Value operator()(const Step<Value> (&table)[Rows], double figure,
                               std::type_identity_t<Value> otherwise) const {
        for (const Step<Value>& step : table) {
            if (Meets{}(figure, step.bound)) return step.value;
        }
        return otherwise;
    }
};

inline constexpr StepSearch<std::greater<>> firstAbove;
inline constexpr StepSearch<std::greater_equal<>> firstAtLeast;
inline constexpr StepSearch<std::less<>> firstBelow;
inline constexpr StepSearch<std::less_equal<>> firstAtMost;

} // namespace belltime
