/*
 * Brings the log, ads, sign-in and purchases up in OnCreate, and the frame rate, analytics,
 * resolution and quests in the routine that OnStart launches. That routine then goes on as a loop
 * that retries a failed save and tells the player of a save problem. Events from the sign-in and
 * purchase providers come back to the handlers here, which write the user's name and the bought
 * gems into the player's data. The time scale itself lives in the engine's clock; the component
 * holds just the value that a resume puts back.
 */
#include "core/GameSetup.h"

#include <array>

#include "core/EventDispatcher.h"
#include "core/GraphicUtility.h"
#include "core/InvokeUtility.h"
#include "core/LaunchSettings.h"
#include "core/Search.h"
#include "data/DataUtility.h"
#include "data/quests/QuestManager.h"
#include "data/save/BaseRoamingData.h"
#include "engine/providers/PurchaseProvider.h"
#include "engine/providers/SignInProvider.h"
#include "engine/rooms/client/RoomClient.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Input.h"
#include "screens/loading/PanelLoading.h"
#include "services/GameAnalytics.h"
#include "services/GameIAP.h"
#include "services/GameLocalize.h"
#include "services/ads/AdsManager.h"
#include "ui/message/PopupMessageData.h"
#include "ui/panels/UIMenuManager.h"

namespace {

constexpr int FrameRateCap = 40;
constexpr float SecondsUntilSettled = 2;  // by then the loading cover has lifted and the first screen is up
constexpr float SecondsBetweenSaveChecks = 1;
// HandlePurchaseCompleted grants gems for these ids. Each also needs a row in the store table,
// since the amount comes from there.
constexpr std::array GemPacks = {"gem_pack_099",  "gem_pack_499",  "gem_pack_999",
                                 "gem_pack_1999", "gem_pack_4999", "gem_pack_9999"};

void HideLoadingCover() {
    if (PanelLoadingSmall* cover = PanelLoadingSmall::Instance()) cover->Hide();
}

// In the order of SaveProblem.
constexpr std::array SaveProblemTerms = {"ui/save_damaged", "ui/save_unreadable", "ui/save_unwritable"};

// Never in a match, nor in the place of another message.
void TellSaveProblem() {
    // TakeProblem is reached only after both checks pass, so a problem that comes up elsewhere is
    // left for a later pass of the loop in IEStart.
    const UIMenuManager* panels = UIMenuManager::Instance();
    if (!panels || engine::GetScene().Name() != NameConstants::Menu) return;
    if (const engine::Object* message = panels->GetPanel(PanelType::POPUP_MESSAGE); message && message->IsActive())
        return;
    if (const std::optional<SaveProblem> problem = BaseRoamingData::TakeProblem())
        ShowInfoMessage(GameLocalize::GetText(SaveProblemTerms.at(static_cast<std::size_t>(*problem))));
}

}  // namespace

// A duplicate runs all of this too, before it goes: the registered one takes over its settings.
void GameSetup::OnCreate() {
    SceneSingleton::OnCreate();
    const LaunchSettings& launch = engine::Slot<LaunchSettings>();
    // The launch settings can turn the test tools on but not off, and the log off but not on: a
    // showLog of false stays false whatever the launch asks.
    isTest |= launch.testTools;
    showLog &= launch.showLog;
    Log::SetMode(showLog);
    // Goes through Instance(), so a duplicate sets the registered component's clock, but with its
    // own timeSecondsInDay.
    Instance()->timeLocal.Setup(TimeManager::DeviceLocalNow(), false, timeSecondsInDay);

    AdsManager& ads = AdsManager::Instance();
    ads.Init();
    ads.LoadRewardAds();
    ads.LoadInterstitialAds();

    engine::SignInProvider& signIn = engine::GetSignInProvider();
    // A duplicate finds the providers already running, hence the test before each Initialize.
    if (!signIn.IsInitialized()) signIn.Initialize();
    engine::PurchaseProvider& purchases = engine::GetPurchaseProvider();
    if (!purchases.IsInitialized()) purchases.Initialize();

    // A purchase that ended while a duplicate waits for the end of the frame would be granted twice.
    if (IsDuplicate()) return;
    purchases.onPurchaseCompleted.Add(this, &GameSetup::HandlePurchaseCompleted);
    purchases.onPurchaseFailed.Add(this, &GameSetup::HandlePurchaseFailed);
}

void GameSetup::OnEnable() {
    engine::GetSignInProvider().onLoginSucceeded.Add(this, &GameSetup::HandleUserLoginSucceeded);
}

void GameSetup::OnDisable() {
    engine::GetSignInProvider().onLoginSucceeded.RemoveAll(this);
    // Covers a save that failed since the loop's last pass.
    BaseRoamingData::RetryFailedSave();
}

void GameSetup::OnStart() { StartRoutine(IEStart()); }

engine::Routine GameSetup::IEStart() {
    engine::GetClock().targetFrameRate = FrameRateCap;
    GameAnalytics::Instance().ServiceInit();
    GraphicUtility::SetGraphicResolution(GraphicSetingType::LOW);
    QuestManager::Instance().Init();
    co_await WaitUtils::Wait(SecondsUntilSettled);
    while (true) {
        // The retry goes first, so that a problem it raises can be told in the same pass.
        BaseRoamingData::RetryFailedSave();
        TellSaveProblem();
        co_await WaitUtils::Wait(SecondsBetweenSaveChecks);
    }
}

void GameSetup::OnFrame() {
    if (engine::GetInput().WasKeyPressed(engine::Key::Escape))
        EventDispatcherExtension::PostEvent(EventID::InputKeyCodeEscape);
}

// Keeps three things in step: the field that IsTestAnalytics and BuildSetup read, the switch
// inside Log, and the log viewer. Writing showLog directly would change only the first.
void GameSetup::SetShowLog(bool value) {
    showLog = value;
    Log::SetMode(value);
    if (reporterGo) reporterGo->SetActive(value);
}

float GameSetup::TimeScale() const { return engine::GetClock().timeScale; }

void GameSetup::SetTimeScale(float value) {
    // The clock is written before the event is posted, so a listener that reads TimeScale() gets
    // the new value.
    engine::GetClock().timeScale = value;
    EventDispatcherExtension::PostEvent(EventID::TimeScaleChange, value);
}

void GameSetup::SetIsPause(bool value) {
    // Stored only on the step from running to paused. At a scale of 1.5 the first pause stores 1.5
    // and sets 0; a second one finds IsPause() true and keeps the 1.5. Storing again would save 0,
    // and the resume would leave the game stopped.
    if (value && !IsPause()) timeScaleCache = TimeScale();
    SetTimeScale(value ? 0 : timeScaleCache);
}

bool GameSetup::IsTestAnalytics() {
    const GameSetup* setup = Instance();
    return setup && (setup->isTest || setup->showLog);
}

bool GameSetup::IsNetworkAvailable() { return engine::GetRoomClient().IsServerReachable(); }

std::string GameSetup::GetPriceById(std::string_view id) {
    return engine::GetPurchaseProvider().GetProduct(id).localizedPrice;
}

int GameSetup::GetQuantity(const engine::Product& product) {
    int quantity = 0;
    // The loop does not stop at a match: if two rows name the product, the later one counts.
    for (const EconomyData& pack : StoreTable::Get().gems) {
        if (pack.productID == product.id) quantity = pack.quantity;
    }
    return quantity;
}

void GameSetup::HandlePurchaseCompleted(const engine::Product& product) {
    HideLoadingCover();
    if (Contains(GemPacks, product.id)) {
        HandlePurchaseCompletedGem(product);
    } else {
        Log::Error("[IAP] Not implement: ", product.id);
        BaseRoamingData::Instance().SaveData();
    }
}

void GameSetup::HandlePurchaseCompletedGem(const engine::Product& product) {
    const BaseItem reward{0, GetQuantity(product), ItemType::Gem};
    // A known pack without a row gives 0 here. It leaves through the failure message before
    // AddData, so no empty reward is added or shown.
    if (reward.quantity == 0) {
        HandlePurchaseFailed(product);
        return;
    }
    DataUtility::AddData(reward, GameIAP::Instance().Source, true);
    ShowRewardMessage(GameLocalize::GetText("ui/transaction_successful"), {reward});
}

// Serves the provider's failure event and a gem purchase without a quantity alike; the product
// plays no part in the message.
void GameSetup::HandlePurchaseFailed(const engine::Product& /*product*/) {
    Log::Error("Show message fail");
    HideLoadingCover();
    ShowInfoMessage("Purchase Failed!");
}

void GameSetup::HandleUserLoginSucceeded() {
    const std::optional<engine::SignedInUser> user = engine::GetSignInProvider().LocalUser();
    // Without a user, or with an empty name, the stored name stays as it was.
    if (user && !user->userName.empty()) BaseRoamingData::Instance().GetSettingRoammingData().userName = user->userName;
}

// Reads showLog once, so a later SetShowLog does not bring the overlay up or down. Without a
// GameSetup the object is switched off.
void BuildSetup::OnStart() {
    const GameSetup* setup = GameSetup::Instance();
    canShowUI = setup && setup->showLog;
    object.SetActive(canShowUI);
}
