#pragma once

#include <string>

#include "engine/runtime/Component.h"

namespace engine {

// Keeps the Text on its object at a term's translation: label.object.Add<LocalizedText>("ui/start_battle").
class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string term) : term(std::move(term)) {}

    const std::string& Term() const { return term; }
    void SetTerm(std::string value);

private:
    void OnCreate() override;
    void Refresh();

    std::string term;
};

}  // namespace engine
