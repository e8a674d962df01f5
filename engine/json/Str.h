#pragma once
// Text members of decoded rows. A decoded row's texts point into the string buffer of the answer
// it came from, which the row's block keeps alive (see Decoder.h), so a table of thousands of rows
// costs no text allocation at all. Any other value (an assignment, a copy, a text made by the client)
// owns a heap copy, so a copy never depends on the row it came from. Always NUL-terminated.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

namespace json::detail {
class StrReader;
}  // namespace json::detail

class Str {
public:
    using value_type = char;
    using size_type = std::size_t;
    using const_iterator = const char*;
    using iterator = const char*;
    static constexpr size_type npos = std::string_view::npos;

    Str() noexcept = default;
    Str(const char* text) { Own(text, std::strlen(text)); }
    // Explicit, so that `cond ? row->id : std::string()` has one type, std::string; assignment
    // from either stays implicit.
    explicit Str(std::string_view text) { Own(text.data(), text.size()); }
    explicit Str(const std::string& text) { Own(text.data(), text.size()); }
    // Copies and moves always own their bytes: the copy may outlive the row it was taken from.
    Str(const Str& other) { Own(other.data_, other.size_); }
    Str(Str&& other) noexcept {
        if (!other.owned_) {
            OwnNothrow(other.data_, other.size_);
            return;
        }
        Take(other);
    }
    ~Str() { Release(); }

    Str& operator=(const Str& other) {
        if (this != &other) Replace(other.data_, other.size_);
        return *this;
    }
    Str& operator=(Str&& other) noexcept {
        if (this == &other) return *this;
        if (!other.owned_) {
            // Bytes of an answer the target may outlive: copied like any other text.
            Str copy(std::string_view(other.data_, other.size_));
            Release();
            Take(copy);
            return *this;
        }
        Release();
        Take(other);
        return *this;
    }
    Str& operator=(std::string_view text) {
        Replace(text.data(), text.size());
        return *this;
    }
    Str& operator=(const std::string& text) { return *this = std::string_view(text); }
    Str& operator=(const char* text) { return *this = std::string_view(text); }

    Str& assign(std::string_view text) { return *this = text; }
    Str& append(std::string_view text) {
        std::string joined;
        joined.reserve(size_ + text.size());
        joined.append(data_, size_).append(text);
        return *this = std::string_view(joined);
    }
    Str& operator+=(std::string_view text) { return append(text); }
    Str& operator+=(char c) { return append(std::string_view(&c, 1)); }
    void clear() noexcept {
        Release();
        data_ = kEmpty;
        size_ = 0;
        owned_ = false;
    }

    const char* data() const noexcept { return data_; }
    const char* c_str() const noexcept { return data_; }
    size_type size() const noexcept { return size_; }
    size_type length() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    char operator[](size_type i) const noexcept { return data_[i]; }
    char front() const noexcept { return data_[0]; }
    char back() const noexcept { return data_[size_ - 1]; }
    const char* begin() const noexcept { return data_; }
    const char* end() const noexcept { return data_ + size_; }

    std::string_view view() const noexcept { return {data_, size_}; }
    std::string str() const { return std::string(data_, size_); }
    operator std::string_view() const noexcept { return view(); }
    // For readers written against std::string (map keys, functions taking const std::string&).
    operator std::string() const { return str(); }

    std::string substr(size_type pos = 0, size_type n = npos) const { return std::string(view().substr(pos, n)); }
    size_type find(std::string_view s, size_type pos = 0) const noexcept { return view().find(s, pos); }
    size_type find(char c, size_type pos = 0) const noexcept { return view().find(c, pos); }
    size_type rfind(std::string_view s, size_type pos = npos) const noexcept { return view().rfind(s, pos); }
    size_type rfind(char c, size_type pos = npos) const noexcept { return view().rfind(c, pos); }
    size_type find_first_of(std::string_view s, size_type pos = 0) const noexcept {
        return view().find_first_of(s, pos);
    }
    size_type find_first_not_of(std::string_view s, size_type pos = 0) const noexcept {
        return view().find_first_not_of(s, pos);
    }
    size_type find_last_of(std::string_view s, size_type pos = npos) const noexcept {
        return view().find_last_of(s, pos);
    }
    bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }
    bool starts_with(char c) const noexcept { return view().starts_with(c); }
    bool ends_with(std::string_view s) const noexcept { return view().ends_with(s); }
    bool ends_with(char c) const noexcept { return view().ends_with(c); }
    int compare(std::string_view s) const noexcept { return view().compare(s); }

    friend bool operator==(const Str& a, const Str& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const Str& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const Str& a, const std::string& b) noexcept { return a.view() == std::string_view(b); }
    friend bool operator==(const Str& a, const char* b) noexcept { return a.view() == std::string_view(b); }
    friend std::strong_ordering operator<=>(const Str& a, const Str& b) noexcept { return a.view() <=> b.view(); }
    friend std::strong_ordering operator<=>(const Str& a, std::string_view b) noexcept { return a.view() <=> b; }
    friend std::strong_ordering operator<=>(const Str& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const Str& a, const char* b) noexcept {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const Str& a, std::string_view b) { return Join(a.view(), b); }
    friend std::string operator+(std::string_view a, const Str& b) { return Join(a, b.view()); }
    friend std::string operator+(const Str& a, const std::string& b) { return Join(a.view(), b); }
    friend std::string operator+(const std::string& a, const Str& b) { return Join(a, b.view()); }
    friend std::string operator+(const Str& a, const char* b) { return Join(a.view(), b); }
    friend std::string operator+(const char* a, const Str& b) { return Join(a, b.view()); }
    friend std::string operator+(const Str& a, const Str& b) { return Join(a.view(), b.view()); }
    friend std::string operator+(const Str& a, char b) { return Join(a.view(), std::string_view(&b, 1)); }
    friend std::string operator+(char a, const Str& b) { return Join(std::string_view(&a, 1), b.view()); }
    friend std::ostream& operator<<(std::ostream& os, const Str& t) { return os << t.view(); }

private:
    friend class json::detail::StrReader;
    static constexpr const char* kEmpty = "";

    static std::string Join(std::string_view a, std::string_view b) {
        std::string out;
        out.reserve(a.size() + b.size());
        out.append(a).append(b);
        return out;
    }
    static std::uint32_t Checked(std::size_t n) {
        if (n > UINT32_MAX) throw std::length_error("engine::Str longer than 4 GiB");
        return static_cast<std::uint32_t>(n);
    }
    // Points at `n` bytes followed by a NUL that outlive this text (its row's answer).
    void Borrow(const char* p, std::uint32_t n) noexcept {
        Release();
        data_ = p;
        size_ = n;
        owned_ = false;
    }
    void Own(const char* p, std::size_t n) {
        if (n == 0) return;
        const std::uint32_t size = Checked(n);
        char* copy = new char[n + 1];
        std::memcpy(copy, p, n);
        copy[n] = '\0';
        data_ = copy;
        size_ = size;
        owned_ = true;
    }
    // A move from a borrowed text still copies; out of memory there ends the program, as it
    // would in any other noexcept move.
    void OwnNothrow(const char* p, std::size_t n) noexcept { Own(p, n); }
    void Replace(const char* p, std::size_t n) {
        Str copy(std::string_view(p, n));
        Release();
        Take(copy);
    }
    void Take(Str& other) noexcept {
        data_ = other.data_;
        size_ = other.size_;
        owned_ = other.owned_;
        other.data_ = kEmpty;
        other.size_ = 0;
        other.owned_ = false;
    }
    void Release() noexcept {
        if (owned_) delete[] data_;
    }

    const char* data_ = kEmpty;
    std::uint32_t size_ = 0;
    bool owned_ = false;
};

}  // namespace engine

template <>
struct std::hash<engine::Str> {
    std::size_t operator()(const engine::Str& t) const noexcept { return std::hash<std::string_view>()(t.view()); }
};

template <>
struct fmt::formatter<engine::Str> : fmt::formatter<fmt::string_view> {
    template <typename Context>
    auto format(const engine::Str& t, Context& ctx) const {
        return fmt::formatter<fmt::string_view>::format(fmt::string_view(t.data(), t.size()), ctx);
    }
};
