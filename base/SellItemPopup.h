#pragma once
// The depot's count popup: selling an item for money, or choosing how many units of a material to
// mix. The player steps the count and sees the money involved; OK sells at once, or asks the last
// question and hands the mix to the storage screen's mix board.
#include "base/StorageRules.h"
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include <optional>

namespace engine {
class Button;
class RawImage;
class Text;
class Transform;
}  // namespace engine

class LocalizedText;
struct MaterialMix_Info;

class SellItemPopup : public BasePopup, public ui::feed::SellItemPopup {
public:
    static constexpr const char* kTemplate = "SellItemPopup";
    static SellItemPopup* Build(engine::Transform* parent);
    static void RegisterTemplate();

    struct Widgets {
        engine::Text* _LocalTitle = nullptr;
        engine::Text* _LocalMoney = nullptr;
        engine::RawImage* _ImageItem = nullptr;
        engine::Text* _TextItemName = nullptr;
        engine::Text* _TextCount = nullptr;
        engine::Button* _ButtonLeft = nullptr;
        engine::Button* _ButtonRight = nullptr;
        engine::Button* _Button5 = nullptr;
        engine::Button* _Button10 = nullptr;
        engine::Button* _ButtonMax = nullptr;
        engine::Text* _TextMoney = nullptr;
        engine::Button* _ButtonOK = nullptr;
        engine::Button* _ButtonNO = nullptr;
    };
    Widgets widgets;

    STATE _State = STATE::sell;
    std::optional<ItemContainer> m_ItemInfo;
    const MaterialMix_Info* m_MixInfo = nullptr;
    int m_Ea = 0;

    int _Count() const { return m_Count; }
    void _Count(int count);

    void SetInfo(STATE state, const ItemContainer& itemInfo) override;
    void SetState(STATE state, const ItemContainer* item);
    void SetInfo(const ItemContainer* item);

    void OnClickLeft();
    void OnClickRight();
    void OnClick5();
    void OnClick10();
    void OnClickMax();
    void OnClickOK();
    void OnClickNO();

    void Init() override;
    void Resume() override {}
    void Pause() override;
    void Open() override;
    void Dismiss() override;

private:
    void Step(int step);
    void SetInteractableButton(bool on);
    void CompleteSell();
    engine::Routine WaitMixAgree();
    int m_Count = 1;
    bool initialised_ = false;
};
