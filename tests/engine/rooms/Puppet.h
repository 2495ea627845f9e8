/*
 * Gives the room tests an object whose network traffic can be read back from plain public fields.
 * Register adds its template, OnCreate signs up the calls it accepts, and afterwards incoming
 * calls, stream packets and creation data each end up in their own record, in the order of
 * arrival.
 */
#pragma once

#include <fmt/format.h>

#include "engine/rooms/client/NetworkView.h"
#include "engine/runtime/Object.h"

enum class Mood { Calm, Angry };

// A networked object that streams its position and writes down whatever reaches it.
class Puppet final : public engine::NetworkBehaviour, public engine::IObserved, public engine::IInstantiated {
public:
    static constexpr const char* path = "Puppet";

    engine::NetValues data;
    std::vector<std::string> calls;
    std::vector<engine::StreamInfo> packets;

    static void Register(engine::Resources& resources) {
        engine::AddNetworkedTemplate(resources, path, [](engine::Object& root) { root.Add<Puppet>(); });
    }

private:
    void OnCreate() override {
        View().Receive("Say", this, engine::Overload<int>(&Puppet::Say));
        // Both handlers share one name, and the arguments of a call decide which of them runs.
        View().Receive("Say", this, engine::Overload<int, const std::string&>(&Puppet::Say));
        // Calls to "Feel" are taken only from the view's controller.
        View().Receive("Feel", this, &Puppet::Feel, engine::CallFrom::Controller);
    }

    void OnInstantiated(const engine::NetValues& given) override { data = given; }

    engine::NetValues WriteStream() override {
        // The types and their order must match what ReadStream unpacks.
        return engine::Pack(transform.Position(), transform.EulerAngles().y, false);
    }

    void ReadStream(const engine::NetValues& values, const engine::StreamInfo& info) override {
        const auto movement = engine::Unpack<engine::Vec3, float, bool>(values);
        // A packet of another form is neither applied nor recorded, so packets counts only the
        // readable ones. The angle and the bool are checked for type but not used.
        if (!movement) return;
        transform.SetPosition(std::get<engine::Vec3>(*movement));
        packets.push_back(info);
    }

    void Say(int number) { calls.push_back(fmt::format("{} from {}", number, View().Sender())); }
    void Say(int number, const std::string& text) { calls.push_back(fmt::format("{} {}", number, text)); }
    void Feel(Mood mood) { calls.push_back(engine::EnumName(mood)); }
};
