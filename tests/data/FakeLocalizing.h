#pragma once
// A text sheet of a few keys with Korean and Japanese texts, and a switchable language.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "data/Localizing.h"
#include "engine/ui/Font.h"

namespace amisc_test {

class FakeLocalizing final : public Define::ILocalizing {
public:
    FakeLocalizing() { Define::LocalizingService::Register(this); }
    ~FakeLocalizing() override { Define::LocalizingService::Unregister(this); }
    FakeLocalizing(const FakeLocalizing&) = delete;
    FakeLocalizing& operator=(const FakeLocalizing&) = delete;

    void Add(const std::string& key, std::string korean, std::string japanese) {
        sheet_[key] = {std::move(korean), std::move(japanese)};
    }
    // A key whose texts tell the key and the language apart: "ko:KEY" and "ja:KEY".
    void AddTagged(const std::string& key) { Add(key, "ko:" + key, "ja:" + key); }

    std::string GetText(std::string_view key) const override {
        const auto it = sheet_.find(std::string(key));
        if (it == sheet_.end()) return {};
        return languageName == "Japanese" ? it->second.second : it->second.first;
    }
    std::string language() const override { return languageName; }
    std::shared_ptr<engine::Font> GetFont(Define::TextExam::Font which) const override {
        return which == Define::TextExam::Font::TTG ? ttg : nanum;
    }

    std::string languageName = "Korean";
    std::shared_ptr<engine::Font> ttg = engine::Font::Japanese();
    std::shared_ptr<engine::Font> nanum = engine::Font::Korean();

private:
    std::map<std::string, std::pair<std::string, std::string>> sheet_;
};

}  // namespace amisc_test
