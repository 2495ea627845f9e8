#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/providers/PurchaseProvider.h"

// Starts purchases. Their results go to the start-up component, which grants the gems.
class GameIAP final : public Singleton<GameIAP> {
public:
    std::string Source;  // of the latest purchase

    void Purchase(const engine::Product& product, const std::string& source);
};
