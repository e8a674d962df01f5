#pragma once
// The icons of the reward popup, one class per data kind; holding one shows the popup's detail
// box for its item.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <string>
#include <variant>

#include "data/ArmoryTables.h"
#include "data/UserRecords.h"

namespace engine {
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ItemDetail;

// One item of the reward row: a material stack, a blueprint or a puzzle piece number.
using RewardData = std::variant<std::shared_ptr<UserMatInven_Info>, std::shared_ptr<Blueprint_Info>, int>;

class GetItemPopupBaseIcon : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    static constexpr double kDetailDelay = 0.3;

    std::string m_id;
    engine::Handle<ItemDetail> itemDetail;
    engine::RoutineHandle detailRoutine;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    virtual void SetInfo(const RewardData& data) = 0;
    virtual bool CheckDataType(const RewardData& data) const = 0;
    // The template the reward popup copies into its slots.
    virtual const char* TemplateName() const = 0;

    // Fills the detail box with `id`.
    void SetReward(const std::string& id);
    // Shows the box by the icon (or hides it).
    void SetDetail(bool on);
    void OnDisable() override;

private:
    engine::Routine OnDetailRoutine();
};

class MaterialIcon : public GetItemPopupBaseIcon {
public:
    static constexpr const char* kTemplate = "MaterialIcon";
    static MaterialIcon* Build(engine::Transform* parent);

    engine::RectTransform* _Parent = nullptr;
    engine::RawImage* _ImageIcon = nullptr;
    engine::Text* _TextCount = nullptr;
    std::shared_ptr<UserMatInven_Info> m_Data = std::make_shared<UserMatInven_Info>();

    void SetInfo(const RewardData& data) override;
    bool CheckDataType(const RewardData& data) const override;
    const char* TemplateName() const override { return kTemplate; }
    void SetGetMaterial(const std::shared_ptr<UserMatInven_Info>& data);
};

class BlueprintIcon : public GetItemPopupBaseIcon {
public:
    static constexpr const char* kTemplate = "BlueprintIcon";
    static BlueprintIcon* Build(engine::Transform* parent);

    engine::RawImage* _ImageIcon = nullptr;
    std::shared_ptr<Blueprint_Info> m_bpInfo = std::make_shared<Blueprint_Info>();

    void SetInfo(const RewardData& data) override;
    bool CheckDataType(const RewardData& data) const override;
    const char* TemplateName() const override { return kTemplate; }
    void SetGetMaterial(const std::shared_ptr<Blueprint_Info>& data);
};

class PuzPieceIcon : public GetItemPopupBaseIcon {
public:
    static constexpr const char* kTemplate = "PuzPieceIcon";
    static PuzPieceIcon* Build(engine::Transform* parent);

    engine::RawImage* _ImageIcon = nullptr;
    int puz_Idx = 0;

    void SetInfo(const RewardData& data) override;
    bool CheckDataType(const RewardData& data) const override;
    const char* TemplateName() const override { return kTemplate; }
    void SetGetMaterial(int number);
};
