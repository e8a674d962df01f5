#pragma once
// The storage screen: the depot grid with its detail strip and sell button, the switch to the
// material mix, and the way to the blueprint craft screen. While shown it is the inventory
// screen the slot purchase redraws.
#include "ui/BasePanel.h"
#include "ui/widgets/SlotAddPopup.h"

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class BaseMixBoard;
class MixBoard;
class StorageScrollCon;
class TopGoods;
struct Material_Info;

// Slides the storage board away and the mix boards in, and back; puts everything back at once
// when the screen hides.
class StoragePanelDirector : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kMixIn = 0, kMixOut = 410;

    engine::RectTransform* _BaseBoard = nullptr;
    engine::RectTransform* _ButtonGroup = nullptr;
    engine::RectTransform* _BaseMixBoard = nullptr;
    engine::RectTransform* _MixBoard = nullptr;

    enum class STATE { storage = 0, mix = 1 };
    void SetState(STATE state);
    void ResetDirect();

protected:
    void OnDisable() override;

private:
    engine::Routine BaseBoardDown();
    engine::Routine SetMix();
    engine::Routine BaseBoardUp();
    engine::Routine ResetMix();
};

class StoragePanel : public BasePanel, public ui::InventorySlotScreen {
public:
    using STATE = StoragePanelDirector::STATE;

    static StoragePanel* Create(engine::Transform* parent);
    static void RegisterTemplate();

    struct Widgets {
        engine::Button* _ButtonBack = nullptr;
        engine::Button* _ButtonHelp = nullptr;
        TopGoods* _TopGoods = nullptr;
        BaseMixBoard* _BaseMixBoard = nullptr;
        MixBoard* _MixBoard = nullptr;
        StorageScrollCon* _Controller = nullptr;
        engine::Button* _ButtonMix = nullptr;
        engine::Button* _ButtonMaking = nullptr;
        engine::GameObject* _BottomBoard = nullptr;
        engine::Button* _Button_Sell = nullptr;
        // Opens the material inventory popup.
        engine::Button* _ButtonMaterial = nullptr;
    };
    Widgets widgets;
    StoragePanelDirector* _Director = nullptr;

    STATE _State() const { return m_State; }
    void _State(STATE state);

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    void OnBackClick();
    void OnMixClick();
    void OnHelpClick();
    void OnMakingClick();
    void OnSellClick();
    void OnMaterialClick();
    void SetState(STATE state);
    void OnChangeMixInfo(const Material_Info& material);

    // The slot purchase of the depot redraws the counter; the sale and the mix the currency bar.
    void SetSlotAddButton(int nType) override;
    void RefreshGoods() override;

private:
    STATE m_State = STATE::storage;
    bool initialised_ = false;
};
