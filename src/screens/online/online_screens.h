#pragma once

namespace lt {

class MenuOnline;
class MenuOnlineLogin;
class Node;
class PopupMessageChat;

/// The online client and its image downloads, on an always active node.
void onlineClient(Node& services);
MenuOnline& lobbyScreen(Node& parent);
MenuOnlineLogin& loginScreen(Node& parent);
PopupMessageChat& chatScreen(Node& parent);

} // namespace lt
