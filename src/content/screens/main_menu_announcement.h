#pragma once

namespace tarnwick {

class GameObject;

/// The news card that slides in beside the main menu's book.
GameObject& AddMainMenuAnnouncement();

}  // namespace tarnwick
