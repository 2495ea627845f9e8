// The input is what a hostile master sends to an honest client in the same match: the units' remote calls and the
// game's raised events. Their arguments mostly have the right types, so that they reach the game's own checks.

#include "engine/rooms/client/NetworkView.h"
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
    Arena arena{{.clients = 2}};
    std::vector<UnitId> units;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Attack(FuzzInput(data, size)).Run();
    return 0;
}
