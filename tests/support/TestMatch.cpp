/*
 * Plays whole matches through the real battle code, on the Apps and server of TestRoom. The
 * constructor gets one player into a room, sends the others after it, waits until the room has
 * them all and then steps through the countdown. Helpers that take a client make its App current
 * before they read managers such as UnitManager, so a unit is seen as that client knows it. A wait
 * that runs out inside these helpers throws, which ends the test at once.
 */
#include "support/TestMatch.h"

#include "battle/StartBattle.h"
#include "battle/network/NetworkManager.h"
#include "content/Content.h"
#include "content/battle/Battle.h"
#include "core/Constants.h"
#include "data/save/BaseRoamingData.h"
#include "ui/panels/UIMenuManager.h"
#include "units/UnitManager.h"
#include "units/ai/IAI.h"

using engine::ViewId;

namespace {

constexpr char lobbyScene[] = "Lobby";

void Require(bool happened, const char* otherwise) {
    if (!happened) throw std::runtime_error(otherwise);
}

std::vector<ViewId> IdsOf(const std::vector<engine::Ref<DynamicUnit>>& units) {
    std::vector<ViewId> ids;
    for (const DynamicUnit* unit : units) {
        if (unit) ids.push_back(unit->ViewID());
    }
    // Sorting makes lists from different clients comparable, and gives front() and back() a fixed
    // meaning: the lowest and the highest id.
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

// The base gets no Prepare, because setup.prepare has to run later, in SetOut, when the lobby is
// open and the default save values are set.
TestMatch::TestMatch(MatchSetup wanted) : TestRoom(0, {}, wanted.conditions), setup(std::move(wanted)) {
    if (setup.players == 0) return;
    Join();
    // The others set out without being waited for one by one; the check below waits for them
    // together.
    for (int count = 1; count < setup.players; ++count) SetOut();
    Require(WaitUntil([this] { return std::ssize(ClientsInRoom()) == setup.players; }), "not all got into the room");
    Begin();
}

int TestMatch::SetOut() {
    TestApp& app = AddApp();
    content::RegisterContent(app.resources);
    app.resources.AddScene(lobbyScene, [](engine::Scene&) { content::AddGameServices(); });
    app.Open(lobbyScene);

    UnitRoamingData& heroes = BaseRoamingData::Instance().GetUnitRoamingData();
    heroes.UnlockUnit(setup.hero);
    heroes.indexUnitSelectBattle = setup.hero;
    ConstantCurrentLevel::Instance().currentLevelId = setup.storyStage.value_or(0);
    NetworkManager::Instance()->startTimeOut = startTimeOut;
    // Runs after the values above, so it can override them, and before the battle loads or the
    // client connects, so the game starts with the changes.
    if (setup.prepare) setup.prepare(app);

    if (setup.storyStage) {
        app.scene.Load(NameConstants::Battle);
    } else {
        NetworkManager::Instance()->Connect();
    }
    return Size() - 1;
}

int TestMatch::Join() {
    const int client = SetOut();
    // Every App is stepped between two checks, so the condition selects its client anew each time.
    const auto hasHero = [&] {
        (*this)[client];
        return UnitManager::LocalHero() != nullptr;
    };
    Require(WaitUntil(hasHero), "the player did not get into a room");
    return client;
}

void TestMatch::Begin() {
    constexpr float patience = 30;
    // The countdown is over once the scene has no StartBattle component left. A scene that never
    // had one passes as well, so a caller must let an old battle go before it calls Begin for a
    // new one.
    const auto hasCountedDown = [this](int client) { return !(*this)[client].scene.FindComponent<StartBattle>(); };
    Require(WaitUntil([&] { return std::ranges::all_of(ClientsInRoom(), hasCountedDown); }, patience),
            "the match did not begin");
    // The checks above switch between Apps; this leaves the first client in the room as the
    // current one.
    if (const std::vector<int> clients = ClientsInRoom(); !clients.empty()) (*this)[clients.front()];
}

// Unless bots may think, their IAI is switched off on the master client after every frame, which
// also catches bots that spawn later. The loop changes the current App, so the one that was
// current before is put back.
void TestMatch::StepServer(float seconds) {
    TestRoom::StepServer(seconds);
    if (setup.botsThink) return;
    engine::App* const current = engine::App::TryCurrent();
    for (const int client : ClientsInRoom()) {
        if (!Client(client).IsMasterClient() || !UnitManager::Instance()) continue;
        for (DynamicUnit* bot : UnitManager::Instance()->aiUnits) bot->object.Require<IAI>().SetEnabled(false);
    }
    if (current) current->MakeCurrent();
}

std::vector<int> TestMatch::ClientsInRoom() {
    std::vector<int> clients;
    for (int client = 0; client < Size(); ++client) {
        if (Has(client) && Client(client).IsInRoom()) clients.push_back(client);
    }
    return clients;
}

int TestMatch::ControllerOf(ViewId id) {
    for (const int client : ClientsInRoom()) {
        if (View(client, id).IsMine()) return client;
    }
    throw std::logic_error("no client controls that unit");
}

// Valid only when the client has its hero, as it does after Join.
DynamicUnit& TestMatch::Hero(int client) {
    (*this)[client];
    return *UnitManager::Instance()->player;
}

DynamicUnit& TestMatch::Unit(ViewId id, int client) { return View(client, id).object.Require<DynamicUnit>(); }

std::vector<ViewId> TestMatch::Units(int client) {
    (*this)[client];
    return IdsOf(UnitManager::Instance()->allUnits);
}

std::vector<ViewId> TestMatch::Bots(int client) {
    (*this)[client];
    // A copy, so that erasing from it leaves the manager's own list alone.
    std::vector<engine::Ref<DynamicUnit>> bots = UnitManager::Instance()->allUnits;
    std::erase_if(bots,
                  [](const DynamicUnit* unit) { return !unit || unit->isDead || unit->playerType != PlayerType::AI; });
    return IdsOf(bots);
}

// The hit is dealt on the client that controls the killer, or else the victim, and then has to
// reach the others. The wait ends when the victim is dead on every client in the room. Those
// checks switch Apps, so the last line returns to the client that dealt the hit.
void TestMatch::Kill(ViewId victim, std::optional<ViewId> killer) {
    constexpr float overwhelming = 100'000;
    const int client = ControllerOf(killer.value_or(victim));
    Unit(victim, client).SyncTakeDamage(overwhelming, AttackType::Skill, killer ? &Unit(*killer, client) : nullptr);
    const auto isDeadOn = [&](int each) { return Unit(victim, each).isDead; };
    Require(WaitUntil([&] { return std::ranges::all_of(ClientsInRoom(), isDeadOn); }), "the unit did not die");
    (*this)[client];
}

bool TestMatch::Shows(int client, PanelType panel) {
    (*this)[client];
    const engine::Object* shown = UIMenuManager::Instance()->GetPanel(panel);
    return shown && shown->IsActive();
}
