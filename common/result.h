#pragma once

#include <concepts>
#include <type_traits>
#include <utility>
#include <variant>

namespace common {

namespace detail {
// What may stand for a value of T: anything that converts to it, but a number only when T is that
// very number.
template <typename U, typename T>
concept ValueFor = std::convertible_to<U, T> &&
    (!std::is_arithmetic_v<std::remove_cvref_t<U>> || std::same_as<std::remove_cvref_t<U>, T>);
} // namespace detail

// The error a call gives back in place of its value: `return common::Failure{errno};`.
template <typename E> struct Failure {
    E error;
};
template <typename E> Failure(E) -> Failure<E>;

// What a call that can fail gives back when it has a value to give: the value, or the error that
// stopped it (an errno value in the file layer, a SoundError in the sound layer). A call with
// nothing to give back returns its error alone, 0 (or SoundError::None) when it worked.
template <typename T, typename E = int> class [[nodiscard]] Result {
public:
    // Anything that converts to the value, as a derived clip for a clip; a bare errno returned where
    // a Failure was meant is refused by the compiler instead of passing as a size of 2 or as `true`.
    template <detail::ValueFor<T> U = T>
    Result(U&& value) : m_state(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    Result(Failure<E> failure) : m_state(std::in_place_index<1>, std::move(failure.error)) {}

    explicit operator bool() const { return m_state.index() == 0; }
    T& operator*() & { return std::get<0>(m_state); }
    const T& operator*() const& { return std::get<0>(m_state); }
    T&& operator*() && { return std::get<0>(std::move(m_state)); }
    T* operator->() { return &std::get<0>(m_state); }
    const T* operator->() const { return &std::get<0>(m_state); }
    // Only when there is no value.
    E error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};

} // namespace common
