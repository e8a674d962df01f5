// The factory table: every skill id of the game's skill table with the class that plays it. An id
// whose class is not built yet is known but gives no object, so its order is dropped (logged)
// instead of holding the turn.
#include "units/skills/BaseSkill.h"
#include "units/skills/BuffSkills.h"
#include "units/skills/DamageSkills.h"
#include "units/skills/PassiveSkills.h"
#include "units/skills/StatusSkills.h"
// --- headers of the second group of active skills, one line each ---
#include "units/skills/BarrageSkills.h"
#include "units/skills/CareSkills.h"
#include "units/skills/FieldSkills.h"
#include "units/skills/OverTimeSkills.h"
#include "units/skills/SelfSkills.h"
// --- end of the second group's headers ---

#include <map>
#include <string_view>

namespace units {

namespace {

using Maker = std::shared_ptr<BaseSkill> (*)(const std::string& id);

template <class T>
std::shared_ptr<BaseSkill> Make(const std::string&) {
    return std::make_shared<T>();
}

std::shared_ptr<BaseSkill> Passive(const std::string& id) { return MakePassiveSkill(id); }

// Built on first use and kept for the run.
const std::map<std::string_view, Maker>& Table() {
    static const std::map<std::string_view, Maker> table = {
        // --- buffs, debuffs, stuns, damage, stats and status ---
        {"sk0001", &Make<Skill0001>},
        {"sk0002", &Make<Skill0002>},
        {"sk0003", &Make<Skill0003>},
        {"sk0004", &Make<Skill0004>},
        {"sk0005", &Make<Skill0005>},
        {"sk0006", &Make<Skill0006>},
        {"sk0007", &Make<Skill0007>},
        {"sk0008", &Make<Skill0008>},
        {"sk0009", &Make<Skill0009>},
        {"sk0010", &Make<Skill0010>},
        {"sk0014", &Make<Skill0014>},
        {"sk0015", &Make<Skill0015>},
        {"sk0018", &Make<Skill0018>},
        {"sk0019", &Make<Skill0019>},
        // --- the second group: over time, barrages, self-centred, healing, battle-wide, missiles;
        // --- one line per skill, nullptr until its class is built ---
        {"sk0011", &Make<Skill0011>},
        {"sk0012", &Make<Skill0012>},
        {"sk0013", &Make<Skill0013>},
        {"sk0016", &Make<Skill0016>},
        {"sk0017", &Make<Skill0017>},
        {"sk0020", &Make<Skill0020>},
        {"sk0021", &Make<Skill0021>},
        {"sk0022", &Make<Skill0022>},
        {"sk0023", &Make<Skill0023>},
        {"sk0024", &Make<Skill0024>},
        {"sk0025", &Make<Skill0025>},
        {"sk0026", &Make<Skill0026>},
        {"sk0027", &Make<Skill0027>},
        {"sk0028", &Make<Skill0028>},
        {"sk0029", &Make<Skill0029>},
        // --- end of the second group ---
        // --- the passives of tactical training ---
        {"sk1000", &Passive},
        {"sk1001", &Passive},
        {"sk1002", &Passive},
        {"sk1003", &Passive},
        {"sk1004", &Passive},
        {"sk1005", &Passive},
        {"sk1006", &Passive},
        {"sk1007", &Passive},
        {"sk1008", &Passive},
        {"sk1009", &Passive},
        {"sk1010", &Passive},
        {"sk1011", &Passive},
        {"sk1012", &Passive},
        {"sk1013", &Passive},
    };
    return table;
}

}  // namespace

std::shared_ptr<BaseSkill> MakeSkill(const std::string& id, bool& known) {
    const auto& table = Table();
    const auto it = table.find(id);
    known = it != table.end();
    return known && it->second ? it->second(id) : nullptr;
}

}  // namespace units
