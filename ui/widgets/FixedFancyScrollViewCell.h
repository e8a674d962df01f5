#pragma once
// Base of the cells of a FixedFancyScrollView: a cell shows one data row and places itself for a
// normalized position 0..1 along the view.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The context of views that share nothing with their cells.
class FixedFancyScrollViewNullContext {};

template <class TData, class TContext = FixedFancyScrollViewNullContext>
class FixedFancyScrollViewCell : public engine::Behaviour {
public:
    int DataIndex() const { return dataIndex_; }
    void SetDataIndex(int index) { dataIndex_ = index; }

    // The context stays owned by the view.
    virtual void SetContext(TContext* /*context*/) {}
    virtual void UpdateContent(const TData& /*itemData*/) {}
    virtual void UpdatePosition(float /*position*/) {}
    virtual void SetVisible(bool visible) { gameObject()->SetActive(visible); }

private:
    int dataIndex_ = 0;
};
