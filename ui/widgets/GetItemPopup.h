#pragma once
// The received-items popup: one row of at most six icons (materials, blueprints or puzzle
// pieces); holding an icon shows its detail box.
#include "engine/core/Object.h"
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"
#include "ui/widgets/GetItemPopupBaseIcon.h"

#include <span>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

class ItemDetail;

class GetItemPopup : public BasePopup, public ui::feed::GetItemPopup {
public:
    static constexpr const char* kTemplate = "GetItemPopup";
    static constexpr int kSlots = 6;
    static GetItemPopup* Build(engine::Transform* parent);
    // The icon templates the popup copies (registered by Build when missing).
    static void RegisterIconTemplates();

    // One hidden template per data kind, tried in order.
    // The widgets the builder binds.
    struct Widgets {
        std::vector<GetItemPopupBaseIcon*> _ItemPrefab;
        engine::Button* _Button_OK = nullptr;
        engine::RectTransform* _Center = nullptr;
        std::vector<engine::RectTransform*> _MatHolder;
    };
    Widgets widgets;
    // State the tests observe.
    std::vector<engine::Handle<GetItemPopupBaseIcon>> _ItemIcon;
    ItemDetail* itemDetail = nullptr;
    float _Space = 10;

    void SetItemsInfo(const ui::feed::Rows<UserMatInven_Info>& matInven) override;
    void SetItemsInfo(const ui::feed::Rows<Blueprint_Info>& blueprints) override;
    void SetItemsInfo(const std::vector<int>& pieces);
    // Nothing is shown for no items or a kind without a template; items past the sixth are left out.
    void SetItemsInfo(std::span<const RewardData> itemInfo);
    // Shows slots 0..count-1 centred in the row.
    void SetHolder(int count);
    void OKClick();

    void Init() override;
    void Resume() override {}
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

private:

    void DestroyIcons();
};
