/*
 * Draws a terrain-effect marker from a tinted backing with an icon on top, and switches the whole
 * map between effect art and plain art. A marker starts hidden and appears once SetInfo gets an
 * effect row. The switch stores its choice as a preference, which Awake reads back on the next
 * start.
 */
#include "battle/EffectiveTile.h"

#include "battle/B_UIManager.h"
#include "battle/HexTileMap.h"
#include "data/AmiscAssets.h"
#include "data/PlayerPrefsKey.h"
#include "data/StageTables.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/B_SoundManager.h"

namespace battle {

namespace {

// The backings' own colours, so a favourable marker reads apart from an unfavourable one even
// where the bundles hold no backing picture.
constexpr engine::Color kPositive = engine::Color::FromHex(0x3CB371);
constexpr engine::Color kNegative = engine::Color::FromHex(0xD9534F);

}  // namespace

void OnOffToggle::ShowState(bool on) const {
    if (_on) _on->SetActive(on);
    if (_off) _off->SetActive(!on);
}

// ---------------------------------------------------------------- the marker

EffectiveTile* EffectiveTile::Build(engine::Transform* parent, float size) {
    engine::RectTransform* root = engine::RectTransform::Create("EffectiveTile", parent);
    root->SetSizeDelta({size, size});
    auto* marker = root->gameObject()->AddComponent<EffectiveTile>();
    marker->_ImageBack = root->gameObject()->AddComponent<engine::Image>();
    // Neither image takes the pointer, so the marker does not block taps meant for what it covers.
    marker->_ImageBack->SetRaycastTarget(false);
    engine::RectTransform* icon = engine::RectTransform::Create("_ImageIcon", root);
    // The icon is four fifths of the backing: at size 50 it is 40 across, leaving a rim of 5 on
    // each side where the colour shows.
    icon->SetSizeDelta({size * 0.8f, size * 0.8f});
    marker->_ImageIcon = icon->gameObject()->AddComponent<engine::Image>();
    marker->_ImageIcon->SetRaycastTarget(false);
    root->gameObject()->SetActive(false);
    return marker;
}

void EffectiveTile::SetInfo(const TerrainEffect_Info* effect_info, bool isPositive) {
    // Returns before touching anything, so a marker that is already visible keeps its previous
    // picture; hiding it is up to the caller.
    if (!effect_info) return;
    if (_ImageBack) {
        _ImageBack->SetSprite(isPositive ? _TextureBackPos : _TextureBackNeg);
        _ImageBack->SetColor(isPositive ? kPositive : kNegative);
    }
    if (_ImageIcon) _ImageIcon->SetSprite(Define::Amisc::GetTileEffectiveSprite(effect_info->st_id.view(), isPositive));
    gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- the switch

void EffectiveTileSetter::Awake() {
    if (!_ToggleShow._toggle) return;
    _ToggleShow._toggle->onValueChanged.AddListener([this](bool on) { ShowClick(on); });
    // A preference never saved reads as 0 and so means on. The listener is already bound, so a
    // change of value here passes through ShowClick, with its sound and map update.
    _ToggleShow._toggle->SetIsOn(engine::Prefs::GetInt(Define::PlayerPrefsKey::EffectiveTile, 0) == 0);
    // Needed for the case where the toggle already had the stored value and no change was
    // reported.
    _ToggleShow.ShowState(_ToggleShow._toggle->isOn());
}

void EffectiveTileSetter::ShowClick(bool active) {
    B_SoundManager::PlayClick();
    // Stored inverted, 0 for on, to match the default in Awake. It is written before the map is
    // looked up, so the choice is kept even when there is no map to redraw.
    engine::Prefs::SetInt(Define::PlayerPrefsKey::EffectiveTile, active ? 0 : 1);
    _ToggleShow.ShowState(active);
    B_UIManager* ui = BattleUI();
    HexTileMap* map = ui ? ui->_HexTileMap : nullptr;
    if (!map) return;
    if (active) {
        map->ShowEffectiveTileImage();
    } else {
        map->ShowOriginTileImage();
    }
}

}  // namespace battle
