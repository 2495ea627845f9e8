#pragma once

namespace engine {
class Object;
class Resources;
}  // namespace engine

// The templates that every scene shares.
namespace content::kit {

void BuildMessagePopup(engine::Object& root);
void BuildToast(engine::Object& root);
void BuildLoadingCover(engine::Object& root);
void BuildLoadingSpinner(engine::Object& root);
void BuildAdPlaceholder(engine::Object& root);
void BuildPurchaseDialog(engine::Object& root);
void RegisterRewardViews(engine::Resources& resources);

// The canvases that lie over every screen and popup, whose own sorting orders count up from 1.
namespace order {
inline constexpr int toast = 1'000'000;
inline constexpr int spinner = toast + 1;
inline constexpr int cover = toast + 2;
inline constexpr int provider = toast + 3;
}  // namespace order

}  // namespace content::kit
