#pragma once
// The headquarters board of a country's base: its level, what the next level costs and needs,
// how many sites are busy, and while an upgrade runs its countdown, share done and the crystal
// price of finishing it at once. Starting an upgrade and paying to finish one go through the
// base's confirmation popup; the board itself sends the cancel and the confirmation of a finished
// upgrade, each from a routine that waits for the request's handler to apply the answer.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/format/DateTime.h"
#include "engine/json/Types.h"
#include "engine/ui/Event.h"

#include <optional>

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class LocalizedText;
struct Country_Info;
struct UserResourceData_Rp;

class CenterBoard : public engine::Behaviour {
public:
    enum class STATE { standard = 0, upgrading = 1, upgraded = 2 };
    // The headquarters' top stored level (shown as LV.4).
    static constexpr int kTopLevel = 3;
    static constexpr float kWidth = 660;
    static constexpr float kHeight = 230;

    // The board under `parent` at `pos` (anchored at the parent's centre).
    static CenterBoard* Create(engine::Transform* parent, engine::Vec2 pos);

    struct Widgets {
        engine::RawImage* _ImageCountry = nullptr;
        engine::Text* _TextLevel = nullptr;
        engine::Text* _TextFacCount = nullptr;
        engine::RectTransform* _RectUpgrade = nullptr;
        engine::RectTransform* _Upgrade = nullptr;
        engine::RectTransform* _CompleteBox = nullptr;
        engine::Text* _TextUpgradeLevel = nullptr;
        engine::Text* _TextNeed = nullptr;
        engine::Text* _TextCost = nullptr;
        engine::Button* _ButtonTryUpgrade = nullptr;
        LocalizedText* _LocalUpgrade = nullptr;
        engine::RectTransform* _RectGageParent = nullptr;
        LocalizedText* _LocalState = nullptr;
        engine::Text* _TextPercent = nullptr;
        engine::Image* _ImageFill = nullptr;
        engine::Text* _TextTime = nullptr;
        engine::Button* _ButtonTryCancel = nullptr;
        engine::Button* _ButtonTryInsCompl = nullptr;
        engine::Text* _TextInsCost = nullptr;
    };
    Widgets widgets;

    // Raised after the board's own cancel and confirmation with the country read again.
    engine::Event<const engine::Ref<Country_Info>&> _OnClickUpgrade;

    const engine::Ref<Country_Info>& _CountryInfo() const { return m_CountryInfo; }
    // Stores the country, derives the state and shows it.
    void _CountryInfo(engine::Ref<Country_Info> info);
    STATE State() const { return m_State; }

    // Derives and shows the state for a country without storing it.
    void SetInfo(const engine::Ref<Country_Info>& info);
    void SetFactoryCount(int busy, int total);
    void SetState(const Country_Info* info);
    void SetStateShow(const Country_Info* info);
    void SetStandard(const Country_Info& info);
    void SetUpgrading();
    void SetUpgraded();

    void UISetting();
    void ClickUpgrade();
    void ClickCancel();
    void ClickInstantComplete();

    engine::Routine TryCancel();
    engine::Routine TryClear(int is_Instant);
    static void RefreshUserGoods(const UserResourceData_Rp* userResource);
    engine::Routine CancelComplete();
    engine::Routine ClearComplete();

    void SetGageGroup(const Country_Info* info);
    void SetGageData(const Country_Info& info);

protected:
    void Update() override;

private:
    // After a cancel or a confirmation: the country read again, shown, and the event raised.
    void Conclude(engine::Routine completion);
    void Derive(const Country_Info* info);

    engine::Ref<Country_Info> m_CountryInfo;
    STATE m_State = STATE::standard;
    bool deriving_ = false;
    // The clock second last drawn; the countdown moves in whole seconds, so the frames between
    // draw nothing. Cleared by every derivation.
    std::optional<engine::DateTime> drawnAt_;
    int derivations_ = 0;
};
