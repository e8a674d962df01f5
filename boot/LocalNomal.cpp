#include "boot/LocalNomal.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace {

struct SheetFile {
    std::vector<LocalNomal::Sheet> sheets;
};
BOOST_DESCRIBE_STRUCT(SheetFile, (), (sheets))

}  // namespace

LocalNomal::LocalNomal(std::vector<Sheet> sheets) : sheets_(std::move(sheets)) { BuildIndex(); }

void LocalNomal::BuildIndex() {
    index_.assign(sheets_.size(), {});
    for (std::size_t s = 0; s < sheets_.size(); ++s) {
        const auto& rows = sheets_[s].list;
        for (std::size_t i = 0; i < rows.size(); ++i) index_[s].try_emplace(rows[i].Key, i);
    }
}

engine::AssetResult<LocalNomal> LocalNomal::Parse(std::string_view json) {
    SheetFile file;
    if (engine::json::Status status = engine::json::Decode(json, file); !status)
        return engine::AssetResult<LocalNomal>::Fail("text sheet: " + status.ToString());
    return LocalNomal(std::move(file.sheets));
}

engine::AssetResult<LocalNomal> LocalNomal::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::AssetResult<LocalNomal>::Fail(fmt::format("text sheet {} cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    auto sheet = Parse(text.str());
    if (!sheet) return engine::AssetResult<LocalNomal>::Fail(fmt::format("{}: {}", file.string(), sheet.error()));
    return sheet;
}

const LocalNomal::Param* LocalNomal::Find(std::size_t sheet, std::string_view key) const {
    if (sheet >= index_.size()) return nullptr;
    const auto it = index_[sheet].find(key);
    return it == index_[sheet].end() ? nullptr : &sheets_[sheet].list[it->second];
}
