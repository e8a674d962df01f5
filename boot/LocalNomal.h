#pragma once
// The built-in text sheet asset: rows of a key and its text per language. Sheet 0 holds the
// interface texts, sheet 1 the names of language-specific pictures.
#include "engine/assets/AssetResult.h"

#include <boost/describe.hpp>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class LocalNomal {
public:
    struct Param {
        std::string Key;
        std::string Japanese;
        std::string Korean;
        std::string English;  // kept with the rows; the game never shows it
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };

    static constexpr std::size_t kTextSheet = 0;
    static constexpr std::size_t kImageSheet = 1;

    LocalNomal() = default;
    explicit LocalNomal(std::vector<Sheet> sheets);

    // The application's sheet file: {"sheets": [{"name": ..., "list": [{"Key": ..., "Japanese": ...,
    // "Korean": ..., "English": ...}]}]}.
    static engine::AssetResult<LocalNomal> Parse(std::string_view json);
    static engine::AssetResult<LocalNomal> Load(const std::filesystem::path& file);

    const std::vector<Sheet>& sheets() const { return sheets_; }
    // The first row of the sheet with exactly this key; null when the sheet or the row is missing.
    const Param* Find(std::size_t sheet, std::string_view key) const;

private:
    void BuildIndex();

    std::vector<Sheet> sheets_;
    // Per sheet: key to the position of its first row.
    std::vector<std::map<std::string, std::size_t, std::less<>>> index_;
};

BOOST_DESCRIBE_STRUCT(LocalNomal::Param, (), (Key, Japanese, Korean, English))
BOOST_DESCRIBE_STRUCT(LocalNomal::Sheet, (), (name, list))
