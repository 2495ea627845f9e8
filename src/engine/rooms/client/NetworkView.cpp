/*
 * Carries the remote calls and the streamed state of one networked object. Calls leave through
 * Send and come in through Deliver, which tries the receivers in the order they were registered.
 * State leaves through WriteStream as one section per observed component and is handed out by
 * position in ReadStream, so sender and copies must observe the same components in the same order.
 */
#include "engine/rooms/client/NetworkView.h"

#include <fmt/format.h>

#include "engine/rooms/client/NetworkObjects.h"
#include "engine/rooms/client/RoomClient.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Object.h"

namespace engine {
namespace {

// Kept among the resources under the path of each networked template.
struct NetworkedMark {};

}  // namespace

void AddNetworkedTemplate(Resources& resources, const std::string& path, Template build) {
    resources.AddTemplate(path, [build = std::move(build)](Object& root) {
        build(root);
        // After build, so that a view the template adds itself is found and kept.
        root.GetOrAdd<NetworkView>();
    });
    resources.Add<NetworkedMark>(path, [] { return std::make_shared<NetworkedMark>(); });
}

bool IsNetworkedTemplate(Resources& resources, const std::string& path) {
    return resources.Load<NetworkedMark>(path) != nullptr;
}

NetworkView* NetworkView::Find(ViewId id) { return GetRoomClient().FindView(id); }

void NetworkView::Send(std::string name, CallTarget target, NetValues arguments) {
    if (!room) return;
    if (target == CallTarget::OthersBuffered && !isMine) {
        // The server would disconnect us for it.
        return LogWarning(fmt::format("[Rooms] Only the controller of view {} may buffer {}", id, name));
    }
    room->Send(wire::Call{id, target, std::move(name), std::move(arguments)});
}

void NetworkView::Deliver(const std::string& name, const NetValues& arguments, PlayerId from, bool isFromController) {
    sender = from;
    // By index, and through a copy: a receiver may add others.
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        if (receivers[i].name != name || (receivers[i].from == CallFrom::Controller && !isFromController)) continue;
        // False means that the arguments do not fit or the target is gone, and the search goes on
        // to the next receiver.
        if (const auto deliver = receivers[i].deliver; deliver(arguments)) return;
    }
    LogWarning(
        fmt::format("[Rooms] View {} does not take the call {:?} with those arguments from player {}", id, name, from));
}

std::vector<NetValues> NetworkView::WriteStream() {
    std::vector<NetValues> sections;
    if (!isMine || !object.IsActiveInHierarchy()) return sections;
    // A component that is gone still takes an empty section, so those after it keep their index.
    // If only the second of three has values, two sections go out: an empty one and its own.
    for (const auto& [component, source] : observed)
        sections.push_back(component ? source->WriteStream() : NetValues());
    while (!sections.empty() && sections.back().empty()) sections.pop_back();
    return sections;
}

void NetworkView::ReadStream(const std::vector<NetValues>& sections, const StreamInfo& info) {
    // A former controller's last packets can arrive after the news of its leaving.
    if (isMine || info.sender != controller || info.sentAt < lastStreamTime) return;
    // Fewer sections than components is normal, since empty ones at the end are cut; more cannot
    // be matched.
    if (sections.size() > observed.size() || !object.IsActiveInHierarchy()) return;
    lastStreamTime = info.sentAt;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (observed[i].first && !sections[i].empty()) observed[i].second->ReadStream(sections[i], info);
    }
}

NetworkView& NetworkBehaviour::View() const {
    if (!view) view = object.Require<NetworkView>();
    return *view;
}

}  // namespace engine
