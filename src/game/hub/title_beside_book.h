#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Camera;
class InventoryBook;

/// The menu's title, on its camera: while the book lies open beside it, the title moves into the room that the book
/// leaves, shrunk to fit, so that the book covers none of it; it comes back when the book closes or turns to its
/// screen, which covers the middle anyway.
class TitleBesideBook : public Component {
public:
    Ref<InventoryBook> book;
    /// The camera that draws the book, and the one that carries the title.
    Ref<Camera> bookCamera, titleCamera;
    /// The title's width at its full size, in units.
    float width = 16;
    float moveTime = 0.25f;  // real seconds

private:
    void Start() override;
    void LateUpdate() override;
    /// How far across the screen the book reaches, from 0 at the left edge to 1 at the right.
    float BookReach() const;

    Vec3 home;
    float share = 0;  // from 0 at home to 1 beside the book
};

}  // namespace tarnwick
