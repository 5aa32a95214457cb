#pragma once

#include <typeinfo>

#include "engine/net/synced.h"
#include "engine/net/wire.h"

namespace tarnwick {

/// The copies on which a client call runs.
enum class Receivers {
    All,
    /// All but the one with authority, which has acted already.
    Others,
};

/// The id of a call or list on the wire: a hash of "Class:Kind:name".
std::uint32_t NetMemberId(const std::type_info& declaringClass, std::string_view kind, std::string_view name);

/// For a call whose id on the wire is not the hash of its name.
struct FixedCallId {
    std::uint32_t value = 0;
};

/// What commands and client calls have in common, whatever their arguments.
class NetCall {
public:
    enum class Kind { Command, ClientCall };
    /// Reads the arguments and runs the target on a component.
    using Receiver = void (*)(NetComponent&, NetReader&);

    NetCall(NetComponent& owner, const char* name, Kind kind, Receivers receivers, const Receiver& receiver);
    NetCall(const NetCall&) = delete;
    NetCall& operator=(const NetCall&) = delete;

    std::uint32_t Id() const;

protected:
    enum class Route { Nowhere, Here, Wire };

    /// While it lives, NetComponent::CommandSender names `sender`.
    class SenderScope {
    public:
        explicit SenderScope(ConnectionId sender);
        ~SenderScope();

    private:
        ConnectionId outer;
    };

    /// Logs a call that is made on the wrong side.
    Route ChooseRoute() const;
    void Send(ByteView arguments) const;

    NetComponent& owner;
    /// 0 until it is first needed.
    mutable std::uint32_t id = 0;

private:
    friend class NetComponent;

    void Receive(NetReader& arguments, ConnectionId sender) const;

    const std::type_info& declaringClass;
    const char* name;
    Kind kind;
    Receivers receivers;
    const Receiver& receiver;
};

namespace detail {

template <class T>
using WireType = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

template <class Class, class... Args>
struct CallSignature {};

template <class Class, class Result, class... Params>
CallSignature<Class, WireType<Params>...> SignatureOf(Result (Class::*)(Params...));
template <class Class, class Result, class... Params>
CallSignature<Class, WireType<Params>...> SignatureOf(Result (Class::*)(Params...) const);
template <class Class, class T>
CallSignature<Class, T> SignatureOf(Synced<T> Class::*);
template <class Class, class Relayed>
typename Relayed::template SignatureIn<Class> SignatureOf(Relayed Class::*);

template <auto Target, NetCall::Kind kKind, class Signature = decltype(SignatureOf(Target))>
class BoundCall;

template <auto Target, NetCall::Kind kKind, class Class, class... Args>
class BoundCall<Target, kKind, CallSignature<Class, Args...>> : public NetCall {
public:
    template <class Other>
    using SignatureIn = CallSignature<Other, Args...>;

    BoundCall(NetComponent& owner, const char* name, Receivers receivers = Receivers::All)
        : NetCall(owner, name, kKind, receivers, receiver) {}
    BoundCall(NetComponent& owner, const char* name, FixedCallId fixedId) : BoundCall(owner, name) {
        id = fixedId.value;
    }
    // A member's constructor is compiled in every file that includes its class, its destructor only where the class is
    // made or destroyed. Naming the decoder from here keeps it out of all the others, and lets arguments be incomplete.
    ~BoundCall() { static_cast<void>(receiverIsSet); }

    void operator()(const Args&... args) const {
        const Route route = ChooseRoute();
        if (route == Route::Wire) Send(Encode(args...));
        if (route == Route::Here) {
            const SenderScope scope(kOwnConnection);
            Run(owner, args...);
        }
    }

private:
    static void Run(NetComponent& component, const Args&... args) {
        auto& self = static_cast<Class&>(component);
        if constexpr (requires { (self.*Target).Get(); }) {
            ((self.*Target = args), ...);
        } else {
            (self.*Target)(args...);
        }
    }
    static void Decode(NetComponent& component, NetReader& reader) {
        const std::tuple<Args...> values{reader.Read<Args>()...};
        reader.ExpectEnd();
        std::apply([&](const Args&... args) { Run(component, args...); }, values);
    }

    static inline Receiver receiver = nullptr;
    static inline const bool receiverIsSet = (receiver = &Decode);
};

}  // namespace detail

/// A call from an object's owner to the host's copy; on the host it runs at once. The target is a method, a ClientCall
/// to pass the arguments on to, or a Synced to store the argument in:
/// `Command<&Marker::score> CmdSetScore{*this, "CmdSetScore"};`
template <auto Target>
using Command = detail::BoundCall<Target, NetCall::Kind::Command>;

/// A call from the host to every client's copy, its own included, where it runs before the next frame's steps:
/// `ClientCall<&Marker::Blink> RpcBlink{*this, "RpcBlink", Receivers::Others};`
template <auto Target>
using ClientCall = detail::BoundCall<Target, NetCall::Kind::ClientCall>;

}  // namespace tarnwick
