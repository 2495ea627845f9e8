#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/rooms/client/NetPacking.h"
#include "engine/rooms/wire/RoomTypes.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Resources.h"

namespace engine {

class NetworkObjects;

// Registers a template that may be instantiated through a room; no other can be. Its root gets a NetworkView if the
// template gives it none.
void AddNetworkedTemplate(Resources& resources, const std::string& path, Template build);
bool IsNetworkedTemplate(Resources& resources, const std::string& path);

// A component that is told, on every client and the creator's too, that its networked object has been made and
// activated.
class IInstantiated {
public:
    virtual ~IInstantiated() = default;
    virtual void OnInstantiated(const NetValues& data) = 0;
};

struct StreamInfo {
    PlayerId sender = noPlayer;
    double sentAt = 0;  // seconds on the server's clock; never less than that of the packet before
};

// A component whose state is streamed from the controller of its networked object to the copies, while the object is
// active. The view observes every such component beside it. Packets can be lost.
class IObserved {
public:
    virtual ~IObserved() = default;
    // An empty list is not delivered.
    virtual NetValues WriteStream() = 0;
    // The values come from another player: take them with Unpack.
    virtual void ReadStream(const NetValues& values, const StreamInfo& info) = 0;
};

// Whose remote calls a receiver takes.
enum class CallFrom { Anyone, Controller };

// Picks one of several member functions of one name: Overload<int, const Bytes&>(&UnitNetwork::SpawnAttackObject).
template <class... Parameters>
inline constexpr auto Overload = []<class T>(void (T::*method)(Parameters...)) { return method; };

// Makes its object the same thing on every client of a room, and carries its remote calls:
//     view.Receive("RPCHeal", this, &UnitNetwork::RPCHeal, CallFrom::Controller);    // in OnCreate
//     view.Call("RPCHeal", CallTarget::OthersBuffered, hp, maxHp);
// The id is set before any hook of the object runs. A view made outside a room has id 0 and is mine; one whose room
// has been left stays as it was. Neither sends anything.
class NetworkView final : public Component {
public:
    // Null if this client knows no such object.
    static NetworkView* Find(ViewId id);

    ViewId ViewID() const { return id; }
    // noPlayer for an object of the room.
    PlayerId Creator() const { return CreatorOf(id); }
    // Its creator; for the room's objects and those that a leaver left behind, whoever is master.
    PlayerId Controller() const { return controller; }
    // Whether this client is the controller.
    bool IsMine() const { return isMine; }

    // Reliable and in order. Arguments are packed as by Pack.
    template <class... Arguments>
    void Call(std::string name, CallTarget target, const Arguments&... arguments) {
        Send(std::move(name), target, Pack(arguments...));
    }
    // The same with the arguments packed already.
    void Send(std::string name, CallTarget target, NetValues arguments);

    // Has calls of that name go to the member function, if their arguments are of exactly its parameter types (see
    // Unpack). A name can have several receivers: the first that fits gets the call, also on an inactive object. A call
    // that none takes is dropped with a warning.
    template <class Target, class Base, class... Parameters>
    void Receive(std::string name, Target* target, void (Base::*method)(Parameters...),
                 CallFrom from = CallFrom::Anyone) {
        auto deliver = [target = Ref<Target>(target), method](const NetValues& values) {
            auto arguments = Unpack<std::decay_t<Parameters>...>(values);
            if (!arguments || !target) return false;
            std::apply([&](auto&... each) { (target.Get()->*method)(std::move(each)...); }, *arguments);
            return true;
        };
        receivers.push_back({std::move(name), from, std::move(deliver)});
    }

    // Inside a receiver: who sent the call, by the server's word.
    PlayerId Sender() const { return sender; }

private:
    friend class NetworkObjects;

    struct Receiver {
        std::string name;
        CallFrom from;
        std::function<bool(const NetValues&)> deliver;  // false if the arguments do not fit
    };

    void Deliver(const std::string& name, const NetValues& arguments, PlayerId from, bool isFromController);
    std::vector<NetValues> WriteStream();
    void ReadStream(const std::vector<NetValues>& sections, const StreamInfo& info);

    NetworkObjects* room = nullptr;  // null outside a room
    ViewId id = 0;
    PlayerId controller = noPlayer;
    bool isMine = true;
    PlayerId sender = noPlayer;
    double lastStreamTime = 0;
    std::vector<Receiver> receivers;
    std::vector<std::pair<Ref<Component>, IObserved*>> observed;
};

// Base of a component that sits beside a NetworkView.
class NetworkBehaviour : public Component {
public:
    // Throws if the object has none.
    NetworkView& View() const;

private:
    mutable Ref<NetworkView> view;
};

}  // namespace engine
