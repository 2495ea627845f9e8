#pragma once

#include <vector>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

// The main menu's view of the rank track: the stretch from the player's rank to the next.
class ButtonRankProcessUI final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> goNodes;  // the first child of each mark is its tick
    engine::Ref<engine::Object> goNodeLast;
    engine::Ref<engine::Image> imageProcessbar;
    engine::Ref<engine::Image> imageProcessBarBG;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textRank;
    engine::Ref<engine::Text> textName;

    static int GetIndexRank();
    void Refresh();
    // Shows the track's last stretch, complete.
    void SetMaxScore();

private:
    void OnEnable() override;

    // Finds the two ranks that a score lies between.
    void FindStretch(int score);
    void ShowStretch(int score);

    int indexNodeStart = -1;
    int indexNodeEnd = -1;
};
