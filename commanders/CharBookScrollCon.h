#pragma once
// The commander book's list: every trainable commander of the table in a horizontal honeycomb,
// filtered by the sorter bar's branch and grade and ordered by grade; collected ones in colour,
// the others grey. A row press selects its commander and the book shows him. A chain of seven
// recycled links runs along the list and follows its scrolling.
#include "ui/BaseListItem.h"

#include "data/CharacterTables.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Types.h"

#include <deque>
#include <functional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RawImage;
class RectTransform;
class Transform;
}  // namespace engine

class HexInfiniteScroll;
class HexItemControllerLimited;
class PropertySortSetter;

// The chain along the list: links at a pitch of 1.5 link widths, seven in use at a time, taken
// from a pool and made only when the pool is empty, so at most eight ever exist.
class CharBookChainDeco : public engine::Behaviour {
public:
    static constexpr int kInUse = 7;

    engine::RectTransform* _ChainPrefab = nullptr;
    engine::RectTransform* _Content = nullptr;
    engine::RectTransform* _DecoHolder = nullptr;

    void SetChain();
    engine::RectTransform* AddFirst();
    engine::RectTransform* AddLast();
    void RemoveFirst();
    void RemoveLast();
    // The per-frame step, callable directly.
    void Step();

    const std::deque<engine::RectTransform*>& links() const { return m_LinkChain; }
    int made() const { return made_; }
    int frontCount() const { return m_FrontCount; }
    float pitch() const { return m_DeltaWidth; }

protected:
    void Update() override { Step(); }

private:
    engine::RectTransform* Take(int index);
    float Width() const;

    std::deque<engine::RectTransform*> m_ChainPool;
    std::deque<engine::RectTransform*> m_LinkChain;
    float m_DeltaWidth = 0;
    float m_FrontLine = 0;
    int m_FrontCount = 0;
    int made_ = 0;
};

class CharBookScrollCon;

class CharBookScrollItem : public BaseListItem {
public:
    static constexpr const char* kTemplate = "CharBookScrollItem";
    static void RegisterTemplate();

    struct Widgets {
        engine::RawImage* _ImageIcon = nullptr;
        engine::RawImage* _ImageSelect = nullptr;
        engine::Button* _Button = nullptr;
    };
    Widgets widgets;

    void UpdateItem(int count) override;
    void SetSelect();
    void ButtonClick();

    const engine::Ref<Character_Info>& charInfo() const { return m_CharInfo; }
    bool grey() const { return grey_; }

protected:
    void Start() override;
    void Update() override { SetSelect(); }

private:
    CharBookScrollCon* Controller();

    CharBookScrollCon* m_Controller = nullptr;
    engine::Ref<Character_Info> m_CharInfo;
    bool grey_ = false;
};

class CharBookScrollCon : public engine::Behaviour {
public:
    using ChangeInfo = std::function<void(const engine::Ref<Character_Info>&)>;

    struct Widgets {
        PropertySortSetter* _SortSetter = nullptr;
        CharBookChainDeco* _ChainDeco = nullptr;
        HexInfiniteScroll* _Scroll = nullptr;
        HexItemControllerLimited* _ItemContoller = nullptr;
    };
    Widgets widgets;

    static CharBookScrollCon* Build(engine::Transform* parent);

    ChangeInfo _OnChangeInfo;

    // Rebuilds from the table with the sorter's choice, back at the start, the first selected;
    // with no commander kept, nobody is selected and the change event reports none.
    void SetList();
    const engine::Ref<Character_Info>& _CharInfo() const { return m_CharInfo; }
    void _CharInfo(const engine::Ref<Character_Info>& info);
    void SelectItem(const engine::Ref<Character_Info>& info) { _CharInfo(info); }
    const std::vector<engine::Ref<Character_Info>>& _ListCharInfo() const { return list_; }

protected:
    void Start() override;

private:
    std::vector<engine::Ref<Character_Info>> list_;
    engine::Ref<Character_Info> m_CharInfo;
    bool wired_ = false;
};
