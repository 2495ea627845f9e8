// The input is what a hostile master sends to an honest client in the same match: the units' remote calls and the
// game's raised events. Their arguments mostly have the right types, so that they reach the game's own checks.
// Each input gets a room of two new Apps, so that it plays out the same however often it is run.

#include "battle/map/MapController.h"
#include "content/heroes/Figure.h"
#include "data/tables/BaseData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/rooms/client/NetworkView.h"
#include "engine/runtime/Enum.h"
#include "fuzz/FuzzInput.h"
#include "support/Arena.h"
#include "units/UnitNetwork.h"

namespace {

// An argument is a float, an int, a view id, a bool, a text or a packed vector, by its first letter.
struct Call {
    const char* name;
    std::string_view arguments;
};

constexpr Call calls[] = {
    {"RPCTakeDamage", "fiivvb"},
    {"RPCDoDead", "fiivv"},
    {"RPCDoSkill", "ipb"},
    {"SpawnAttackObject", "i"},
    {"SpawnAttackObject", "ip"},
    {"RpcSyncBoostSkill", "iv"},
    {"RpcSyncBoostSkill", "ipv"},
    {"RPCSpawnBoostItemBullet", "ippi"},
    {"RPCAddExp", "i"},
    {"RPCUnlockAndInitSkill", "i"},
    {"RPCSyncUnlockSkillAI", "i"},
    {"RPCInitTalent", "iv"},
    {"RPCPlayBuffEffectTalent", "iv"},
    {"RPCPlayBuffEffectPassive", "iv"},
    {"RPCPlayBuffEffectValue", "ivf"},
    {"RPCPSetPlayerName", "ti"},
    {"RPCSpawnEquipmentItem", "ii"},
    {"RPCHeadphoneEquipment", "f"},
    {"RPCHeal", "ff"},
    {"RPCSpawnArrow", "p"},
    {"RPCBecomeInvisible", ""},
};
constexpr std::string_view argumentKinds = "fivbtpw";  // w is a vector that is not packed
constexpr int eventCodes = 7;
constexpr int mostMessages = 60;

// What the Apps of the process share, since nothing changes it once made: the design tables, the sounds' recipes and
// the heroes' baked clips. Making them took most of the time of an input. The first App makes them with the game's own
// code; each later one is handed them where it looks for them.
class Stock {
public:
    // Into the current App, before its scene opens.
    void Lend() {
        if (!tables) tables = std::make_shared<BaseData>();
        engine::SetSlot(tables);
        if (sounds.empty()) {
            for (const std::string& file : engine::GetResources().ListFiles(soundFolder)) {
                const std::string path = file.substr(0, file.rfind('.'));
                sounds[path] = engine::AudioClip::Load(path);
            }
        }
        for (const auto& [path, sound] : sounds) Lend(path, sound, [&] { return engine::AudioClip::Load(path); });
        for (int type = 0; type < HeroCount; ++type) Lend(static_cast<UnitType>(type));
    }

private:
    static constexpr char soundFolder[] = "AudioClips";

    // Checks that the game asks for it where it is put.
    template <class T, class Load>
    static void Lend(const std::string& path, const std::shared_ptr<const T>& made, Load load) {
        auto shared = std::const_pointer_cast<T>(made);
        engine::GetResources().Add<T>(path, [shared] { return shared; });
        FuzzCheck(load() == made, "the game takes what it is lent");
    }

    void Lend(UnitType type) {
        auto& known = clips[type];
        if (known.empty()) {
            for (const std::string& name : content::FigureClipNames(type))
                known[name] = content::FigureClip(type, name);
            return;
        }
        for (const auto& [name, clip] : known) {
            const std::string path = "Figures/" + engine::EnumName(type) + "/" + name;
            Lend(path, clip, [&] { return content::FigureClip(type, name); });
        }
    }

    std::shared_ptr<BaseData> tables;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> sounds;
    std::map<UnitType, std::map<std::string, engine::ClipPtr>> clips;
};

Stock stock;

// As in a battle scene, shields lie on the map for the wearers of a toolkit. Their item ids are -1 and -2.
void Furnish(engine::Object& map) {
    engine::Object& places = map.AddChild("ShieldPoints");
    for (const float x : {-6.0f, 6.0f}) places.AddChild("Point", {x, 0, 1});
    map.Add<MapController>().shieldPosContainer = places.transform;
}

class Attack {
public:
    explicit Attack(FuzzInput bytes) : input(bytes) {
        for (const int owner : {0, 1}) {
            const auto type = static_cast<UnitType>(input.Byte() % HeroCount);
            units.push_back(arena.Spawn({.type = type, .position = {0, 0, 2 * owner}, .owner = owner}));
        }
        arena[1].log.onLine.Add(this, [](engine::LogLevel level, std::string_view text) {
            FuzzCheck(level != engine::LogLevel::Exception, text);
        });
    }

    void Run() {
        for (int sent = 0; sent < mostMessages && !input.IsEmpty(); ++sent) {
            SendMessage();
            arena.Wait(TestApp::frameSeconds * static_cast<float>(input.Byte() % 4));
        }
        arena.Wait(0.5f);
        for (const UnitId id : units) {
            const DynamicUnit& unit = arena.Unit(id, 1);
            FuzzCheck(std::isfinite(unit.Health()) && engine::IsFinite(unit.Position()), "a unit stays finite");
        }
        // The log may complain of what it was sent.
        for (const int client : {0, 1}) arena[client].TakeErrors("");
    }

private:
    void SendMessage() {
        const std::size_t choice = input.Byte() % (std::size(calls) + eventCodes);
        DynamicUnit& unit = arena.Unit(units[input.Byte() % 8 == 7], 0);
        if (choice < std::size(calls)) {
            unit.unitNetwork->View().Send(calls[choice].name, engine::CallTarget::Others,
                                          Values(calls[choice].arguments));
            return;
        }
        std::string kinds(input.Byte() % 5, ' ');
        for (char& kind : kinds) kind = argumentKinds[input.Byte() % argumentKinds.size()];
        engine::GetRoomClient().RaiseEvent(choice - std::size(calls), Values(kinds), engine::EventReceivers::Others);
    }

    engine::NetValues Values(std::string_view kinds) {
        engine::NetValues values;
        for (const char kind : kinds) values.push_back(Value(kind));
        return values;
    }

    engine::NetValue Value(char kind) {
        switch (kind) {
            case 'f': return Float();
            case 'i': return Int();
            case 'v': return input.Byte() % 4 == 3 ? Int() : units[input.Byte() % 2];
            case 'b': return input.Byte() % 2 == 1;
            case 'p': return UnitNetwork::PackVector({Float(), Float(), Float()});
            case 'w': return engine::Vec3{Float(), Float(), Float()};
            default: return std::string(input.Byte(), 'x');
        }
    }

    int Int() {
        constexpr std::array extremes{-100, 99'999, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
        const std::uint8_t byte = input.Byte();
        return byte < 240 ? byte % 60 - 1 : extremes[byte % extremes.size()];
    }

    float Float() {
        constexpr std::array extremes{1e-30f, 9999.0f, -9999.0f, 1e7f, -1e7f, 3e38f};
        const std::uint8_t byte = input.Byte();
        return byte < 220 ? static_cast<float>(byte) / 4 - 10 : extremes[byte % extremes.size()];
    }

    FuzzInput input;
    Arena arena{{.clients = 2, .furnish = Furnish, .prepare = [](TestApp&) { stock.Lend(); }}};
    std::vector<UnitId> units;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Attack(FuzzInput(data, size)).Run();
    return 0;
}
