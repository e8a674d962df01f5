#pragma once
// Blueprint making (popup BlueprintGacha): how many complete sets of the nine puzzle pieces the
// player holds, and the making of one blueprint from them: a question, "game/blueprint_gacha",
// the returned pieces and blueprints stored, the making video "Comp.mp4" of the data folder with
// all touches off, then the won blueprint in the reward popup. BlueprintPiece is one cell of the
// nine-piece puzzle the shop's puzzle popup shows.
#include "ui/BasePopup.h"

#include "data/UserRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <filesystem>
#include <string>

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
class Transform;
class VideoPlayer;
}  // namespace engine

namespace armory {
// The complete sets: 0 without a record, else the smallest piece count, at most 99999.
int CheckMakeCount(const engine::Ref<UserBpPuzzleInven_Info>& puzzle);
}  // namespace armory

class BlueprintPiece : public engine::Behaviour {
public:
    static BlueprintPiece* Build(engine::Transform* parent);

    engine::RawImage* _Image_Off = nullptr;
    engine::RawImage* _Image_On = nullptr;
    engine::Text* _Text_Num = nullptr;
    engine::Text* _Text_Amount = nullptr;

    void SetInfo(int num);
    // 0 hides the piece's picture and leaves the amount as it was.
    void SetAmount(int amount);
};

class BlueprintGachaPopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "BlueprintGachaPopup";
    static constexpr const char* kVideo = "Comp.mp4";
    static BlueprintGachaPopup* Build(engine::Transform* parent);
    static void RegisterTemplate();

    engine::VideoPlayer* _Video = nullptr;
    engine::GameObject* _Obj_BlueprintOn = nullptr;
    engine::Text* _Text_Count = nullptr;
    engine::Button* _Button_Close = nullptr;
    engine::Button* _Button_Making = nullptr;
    bool isEffEnd = false;
    // The id the last making won; empty before one.
    std::string m_WonId;

    // The video's file in the data folder.
    static std::filesystem::path VideoPath();

    void Init() override;
    void Resume() override { SetInfo(); }
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

    void SetInfo();
    int CheckMakeCount() const;
    void CloseClick();
    void MakingClick();
    bool Running() const { return IsRunning(run_); }

private:
    engine::Routine WaitAgree();
    engine::Routine MakingComplete();
    engine::Routine MakingEffect();

    engine::RoutineHandle run_;
};
