#pragma once
// The load of the current union battle before its panel opens: the battle, the tiles of its map,
// who stands on which tile with the pending placement changes, then the player's commanders with
// their union-battle state. Each step stores its answer in the client store and sends the next
// request from that answer, so the requests never overlap; the last step opens the panel.
//
// A step whose answer the server client turned into an error alert or a session error is never
// called, so the chain stops there with what the earlier steps stored and the panel closed.
struct UBInfo_Rp;
struct UBMapInfo_Rp;
struct UBAllTileInfo_Rp;
struct UBUserCharInfo_Rp;

class UnionBattleLoad {
public:
    // The battle answer with no battle to load; the server sends it when no battle is under way.
    static constexpr int kNoBattleCode = 10014;
    // The player's commanders answer with no placement yet: the lists stay as they were.
    static constexpr int kNoPlacementCode = 10016;
    static constexpr const char* kNoBattlePhrase = "server_error_10014";

    // The battle button of the union side panel: sends the battle request with the player's id.
    static void Start();

    // Stores the battle (whatever the code) and asks for the map. An answer without a battle
    // stops the chain with the no-battle alert, since every later step needs its battle_id.
    static void SetUBInfo(const UBInfo_Rp& rp);
    // Stores the tiles and asks who stands on them in the stored battle.
    static void SetUBMapInfo(const UBMapInfo_Rp& rp);
    // Stores occupants and pending changes and asks for the player's commanders.
    static void SetUBAllTileInfo(const UBAllTileInfo_Rp& rp);
    // Stores the commanders and the attack count on 100 (10016 keeps both), then opens the
    // union-battle panel and closes the open side panel. The tile popup's place button hands its
    // own answers here too.
    static void SetUBCharInfo(const UBUserCharInfo_Rp& rp);
};
