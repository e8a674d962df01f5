/*
 * Declares a popup and its grid cell, which depend on each other: the popup holds the row list and
 * the single detail box, while a cell holds one row and calls back into the popup when it is
 * pressed or released.
 */
#pragma once
// The player's material stacks as a grid of icons with their counts; holding a cell for half a
// second shows the material's detail above it until the finger lifts.
#include "ui/BaseListItem.h"
#include "ui/BasePopup.h"

#include "engine/json/Types.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace engine {
class Button;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class MaterialInvenPopup;
class QuadInfiniteScroll;
class QuadItemControllerLimited;
struct UserMatInven_Info;

class MaterialScollItem : public BaseListItem, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr const char* kTemplate = "MaterialScollItem";
    static constexpr float kHoldSeconds = 0.5f;
    static void RegisterTemplate();

    engine::RawImage* _Image_Icon = nullptr;
    engine::Text* _TextAmount = nullptr;
    engine::Button* _Button = nullptr;
    // Null while the cell's index lies outside the popup's list.
    engine::Ref<UserMatInven_Info> _ItemData;

    void UpdateItem(int index) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    engine::Routine OnDetailRoutine();
    // Not owned. Awake looks it up among the parents, and UpdateItem tries again while it is null.
    MaterialInvenPopup* m_InvenPopup = nullptr;
    // The running hold timer, kept so that a release or a new press can stop it.
    engine::RoutineHandle m_DetailRoutine;
};

class MaterialInvenPopup : public BasePopup {
public:
    static constexpr const char* kTemplate = "MaterialInvenPopup";
    static MaterialInvenPopup* Build(engine::Transform* parent);
    static void RegisterTemplate();

    struct Widgets {
        QuadInfiniteScroll* _Scroll = nullptr;
        QuadItemControllerLimited* _ItemContoller = nullptr;
        engine::Button* _ExitButton = nullptr;
        engine::RectTransform* _DetailParent = nullptr;
        engine::RawImage* _ImageMaterial = nullptr;
        engine::Text* _TextDetailName = nullptr;
        engine::Text* _TextDetailContend = nullptr;
        engine::Text* _TextDetailCount = nullptr;
    };
    Widgets widgets;
    // Filled by SetList without null rows, sorted by material id. Cells index into it, so after a
    // change of order or length the items must be created again.
    std::vector<engine::Ref<UserMatInven_Info>> _ListMaterialInven;

    void SetList();
    // A false flag, a null cell or a cell without a row hides the box.
    void SetDetail(bool active, const MaterialScollItem* cell);
    void ExitClick();

    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;

private:
    // Set by the first Init, so that the exit button gets a single listener.
    bool initialised_ = false;
};
