#include "engine/render/skyline.h"

namespace tarnwick {

// Rows of pictures, each as high as the first picture that opened it, held a level's screen with all its pieces in
// twice the height, as they left the room beside and under smaller pictures empty.
std::optional<Int2> Skyline::Reserve(Int2 size) {
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    std::optional<Int2> best;
    for (auto first = spans.begin(); first != spans.end() && first->x + size.x <= whole.x; ++first) {
        int top = 0;
        for (auto span = first; span != spans.end() && span->x < first->x + size.x; ++span) {
            top = std::max(top, span->top);
        }
        if (top + size.y <= whole.y && (!best || top < best->y)) best = Int2(first->x, top);
    }
    if (!best) return std::nullopt;

    // The spans that the picture covers give way to one along its bottom edge.
    const int left = best->x;
    const int right = left + size.x;
    std::vector<Span> raised;
    raised.reserve(spans.size() + 2);
    for (const Span& span : spans) {
        const int end = span.x + span.width;
        if (end <= left || span.x >= right) {
            raised.push_back(span);
            continue;
        }
        if (span.x < left) raised.push_back({.x = span.x, .top = span.top, .width = left - span.x});
        if (span.x <= left) raised.push_back({.x = left, .top = best->y + size.y, .width = size.x});
        if (end > right) raised.push_back({.x = right, .top = span.top, .width = end - right});
    }
    spans.clear();
    for (const Span& span : raised) {
        if (!spans.empty() && spans.back().top == span.top) {
            spans.back().width += span.width;
        } else {
            spans.push_back(span);
        }
    }
    return best;
}

}  // namespace tarnwick
