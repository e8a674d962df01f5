#pragma once
#include "tools/server/FormCodec.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tools {

// Recorded answers by route. On disk a route's answer is "<route>.json" under the root, and a
// variant "<route>@name=value[@name=value...].json" answers requests whose fields include every
// named value; the variant with the most conditions wins, ties going to the first file name.
// Answers set in memory use the same rule and come before the directory.
class AnswerStore {
public:
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    void Set(std::string route, std::string body, FormFields when);
    // `route` must already be a safe relative path.
    std::optional<std::string> Find(const std::string& route, const FormFields& fields) const;

private:
    struct Variant {
        FormFields when;
        std::string body;
    };
    std::optional<std::string> FindOnDisk(const std::string& route, const FormFields& fields) const;

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Variant>> memory_;
};

// Whether `fields` hold every name=value of `when`.
bool FieldsMatch(const FormFields& when, const FormFields& fields);

}  // namespace tools
