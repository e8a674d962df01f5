/*
 * Copies the layer name and order to the object's renderer once, in Start; later changes to the
 * fields are not carried over.
 */
#include "ui/widgets/Sort.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void Sort::Start() {
    engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    renderer->SetSortingLayerName(_SortingLayer);
    renderer->sortingOrder = _OrderInLayer;
}
