/*
 * Ties the layer to the engine's loop: Startup has Lobby::PrepareScene called for built scenes,
 * and in each frame the host is polled before the client and flushed before it as well.
 */
#include "engine/net/network.h"

#include "engine/net/lobby.h"
#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "engine/scene/scenes.h"

namespace tarnwick {
namespace {

std::unique_ptr<Object> subscriber;

}  // namespace

void Network::Startup() {
    subscriber = std::make_unique<Object>();
    Scenes::sceneBuilt.Connect(*subscriber, Lobby::PrepareScene);
}

void Network::BeginFrame() {
    NetClient::HandleQueued();
    NetHost::Poll();
    NetClient::Poll();
}

void Network::EndFrame() {
    NetHost::Flush();
    NetClient::Flush();
}

void Network::Shutdown() {
    NetClient::Stop();
    subscriber = nullptr;
}

}  // namespace tarnwick
