#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Text;

/// A page whose contents are split over two panels. Every jump of a book returns it to the first.
class LevelBGPage : public Component {
public:
    static Ref<LevelBGPage> Instance() { return instance; }
    static inline Ref<LevelBGPage> instance;

    std::vector<Ref<GameObject>> pageFirst;
    std::vector<Ref<GameObject>> pageSecond;
    Ref<GameObject> firstBtn;
    Ref<GameObject> secondBtn;
    Ref<Text> pageNum;

    void OnClickFirst() { ShowPanel(true); }

private:
    void Start() override { instance = this; }

    void ShowPanel(bool first);
};

}  // namespace tarnwick
