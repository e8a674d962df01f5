#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// A value or the text of what went wrong. Asset code reports every failure this way and never
// throws across its API. Reading value() of a failed result is a programming error.
template <typename T>
class [[nodiscard]] AssetResult {
public:
    AssetResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    static AssetResult Fail(std::string error) { return AssetResult(Error{std::move(error)}); }

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }

    // Empty when ok.
    const std::string& error() const {
        static const std::string none;
        const Error* e = std::get_if<1>(&state_);
        return e ? e->text : none;
    }

private:
    struct Error {
        std::string text;
    };
    explicit AssetResult(Error e) : state_(std::in_place_index<1>, std::move(e)) {}
    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] AssetResult<void> {
public:
    AssetResult() = default;
    static AssetResult Fail(std::string error) {
        AssetResult r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const {
        static const std::string none;
        return error_ ? *error_ : none;
    }

private:
    std::optional<std::string> error_;
};

using AssetStatus = AssetResult<void>;

}  // namespace engine
