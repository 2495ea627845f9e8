/*
 * Gives each tracked thing its own lifeline, with an id from the current App or 0 when there is
 * none.
 */
#include "engine/runtime/Ref.h"

#include <stdexcept>

#include "engine/runtime/App.h"

namespace engine {

Tracked::Tracked() : lifeline(std::make_shared<Lifeline>()) {
    if (App* app = App::TryCurrent()) lifeline->id = app->NextId();
}

void ThrowNullRef() { throw std::logic_error("a reference was used that is empty or whose target is destroyed"); }

}  // namespace engine
