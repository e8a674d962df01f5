#pragma once
// The menu scene of the sample game with the campaign's screens and the loading scene, on the
// stepped clock: the stage screen, the battle-mode menu inside the home screen, and the helpers
// their tests share (stage rows, the press of a start, the preferences a start writes).
#include "engine/ui/Button.h"
#include "tests/ui/SampleMenuTest.h"

#include "boot/SceneLoader.h"
#include "campaign/BattleChoice.h"
#include "campaign/CampaignScreens.h"
#include "campaign/EventBoard.h"
#include "campaign/StageBoard.h"
#include "campaign/StagePanel.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "data/Localizing.h"
#include "engine/prefs/Prefs.h"
#include "story/StoryManager.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"

#include <memory>
#include <string>

namespace stagetest {

using Key = Define::PlayerPrefsKey;

// A text sheet where every key reads as itself in brackets, so a screen's text tells which key it
// shows; the arena refusal's format keeps its two places.
class KeyTexts : public Define::ILocalizing {
public:
    explicit KeyTexts(const Define::ILocalizing* next) : next_(next) {}
    std::string GetText(std::string_view key) const override {
        if (key.starts_with("server_error_") && next_) return next_->GetText(key);
        if (key == "이전 스테이지 안깸") return "{0} {1} clear";
        return "[" + std::string(key) + "]";
    }
    std::string language() const override { return "Korean"; }
    std::shared_ptr<engine::Font> GetFont(Define::TextExam::Font) const override { return nullptr; }

private:
    const Define::ILocalizing* next_;
};

// A story that plays until the test lets it end.
inline engine::Routine StoryUntil(const bool* over) {
    auto ended = engine::WaitUntil([over] { return *over; });
    co_await ended;
}

class StageScreenTest : public menutest::SampleMenuTest {
protected:
    void RegisterScreens() override {
        SceneLoader::Register();
        campaign::RegisterTemplates();
    }
    void SetUp() override {
        SampleMenuTest::SetUp();
        previousTexts_ = engine::Service<Define::ILocalizing>::Get();
        texts_ = std::make_unique<KeyTexts>(previousTexts_);
        engine::Service<Define::ILocalizing>::Register(texts_.get());
        for (std::string_view key : {Key::BattleType, Key::SelectStage, Key::SelectDiff}) engine::Prefs::DeleteKey(key);
    }
    void TearDown() override {
        // The guard is process-wide; a test that raised it by hand must not leave it up.
        SceneLoader::isLoading = false;
        engine::Service<Define::ILocalizing>::Register(previousTexts_);
        SampleMenuTest::TearDown();
    }

    // The key as the test's text sheet writes it.
    static std::string Shown(const char* key) { return "[" + std::string(key) + "]"; }

    static StagePanel* Stage() {
        return dynamic_cast<StagePanel*>(PanelManager::Instance->GetPanel(static_cast<int>(Define::Panel::Stage)));
    }
    static BattleChoice* Choice() {
        engine::GameObject* menu = Home() ? Home()->widgets._BattleChoice : nullptr;
        return menu ? menu->GetComponentInChildren<BattleChoice>(true) : nullptr;
    }
    static engine::Ref<Stage_Info> StageRow(const std::string& id) {
        for (const auto& row : Store().List_Stage)
            if (row->id == id) return row;
        return nullptr;
    }
    // A copy of stage `from` (its map included) as stage `id` of map `map_id`.
    static engine::Ref<Stage_Info> AddStage(const std::string& from, const std::string& id, const std::string& map_id) {
        auto stage = engine::MakeRef<Stage_Info>(*StageRow(from));
        stage->id = engine::Str(id);
        stage->map_id = engine::Str(map_id);
        Store().List_Stage.push_back(stage);
        for (const auto& map : Store().List_StageMap) {
            if (map->stage_id != from) continue;
            auto copy = engine::MakeRef<StageMap_Info>(*map);
            copy->stage_id = engine::Str(id);
            Store().List_StageMap.push_back(copy);
            break;
        }
        return stage;
    }
    static void Clear(const std::string& stage_id, int current) {
        auto row = engine::MakeRef<UserStage_Info>();
        row->seq = static_cast<int>(Store().List_User_Stage.size()) + 1;
        row->stage_id = engine::Str(stage_id);
        row->current_stage = current;
        Store().List_User_Stage.push_back(row);
    }

    StagePanel* OpenStage(const std::string& map_id, const engine::Ref<Stage_Info>& stage) {
        PanelManager::Instance->OpenStage(map_id, stage);
        w->h.StepFrames(2);
        return Stage();
    }
    static bool Written() { return engine::Prefs::HasKey(Key::BattleType) || engine::Prefs::HasKey(Key::SelectStage); }
    static void ForgetStart() {
        engine::Prefs::DeleteKey(Key::BattleType);
        engine::Prefs::DeleteKey(Key::SelectStage);
    }
    static void CloseAlert() {
        if (PopupManager::Instance) PopupManager::Instance->CloseAlert();
    }
    static bool Loaded(std::string_view scene) { return engine::SceneManager::IsLoaded(scene); }

private:
    Define::ILocalizing* previousTexts_ = nullptr;
    std::unique_ptr<KeyTexts> texts_;
};

}  // namespace stagetest
