/*
 * Puts the network controller and the texture transfer controller together on one new node under
 * the services.
 */
#include "screens/online/online_screens.h"

#include "engine/scene/node.h"
#include "online/client/net_controller.h"
#include "online/transport/net_controller_transfer_texture.h"

namespace lt {

void onlineClient(Node& services) {
    Node& online = services.addChild("online");
    online.add<NetController>();
    online.add<NetControllerTransferTexture>();
}

} // namespace lt
