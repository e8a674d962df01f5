// Command_Stat for 10,000 commanders with full equipment: three weapons, three reinforcements, five
// open special abilities, two medals and six learnt training abilities each.
//
// References in the same run: copying, by value, the rows the formula reads for each commander
// (what any computation over them must at least touch), and copying each Command_Info (the row
// handles and the two lists). Quote the formula as a ratio of the first.
#include "AllocCounter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/Command_Info.h"
#include "data/Command_Stat.h"
#include "data/ServerData.h"

namespace {

// A single World fills the server tables in memory, gives each commander a full set of equipment
// and resolves it into a Command_Info. The three benchmarks share that World, built on first use,
// and walk the same infos: one computes the stats, one copies the underlying rows, one copies the
// Command_Info. Rows refer to each other by text ids and sequence numbers, so the loops that fill
// the tables must agree on both. A commander whose references don't all resolve aborts the run,
// which lets the benchmarks dereference rows without checks.
constexpr int kCommanders = 10000;
constexpr int kKinds = 16;

template <typename T>
engine::Ref<T> Row(T value) {
    // The value is taken by copy and moved into the new row, so a caller can go on changing its
    // local, as the reinforcement loop does with rf.
    return engine::MakeRef<T>(std::move(value));
}

// Pads n to four digits by adding 10000 and dropping the leading 1: 7 gives "10007", then "0007".
// It holds for 0 to 9999; 10000 would give "0000" again.
std::string Id(const char* prefix, int n) {
    std::string digits = std::to_string(10000 + n).substr(1);
    return prefix + digits;
}

// Tables with kKinds commanders, units and weapons, and one player with kCommanders commanders.
struct World {
    ServerData store;
    std::vector<Command_Info> infos;

    World() {
        // Set before the rest because Command_Info, built at the end of this constructor, is
        // handed only the owned row and no store.
        ServerData::Instance = &store;
        // The loops below index this list up to 7, so it must keep at least eight entries.
        const char* stats[] = {"st0004", "st0005", "st0006", "st0007", "st0008", "st0009", "st0010", "st0012"};
        const char* branches[] = {"ab0001", "ab0002", "ab0003"};
        store.List_Rating = engine::List<Rating_Info>({Row(Rating_Info{"rt0002", "B", 0, 60, 30})});
        // Covers every level handed out below: commanders reach 1 + 59 = 60 and armour reaches 1 +
        // 29 = 30.
        for (int level = 1; level <= 60; ++level) {
            store.List_CharLevel.push_back(Row(CharLevel_Info{level, "rt0002", level, 0, 0}));
            store.List_ArmoryLevel.push_back(Row(ArmoryLevel_Info{level, "rt0002", level, 0, 0}));
        }
        for (int k = 0; k < 3; ++k) {
            store.List_ArmoryRFType.push_back(Row(ArmoryRF_Type{Id("rf", k), stats[k], stats[k + 3]}));
            // Eleven levels, 0 to 10, match the % 11 used for the owned armour's reinforcement
            // levels.
            for (int level = 0; level <= 10; ++level) {
                ArmoryRF_Info rf;
                rf.rf_id = Id("rf", k);
                rf.level = level;
                rf.is_percent_1 = 1;
                rf.param_1 = level;
                rf.param_2 = level;
                store.List_ArmoryRF.push_back(Row(rf));
            }
        }
        for (int n = 1; n <= 15; ++n)
            store.List_ArmorySA.push_back(Row(ArmorySA_Info{Id("sa", n), 1 + n % 3, 1, 5, 0, 3}));
        for (int n = 0; n < 8; ++n) {
            store.List_MedalEffect.push_back(
                Row(MedalEffect_Info{Id("me", n), "", 1 + n % 3, "ab0000", stats[n], 1 + n % 2}));
        }
        // Medal n takes effects 2n and 2n + 1, so the four medals use all eight effects once:
        // medal 3 has me0006 and me0007.
        for (int n = 0; n < 4; ++n)
            store.List_Medal.push_back(
                Row(Medal_Info{Id("md", n), Id("me", 2 * n), 1, 4, Id("me", 2 * n + 1), 0, 6, 0}));

        CharacterTacticalTraining_Info board;
        board.id = "tt0001";
        board.tta_id = engine::Grid<std::string>(2, 3);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c) {
                const int n = r * 3 + c;
                board.tta_id(r, c) = Id("tta", n);
                CharacterTacticalTrainingAbility_Info a;
                a.id = Id("tta", n);
                // Types cycle 1, 2, 3 over the six cells, so each occurs twice. Cell 4 has type 2
                // and takes stats[1], "st0005"; cell 5 has type 3 and takes stats[3], "st0007".
                a.tta_type = 1 + n % 3;
                a.at_id = "0";
                a.wt_id = "0";
                // Commander, armour and weapon stats by type.
                a.st_id = a.tta_type == 1 ? "st0002" : a.tta_type == 2 ? stats[n % 3] : stats[3 + n % 5];
                a.is_add_state = 1;
                a.is_percent = n % 2;
                a.param = 3;
                store.List_CharacterTTAInfo.push_back(Row(a));
            }
        }
        store.List_CharacterTTInfo.push_back(Row(board));

        for (int k = 0; k < kKinds; ++k) {
            Character_Info ch;
            ch.id = Id("ch", k);
            ch.property_id = branches[k % 3];
            ch.rating_id = "rt0002";
            ch.ap = 90 + k;
            ch.ls = 40 + k;
            ch.smt = 30 + k;
            ch.tt_id = "tt0001";
            store.List_CharacterInfo.push_back(Row(ch));

            Armory_Info ar;
            ar.id = Id("ar", k);
            ar.property_id = branches[k % 3];
            ar.rating_id = "rt0002";
            ar.at_id = "at1001";
            // Three weapon ids per kind with no overlap: kind 2 owns wp0006 to wp0008. The weapon
            // loop below must number its rows the same way.
            ar.wp_id_1 = Id("wp", 3 * k);
            ar.wp_id_2 = Id("wp", 3 * k + 1);
            ar.wp_id_3 = Id("wp", 3 * k + 2);
            ar.hp = 1000 + 10 * k;
            ar.def = 50 + k;
            ar.avoid = 20 + k;
            ar.rf_id_1 = Id("rf", 0);
            ar.rf_id_2 = Id("rf", 1);
            ar.rf_id_3 = Id("rf", 2);
            // Steps of 3 modulo 15 give five different abilities for any k, within the ids 1 to 15
            // made above. Kind 14 gets 15, 3, 6, 9 and 12.
            ar.sa_id_1 = Id("sa", 1 + k % 15);
            ar.sa_id_2 = Id("sa", 1 + (k + 3) % 15);
            ar.sa_id_3 = Id("sa", 1 + (k + 6) % 15);
            ar.sa_id_4 = Id("sa", 1 + (k + 9) % 15);
            ar.sa_id_5 = Id("sa", 1 + (k + 12) % 15);
            store.List_Armory.push_back(Row(ar));

            for (int w = 0; w < 3; ++w) {
                Weapon_Info wp;
                wp.id = Id("wp", 3 * k + w);
                wp.wp_type_id = Id("wt", 1 + (k + w) % 4);
                wp.atk = 100 + k + w;
                wp.cri = 10;
                wp.hit = 80;
                wp.speed = 10.0f + static_cast<float>(w);
                wp.ammo_ea = 5;
                wp.turn = 2;
                store.List_Weapon.push_back(Row(wp));
            }
        }

        for (int i = 0; i < kCommanders; ++i) {
            UserArmoryInven_Info item;
            // Armour, medals and commanders number from separate bases. Armour runs from 100000 to
            // 109999, medals from 200000 to 219999, commanders from 1 to 10000.
            item.seq = 100000 + i;
            item.armory_id = Id("ar", i % kKinds);
            item.level = 1 + i % 30;
            // The offsets 0, 3 and 7 keep the three levels different from each other: commander 9
            // gets 9, 1 and 5.
            item.rf_lv_1 = i % 11;
            item.rf_lv_2 = (i + 3) % 11;
            item.rf_lv_3 = (i + 7) % 11;
            // Opens abilities two to five; Complete insists on five in the list.
            item.is_get_sa_2 = item.is_get_sa_3 = item.is_get_sa_4 = item.is_get_sa_5 = 1;
            store.List_User_Armory.push_back(Row(item));

            for (int m = 0; m < 2; ++m) {
                UserMedal_Info medal;
                medal.seq = 200000 + 2 * i + m;
                medal.medal_id = Id("md", (i + m) % 4);
                store.List_User_Medal.push_back(Row(medal));
            }

            UserCharInven_Info own;
            own.seq = i + 1;
            // 7 and 16 share no factor, so all the kinds occur, but paired differently from the
            // armour's i % kKinds. Commander 1 has ch0007 with ar0001, both of property "ab0002";
            // commander 3 has ch0005 with ar0003, whose properties differ.
            own.cha_id = Id("ch", (i * 7) % kKinds);
            own.level = 1 + i % 60;
            own.armory_seq = item.seq;
            // Must repeat the formula of the medal loop above: commander 3 wears medals 200006 and
            // 200007.
            own.md_seq_1 = 200000 + 2 * i;
            own.md_seq_2 = 200000 + 2 * i + 1;
            // Same 2 × 3 shape as the training board, with 1 in each cell to mark all six
            // abilities as learnt.
            own.is_tta = engine::Grid<int>(2, 3, 1);
            store.List_User_Character.push_back(Row(own));
        }
        infos.reserve(kCommanders);
        for (const auto& own : store.List_User_Character) {
            infos.emplace_back(own);
            // A missing row would make the work lighter and the figures misleading, so the run
            // stops here instead.
            if (!Complete(infos.back())) {
                std::fprintf(stderr, "commander %d is not fully equipped\n", own->seq);
                std::abort();
            }
        }
    }

    // Checks list lengths as well as handles, since a short list of valid rows would otherwise
    // pass. BM_CopyInputRows relies on this when it indexes and dereferences without tests.
    static bool Complete(const Command_Info& info) {
        bool all = info.char_info && info.char_level_info && info.list_tta_info.size() == 6 && info.medal01_info &&
                   info.medal02_info && info.armory_info && info.armory_level_info && info.rf01_info &&
                   info.rf02_info && info.rf03_info && info.list_sa_info.size() == 5;
        for (const auto& row : info.list_tta_info) all = all && row;
        for (const auto& row : info.list_sa_info) all = all && row;
        for (const auto& row : info.weapon_info) all = all && row;
        return all;
    }
    // The store dies with this object, so the global pointer is cleared before it can dangle.
    ~World() { ServerData::Instance = nullptr; }
};

// Built on the first call, which each benchmark makes before its timed loop, so filling the tables
// is not measured. The benchmarks share the object and must leave it unchanged.
World& TheWorld() {
    static World world;
    return world;
}

// Call it after the loop, as it needs the final iteration count. The inverted rate gives seconds
// per commander: an iteration of 20 ms over 10,000 commanders reads as 2 µs. Likewise 30,000
// allocations in one iteration would show as 3 per commander.
void PerCommander(benchmark::State& state, long allocations) {
    state.SetItemsProcessed(state.iterations() * kCommanders);
    state.counters["time_per_commander"] = benchmark::Counter(
        kCommanders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_commander"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kCommanders);
}

void BM_CommandStat(benchmark::State& state) {
    World& world = TheWorld();
    const long before = bench::g_allocations.load();
    for (auto _ : state) {
        for (const Command_Info& info : world.infos) {
            // Built and destroyed for each commander, so both are part of the time; DoNotOptimize
            // keeps the compiler from dropping the unused result.
            Command_Stat stat(info, world.store);
            benchmark::DoNotOptimize(stat);
        }
    }
    PerCommander(state, bench::g_allocations.load() - before);
}
BENCHMARK(BM_CommandStat)->Unit(benchmark::kMillisecond);

// The rows one commander's stats read, held by value.
struct RowCopies {
    Character_Info commander;
    CharLevel_Info level;
    std::array<CharacterTacticalTrainingAbility_Info, 6> training;
    std::array<Medal_Info, 2> medals;
    // Two medals with two effects each.
    std::array<MedalEffect_Info, 4> effects;
    Armory_Info armory;
    ArmoryLevel_Info armory_level;
    std::array<ArmoryRF_Info, 3> rf;
    std::array<ArmoryRF_Type, 3> rf_types;
    std::array<ArmorySA_Info, 5> abilities;
    std::array<Weapon_Info, 3> weapons;
};

void BM_CopyInputRows(benchmark::State& state) {
    World& world = TheWorld();
    const auto& types = world.store.List_ArmoryRFType;
    const auto& effects = world.store.List_MedalEffect;
    // One object serves the whole run, so each commander's rows are assigned over the previous
    // one's rather than constructed afresh.
    RowCopies copy;
    const long before = bench::g_allocations.load();
    for (auto _ : state) {
        for (const Command_Info& info : world.infos) {
            copy.commander = *info.char_info;
            copy.level = *info.char_level_info;
            for (std::size_t i = 0; i < copy.training.size(); ++i) copy.training[i] = *info.list_tta_info[i];
            copy.medals = {*info.medal01_info, *info.medal02_info};
            // These are the first four effects of the table for every commander, not those of its
            // own medals. The reference measures the amount copied, four rows, and the same goes
            // for the three reinforcement types below.
            for (std::size_t i = 0; i < copy.effects.size(); ++i) copy.effects[i] = *effects[i];
            copy.armory = *info.armory_info;
            copy.armory_level = *info.armory_level_info;
            copy.rf = {*info.rf01_info, *info.rf02_info, *info.rf03_info};
            copy.rf_types = {*types[0], *types[1], *types[2]};
            for (std::size_t i = 0; i < copy.abilities.size(); ++i) copy.abilities[i] = *info.list_sa_info[i];
            for (std::size_t i = 0; i < copy.weapons.size(); ++i) copy.weapons[i] = *info.weapon_info[i];
            benchmark::DoNotOptimize(copy);
        }
    }
    PerCommander(state, bench::g_allocations.load() - before);
}
BENCHMARK(BM_CopyInputRows)->Unit(benchmark::kMillisecond);

void BM_CopyCommandInfo(benchmark::State& state) {
    World& world = TheWorld();
    const long before = bench::g_allocations.load();
    for (auto _ : state) {
        for (const Command_Info& info : world.infos) {
            // The copy is destroyed at the end of each pass, so releasing its handles and lists is
            // timed along with making them.
            Command_Info copy = info;
            benchmark::DoNotOptimize(copy);
        }
    }
    PerCommander(state, bench::g_allocations.load() - before);
}
BENCHMARK(BM_CopyCommandInfo)->Unit(benchmark::kMillisecond);

}  // namespace
