#pragma once
// The price check: what an action costs in one currency and a message; the caller waits until
// isAgree is not None and goes on only on Agree.
#include "ui/BasePopup.h"
#include "ui/PopupFeeds.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CostPopup : public BasePopup, public ui::feed::CostPopup {
public:
    using GOODSTYPE = ui::feed::CostPopup::GOODSTYPE;
    enum class Check { None = 0, Agree = 1, Disagree = 2 };

    struct GoodsItem {
        GOODSTYPE _GoodsType = GOODSTYPE::fuel;
        engine::RectTransform* _RectItem = nullptr;
        engine::Text* _TextCost = nullptr;
    };

    static constexpr const char* kTemplate = "CostPopup";
    static CostPopup* Build(engine::Transform* parent);

    // The widgets the builder binds.
    struct Widgets {
        engine::RectTransform* _RectGoodsGroup = nullptr;
        std::vector<GoodsItem> _GoodsItems;
        engine::Text* _TextContent = nullptr;
        engine::Button* _Button_OK = nullptr;
        engine::Button* _Button_NO = nullptr;
    };
    Widgets widgets;
    Check isAgree = Check::None;

    // A negative cost hides the price line. A msg is shown as is; without one the phrase's text;
    // without both the message is hidden (an empty msg still shows).
    void SetInfo(GOODSTYPE goodsType, int cost, const std::optional<std::string>& msg,
                 const std::optional<std::string>& phrase) override;
    void SetGoods(GOODSTYPE goodsType, int cost);
    void SetContent(const std::optional<std::string>& msg, const std::optional<std::string>& phrase);
    void OKClick();
    void NOClick();
    void ResetData();

    void Init() override;
    void Resume() override;
    void Pause() override;
    void Open() override;
    void Dismiss() override;
};
