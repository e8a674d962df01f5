#pragma once
// Member types of JSON records beyond the scalars: shared rows, absent-or-present lists, grids.
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/json/Str.h"

namespace engine {

// A row with identity: every reader of the store sees the same row, and a reader holding one
// keeps it alive when the list it came from is replaced. Null means absent.
template <typename T>
using Ref = std::shared_ptr<T>;

template <typename T, typename... Args>
Ref<T> MakeRef(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// A list of rows that is absent until filled; an absent list differs from an empty one.
template <typename T>
class List {
public:
    using value_type = Ref<T>;
    using Rows = std::vector<Ref<T>>;

    List() = default;
    List(Rows rows) : rows_(std::move(rows)) {}
    static List Empty() { return List(Rows{}); }

    bool present() const { return rows_.has_value(); }
    explicit operator bool() const { return present(); }
    // Absent reads as empty.
    std::size_t size() const { return rows_ ? rows_->size() : 0; }
    bool empty() const { return size() == 0; }

    // Makes the list present (empty) if it was absent.
    Rows& rows() {
        if (!rows_) rows_.emplace();
        return *rows_;
    }
    const Rows& rows() const { return rows_ ? *rows_ : EmptyRows(); }

    const Ref<T>& operator[](std::size_t i) const { return (*rows_)[i]; }
    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }
    void push_back(Ref<T> row) { rows().push_back(std::move(row)); }
    void reset() { rows_.reset(); }

private:
    static const Rows& EmptyRows() {
        static const Rows empty;
        return empty;
    }
    std::optional<Rows> rows_;
};

// An array of equal-length arrays, outer index first: grid(i, j) is element j of inner array i.
template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(std::size_t rows, std::size_t cols, T fill = T{}) : rows_(rows), cols_(cols), cells_(rows * cols, fill) {}

    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }
    bool empty() const { return cells_.empty(); }
    T& operator()(std::size_t i, std::size_t j) { return cells_[i * cols_ + j]; }
    const T& operator()(std::size_t i, std::size_t j) const { return cells_[i * cols_ + j]; }
    const std::vector<T>& cells() const { return cells_; }
    bool operator==(const Grid&) const = default;

private:
    std::size_t rows_ = 0;
    std::size_t cols_ = 0;
    std::vector<T> cells_;
};

}  // namespace engine
