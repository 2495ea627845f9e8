#pragma once

namespace engine {
class Object;
class Resources;
}  // namespace engine

namespace content {

// The menu's screens of wealth and progress: store, story, rank, quests, settings and the empty pages.
void RegisterMetaScreens(engine::Resources& resources);

namespace menu {

// The template of a MenuManager that knows the two dialogs of the older menu stack. No scene carries one.
inline constexpr char dialogManagerPath[] = "UI/MenuManager";
inline constexpr char rankNodePath[] = "UI/RankProcessBarItem";
inline constexpr char adRewardCellPath[] = "UI/AdRewardCell";

void BuildStore(engine::Object& root);
// Fills the store's second tab.
void AddBoxes(engine::Object& tab);
void BuildStoryMap(engine::Object& root);
void BuildStagePopup(engine::Object& root);
void BuildRankPage(engine::Object& root);
void BuildRankNode(engine::Object& root);
void BuildQuestPage(engine::Object& root);

}  // namespace menu
}  // namespace content
