/*
 * Runs the waiting page with two routines, one counting seconds and one bringing in avatars after
 * random pauses. The list of taken spots is also the count of avatars shown, so placing one and
 * counting it are the same step. Disabling the page hides the avatars and empties that list, ready
 * for the next opening.
 */
#include "screens/loading/PanelLoadMap.h"

#include "battle/network/NetworkManager.h"
#include "core/Search.h"
#include "engine/gui/Text.h"
#include "engine/runtime/Random.h"
#include "services/GameLocalize.h"
#include "ui/panels/UIMenuManager.h"

namespace {

constexpr int estimatedSeconds = 30;
constexpr int longestPause = 3;  // whole seconds between arrivals
constexpr int largestArrival = 3;

engine::Object* Page() {
    const UIMenuManager* panels = UIMenuManager::Instance();
    return panels ? panels->GetPanel(PanelType::PANEL_LOAD_MAP) : nullptr;
}

// The manager may be the first to go when the game ends.
int MaxPlayers() {
    const NetworkManager* network = NetworkManager::Instance();
    return network ? network->maxPlayers : 0;
}

}  // namespace

bool PanelLoadMap::IsOpen() {
    const engine::Object* page = Page();
    return page && page->IsActive();
}

void PanelLoadMap::Close() {
    // A page was found, so its manager exists and needs no second check.
    if (const engine::Object* page = Page()) UIMenuManager::Instance()->HidePanel(page->name, true);
}

void PanelLoadMap::OnEnable() {
    SimpleBaseMenu::OnEnable();
    ResetTime();
    StartRoutine(IEFakeImageUser());
    textEstimateTime->text = GameLocalize::GetTextFormat("ui/estimated_time", {std::to_string(estimatedSeconds)});
    StartRoutine(IECountTime());
}

void PanelLoadMap::OnDisable() {
    SimpleBaseMenu::OnDisable();
    // The avatars are cleared before the time, because ResetTime also writes the user count and
    // would otherwise show the old one.
    ResetFakeUser();
    ResetTime();
}

void PanelLoadMap::ResetTime() {
    timeCount = 0;
    ShowCounts();
}

void PanelLoadMap::ResetFakeUser() {
    for (engine::Image* slot : imageUsers) slot->object.SetActive(false);
    posRandom.clear();
}

void PanelLoadMap::ShowCounts() {
    textTime->text = std::to_string(timeCount);
    textQuantityUser->text = std::to_string(GetImageUsersShow()) + "/" + std::to_string(MaxPlayers());
}

int PanelLoadMap::GetImageUsersShow() const { return static_cast<int>(posRandom.size()); }

// A slot is free while its object is inactive; there is no other record of which are in use.
engine::Image* PanelLoadMap::GetImageUserHide() const {
    const auto hidden =
        std::ranges::find_if(imageUsers, [](const engine::Image* slot) { return !slot->object.IsActive(); });
    return hidden != imageUsers.end() ? hidden->Get() : nullptr;
}

// Draws until it hits a spot not yet taken, then records it. At least one spot must be free, or
// the loop would not end; ShowImageUser checks this first.
int PanelLoadMap::GetPosRandom() {
    int spot = 0;
    do {
        spot = engine::Rng().Range(0, static_cast<int>(posUsers.size()));
    } while (Contains(posRandom, spot));
    return posRandom.emplace_back(spot);
}

void PanelLoadMap::ShowImageUser() {
    engine::Image* slot = GetImageUserHide();
    if (!slot || posRandom.size() >= posUsers.size()) return;
    slot->sprite = engine::Rng().Pick(spriteUsers);
    // GetPosRandom also raises the count of shown avatars, so it must be called just once for
    // each.
    slot->transform.SetPosition(posUsers[GetPosRandom()]->transform.Position());
    // This marks the slot as used; without it the next avatar would take the same one.
    slot->object.SetActive(true);
    slot->SetNativeSize();
}

engine::Routine PanelLoadMap::IECountTime() {
    while (true) {
        co_await engine::Seconds(1);
        ++timeCount;
        ShowCounts();
    }
}

engine::Routine PanelLoadMap::IEFakeImageUser() {
    // With no network manager the limit is 0 and the routine ends at once.
    while (GetImageUsersShow() < MaxPlayers()) {
        // The upper bound is exclusive, so Range(1, 4) gives pauses of 1, 2 or 3 seconds.
        const float pause = static_cast<float>(engine::Rng().Range(1, longestPause + 1));
        co_await engine::Seconds(pause);
        const int remaining = MaxPlayers() - GetImageUsersShow();
        // With 10 places left the bound is 4, so one to three avatars arrive together; near the
        // limit the places left lower it.
        const int arrivals = engine::Rng().Range(1, std::min(remaining, largestArrival + 1));
        for (int placed = 0; placed < arrivals; ++placed) ShowImageUser();
    }
}
