#pragma once

namespace lt {

class MenuConfigSystem;
class MenuGameSettings;
class MenuMain;
class MenuMiniConfig;
class MenuScores;
class MenuSlotSave;
class Node;
class PanelEULA_PP;
struct SharedControls;

MenuMain& mainMenuScreen(Node& parent);
MenuSlotSave& slotsScreen(Node& parent);
MenuScores& scoresScreen(Node& parent);
PanelEULA_PP& legalScreen(Node& parent);

// These two add their copies of the settings' controls to `shared`...
MenuMiniConfig& gameMenuScreen(Node& parent, SharedControls& shared);
MenuGameSettings& newGameScreen(Node& parent, SharedControls& shared);
/// ...and the settings take them over.
MenuConfigSystem& settingsScreen(Node& parent, SharedControls shared);

} // namespace lt
