#include "tools/server/AnswerStore.h"

#include "tools/server/SafePath.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tools {
namespace {

// "login@user_id=7@lang=kr.json" after the "login" stem → {user_id: 7, lang: kr}.
std::optional<FormFields> VariantConditions(std::string_view fileName, std::string_view stem) {
    constexpr std::string_view kExt = ".json";
    if (!fileName.starts_with(stem) || !fileName.ends_with(kExt)) return std::nullopt;
    std::string_view rest = fileName.substr(stem.size(), fileName.size() - stem.size() - kExt.size());
    if (rest.empty() || rest.front() != '@') return std::nullopt;
    FormFields when;
    while (!rest.empty()) {
        rest.remove_prefix(1);  // '@'
        const std::string_view condition = rest.substr(0, rest.find('@'));
        const size_t eq = condition.find('=');
        if (eq == std::string_view::npos || eq == 0) return std::nullopt;
        when.emplace_back(std::string(condition.substr(0, eq)), std::string(condition.substr(eq + 1)));
        rest.remove_prefix(condition.size());
    }
    return when;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

bool FieldsMatch(const FormFields& when, const FormFields& fields) {
    return std::all_of(when.begin(), when.end(), [&](const auto& condition) {
        return std::find(fields.begin(), fields.end(), condition) != fields.end();
    });
}

void AnswerStore::Set(std::string route, std::string body, FormFields when) {
    std::lock_guard lock(mutex_);
    auto& variants = memory_[std::move(route)];
    for (auto& v : variants) {
        if (v.when == when) {
            v.body = std::move(body);
            return;
        }
    }
    variants.push_back({std::move(when), std::move(body)});
}

std::optional<std::string> AnswerStore::Find(const std::string& route, const FormFields& fields) const {
    {
        std::lock_guard lock(mutex_);
        if (const auto it = memory_.find(route); it != memory_.end()) {
            const Variant* best = nullptr;
            for (const auto& v : it->second) {
                if (FieldsMatch(v.when, fields) && (!best || v.when.size() > best->when.size())) best = &v;
            }
            if (best) return best->body;
        }
    }
    return FindOnDisk(route, fields);
}

std::optional<std::string> AnswerStore::FindOnDisk(const std::string& route, const FormFields& fields) const {
    const auto exact = ResolveUnder(root_, route + ".json");
    if (!exact) return std::nullopt;
    const std::string stem = exact->filename().string().substr(0, exact->filename().string().size() - 5);
    std::optional<std::filesystem::path> best;
    size_t bestConditions = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(exact->parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        const auto when = VariantConditions(name, stem);
        if (!when || !FieldsMatch(*when, fields)) continue;
        if (!best || when->size() > bestConditions ||
            (when->size() == bestConditions && name < best->filename().string())) {
            best = entry.path();
            bestConditions = when->size();
        }
    }
    if (best) return IsInside(root_, *best) ? ReadWhole(*best) : std::nullopt;
    return ReadWhole(*exact);
}

}  // namespace tools
