/*
 * Supplies the layout builders shared by the popups and registers the popup templates. Label and
 * Picture both start from Group, which makes the positioned object, and then add their own
 * component to it. A registered template is a function that runs the popup's static Build under a
 * given parent and hands back its game object.
 */
#include "ui/widgets/WidgetTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/widgets/CostPopup.h"
#include "ui/widgets/GetItemPopup.h"
#include "ui/widgets/ItemExplainPopup.h"
#include "ui/widgets/SlotAddPopup.h"
#include "ui/widgets/UserLVUpPopup.h"

namespace ui {

namespace look {

// Anchors and pivot all sit at 0.5, so `pos` runs from the parent's centre to the centre of the
// piece.
engine::RectTransform* Group(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return rt;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                    int fontSize) {
    engine::RectTransform* rt = Group(parent, name, pos, size);
    return PopupLook::StyleText(rt->gameObject()->AddComponent<engine::Text>(), fontSize, PopupLook::kText);
}

engine::RawImage* Picture(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
    engine::RectTransform* rt = Group(parent, name, pos, size);
    auto* image = rt->gameObject()->AddComponent<engine::RawImage>();
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace look

namespace {

// `Popup` needs a static `kTemplate` name and a static `Build` returning a component; the lambda
// captures nothing, so it can outlive this call.
template <class Popup>
void RegisterOnce() {
    if (engine::Templates::Has(Popup::kTemplate)) return;
    engine::Templates::Register(Popup::kTemplate, [](engine::Transform* parent) {
        return Popup::Build(parent)->gameObject();
    });
}

}  // namespace

void RegisterWidgetPopupTemplates() {
    GetItemPopup::RegisterIconTemplates();
    RegisterOnce<GetItemPopup>();
    RegisterOnce<ItemExplainPopup>();
    RegisterOnce<CostPopup>();
    RegisterOnce<SlotAddPopup>();
    RegisterOnce<UserLVUpPopup>();
}

}  // namespace ui
