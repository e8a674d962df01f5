#pragma once
// The row of building sites of one country on the base screen: one site button per position, in
// site order (position i shows the building on site i + 1), a placeholder where the country has
// no building, and the selected position. Every assignment of the selection is announced, the
// same value included, so the host refreshes its detail board on a repeated press too.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Event.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class SectorItem;

class HarvestBoard : public engine::Behaviour {
public:
    static constexpr int kPositions = 6;
    static constexpr int kColumns = 3;
    static constexpr float kGap = 18;
    // The items are drawn smaller than their own size so that two rows fit above the boards.
    static constexpr float kItemScale = 0.8f;
    static constexpr float kStarsPerSite = 5;
    // Touches on a site count only where its picture is at least this opaque.
    static constexpr float kTouchAlpha = 0.1f;

    // The row under `parent` centred at `pos`, its sites made and bound.
    static HarvestBoard* Create(engine::Transform* parent, engine::Vec2 pos);
    // The row's size on screen.
    static engine::Vec2 Size();

    std::vector<engine::RectTransform*> _SectorHolder;
    std::vector<SectorItem*> _SectorItem;
    std::vector<engine::GameObject*> _None;

    // The country shown; the panel writes it straight when it lays a country out itself.
    std::string m_CountryID;

    engine::Event<int> _OnChangeIndex;

    int _SelectIndex() const { return m_SelectIndex; }
    void _SelectIndex(int index);
    const std::string& _CountryID() const { return m_CountryID; }
    void _CountryID(const std::string& countryID);

    void SetSectorItem();
    void SetInfo() { SetSectorItem(); }
    void ClickSector(int index) { _SelectIndex(index); }

    // The sites made from the template inside their holders, each bound to select its position;
    // positions that already hold an item keep it.
    void MakeSites();

private:
    int m_SelectIndex = 0;
};
