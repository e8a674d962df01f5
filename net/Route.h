#pragma once
// One server operation as a declarative entry: its path, verb, form fields in order, how its
// answer is dispatched, the codes it also hands to the callback and who decides the overlay.
// The answer record is the entry's type parameter.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace net {

enum class Verb { Get, Post };

// How an answer's ErrorCode is dispatched.
enum class Handling {
    // 100 (and the listed codes) to the callback, 10153/10163 to the session error, else the alert.
    Standard,
    // 100 (and the listed codes) to the callback, every other code to the alert.
    Static,
    // 100 to the success callback, 10153/10163 to the session error, else the error callback
    // with the answer's msg and no alert.
    InApp,
    // The callback on every code, then the alert when the code is not 100 (session codes too).
    CallbackThenAlert,
    // 100 and the listed codes to the callback alone, 10153/10163 to the session error, any other
    // code to the callback and then the alert.
    CallbackThenAlertUnlisted,
};

enum class Overlay {
    On,      // always shown while the request runs
    Caller,  // the request method's active_loading argument decides
};

// The field the store fills: never an argument, read when the request is built.
inline constexpr std::string_view kSessionField = "session_id";

// A short constexpr list (form field names, error codes).
template <class T, std::size_t Capacity>
class SmallList {
public:
    constexpr SmallList() = default;
    constexpr SmallList(std::initializer_list<T> items) {
        if (items.size() > Capacity) throw "too many entries for this list";
        for (const T& item : items) items_[count_++] = item;
    }
    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + count_; }
    constexpr bool contains(const T& item) const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (items_[i] == item) return true;
        }
        return false;
    }

private:
    std::array<T, Capacity> items_{};
    std::size_t count_ = 0;
};

using FieldNames = SmallList<std::string_view, 16>;
using Codes = SmallList<int, 4>;

// What the transport and the dispatch read of a route, whatever its answer.
struct RouteSpec {
    std::string_view path;
    Verb verb;
    FieldNames fields;
    Handling handling;
    Codes alsoToCallback;
    Overlay overlay;

    // Number of values the caller gives: every field but the session id.
    constexpr std::size_t argumentCount() const { return fields.size() - (fields.contains(kSessionField) ? 1 : 0); }
};

template <class Answer>
struct Route : RouteSpec {
    // A route that breaks the rules of the wire does not compile: a form goes with POST, none
    // with GET, and a field name appears once.
    consteval Route(std::string_view path_, Verb verb_, FieldNames fields_, Handling handling_, Codes alsoToCallback_ = {},
                    Overlay overlay_ = Overlay::On)
        : RouteSpec{path_, verb_, fields_, handling_, alsoToCallback_, overlay_} {
        if ((verb == Verb::Post) != !fields.empty()) throw "a route with form fields is a POST, one without a GET";
        for (std::size_t i = 0; i < fields.size(); ++i) {
            for (std::size_t j = i + 1; j < fields.size(); ++j) {
                if (fields[i] == fields[j]) throw "a form field appears twice";
            }
        }
        if (handling == Handling::InApp && !alsoToCallback.empty()) throw "the in-app handling takes no extra codes";
    }
};

}  // namespace net
