#include "engine/ui/label_size_group.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace tarnwick {

std::vector<LabelSizeGroup::Fitted> LabelSizeGroup::Measure() const {
    std::vector<Fitted> now;
    for (const Ref<Text>& label : labels) {
        if (label) now.push_back({label->text, label->Area().Size()});
    }
    return now;
}

void LabelSizeGroup::Fit() {
    fitted = Measure();
    shared = fontSize;
    // Each is measured alone at the largest size first, so that a size shared before does not hold a label down.
    for (const Ref<Text>& label : labels) {
        if (!label) continue;
        label->bestFit = true;
        label->fontSize = fontSize;
        shared = std::min(shared, label->DrawnFontSize());
    }
    for (const Ref<Text>& label : labels) {
        if (label) label->fontSize = shared;
    }
}

void LabelSizeGroup::LateUpdate() {
    if (Measure() != fitted) Fit();
}

}  // namespace tarnwick
