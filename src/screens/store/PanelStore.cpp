/*
 * Builds the store's rows from the store table and switches between its two tabs. The rows are
 * made on creation and stay for the life of the screen, while enabling and disabling toggles the
 * hero showcase behind it. The back key passes from the screen through the tab switch to the box
 * tab, which may have a help list to close.
 */
#include "screens/store/PanelStore.h"

#include "screens/showcase/HeroManager.h"
#include "screens/store/EconomyItemUI.h"
#include "screens/store/PanelStoreRightHero.h"

namespace {

// Takes the packs by value, so clearing the text leaves the table's own entries untouched.
std::vector<EconomyData> WithoutContent(std::vector<EconomyData> packs) {
    for (EconomyData& pack : packs) pack.content.clear();
    return packs;
}

}  // namespace

std::vector<EconomyData> PanelStore::Gems() { return WithoutContent(StoreTable::Get().gems); }

std::vector<EconomyData> PanelStore::Cashs() { return WithoutContent(StoreTable::Get().cashs); }

void PanelStore::OnCreate() {
    SimpleSlideMenu::OnCreate();
    AddRows(Gems(), *transformContentGems);
    AddRows(Cashs(), *transformContentCards);
}

void PanelStore::OnEnable() {
    SimpleSlideMenu::OnEnable();
    if (HeroManager* showcase = HeroManager::Instance()) showcase->ActiveMenu(false);
}

// The showcase may already be gone when the scene ends, hence the null test.
void PanelStore::OnDisable() {
    SimpleSlideMenu::OnDisable();
    if (HeroManager* showcase = HeroManager::Instance()) showcase->ActiveMenu(true);
}

// The drop rates lie over the boxes like a popup, so the back key closes them first.
bool PanelStore::TakeBackKey() {
    // False means that no help list was open and the key was not used here.
    const PanelStoreUI* tabs = PanelStoreUI::Instance();
    PanelStoreRightHero* boxes = tabs ? tabs->GetPanelStoreRightHero() : nullptr;
    return boxes && boxes->CloseHelp();
}

// Numbers follow the children already under the parent: an empty one starts at Pack1, one with two
// children continues at Pack3.
void PanelStore::AddRows(const std::vector<EconomyData>& packs, engine::Object& parent) const {
    for (const EconomyData& pack : packs) {
        const std::string name = "Pack" + std::to_string(parent.Children().size() + 1);
        engine::Instantiate(itemEconomyTemplate, name, &parent).Require<EconomyItemUI>().SetData(pack);
    }
}

PanelStoreRightHero* PanelStoreUI::GetPanelStoreRightHero() const { return goHero->Get<PanelStoreRightHero>(); }

void PanelStoreUI::OnCreate() {
    SceneSingleton::OnCreate();
    buttonGemCoin->onClick.Add(this, &PanelStoreUI::ClickButtonGemCoin);
    buttonHero->onClick.Add(this, &PanelStoreUI::ClickButtonHero);
}

// Both panels and both buttons are set in every call, so exactly one tab is shown whatever the
// state before.
void PanelStoreUI::ShowTab(bool boxes) {
    goGemCoin->SetActive(!boxes);
    goHero->SetActive(boxes);
    buttonGemCoin->object.Require<BoxStoreButton>().Active(!boxes);
    buttonHero->object.Require<BoxStoreButton>().Active(boxes);
}

// The resting tab loses its background and fades its icon and text to 0.7.
void BoxStoreButton::Active(bool isActive) {
    constexpr float restingAlpha = 0.7f;
    imageIcon->color.a = text->color.a = isActive ? 1 : restingAlpha;
    imageBG->object.SetActive(isActive);
}
