#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Event.h"

namespace engine {

struct SignedInUser {
    std::string id;
    std::string userName;
};

// The platform's game services, which know who is playing.
class SignInProvider {
public:
    Event<> onLoginSucceeded;

    virtual ~SignInProvider() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual std::optional<SignedInUser> LocalUser() const = 0;
};

// The one installed with SetSlot<SignInProvider>, or else one at which nobody is ever signed in.
SignInProvider& GetSignInProvider();

}  // namespace engine
