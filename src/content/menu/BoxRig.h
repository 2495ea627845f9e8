#pragma once

#include <span>
#include <string>

#include "content/kit/Kit.h"
#include "core/BaseItem.h"

namespace engine {
class ClipPlayer;
}

// The store's boxes as pictures made of parts. `art` names a box's sprites: "hero" or "equipment".
namespace content::menu {

// A hero or a piece of equipment that a box can hold, in a frame.
engine::Object& AddPrizeFrame(engine::Object& parent, const kit::Place& place, const BaseItem& prize);

// A closed box on its pedestal, 480x440 at size 1.
void AddBoxOnPedestal(engine::Object& parent, engine::Vec2 position, float size, const std::string& art);

// The opening, which covers its parent while the clip "quay" plays and is gone with "idle". The prizes that fly out
// are only for show.
engine::ClipPlayer& AddBoxOpening(engine::Object& parent, const std::string& art, kit::Tone tone,
                                  std::span<const BaseItem> prizes);

}  // namespace content::menu
