/*
 * Keeps chosen log lines and turns them into labels over the picture. A log tap hands matching
 * lines to WriteOnline, which may run on another thread, so the mutex guards the line list.
 * DrawDebug picks the window of lines in view and passes them to DrawDebugText, which works down
 * the rows and fills the labels that Draw paints. The labels have no lock and last until the next
 * Update clears them.
 */
#include "game/debug/on_screen_log.h"

#include "engine/core/collections.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/text/utf8.h"

namespace tarnwick {

void OnScreenLog::OnEnable() {
    tap = std::make_unique<LogTap>([this](Log::Level, std::string_view line) {
        for (const std::string& prefix : onscreenPrefixes) {
            if (line.starts_with(prefix)) WriteOnline(std::string(line));
        }
    });
}

void OnScreenLog::Update() {
    labels.clear();
    if (Input::GetKeyDown(KeyCode::PageUp)) ++distanceFromPresent;
    if (Input::GetKeyDown(KeyCode::PageDown)) distanceFromPresent = std::max(0, distanceFromPresent - 1);
}

void OnScreenLog::WriteOnline(std::string line) {
    const std::lock_guard lock(linesMutex);
    debugStringList.push_back(std::move(line));
}

void OnScreenLog::DrawDebug() {
    // The lock is held for the whole loop, so nothing called from here may log a line with a kept
    // prefix: the tap would lock the same mutex again.
    const std::lock_guard lock(linesMutex);
    if (debugStringList.empty()) return;

    const int newest = Count(debugStringList) - 1;
    const int last = Clamp(newest - distanceFromPresent, 0, newest);
    const int first = std::max(0, last - numberOfTextRows);
    debugTextRow = last - first + 1;
    for (int index = first; index <= last; ++index) DrawDebugText(debugStringList[index]);
}

void OnScreenLog::DrawDebugText(const std::string& text) {
    // With a cutoff of 20, row 1 has opacity 0.95 and row 20 or higher has none.
    const float opacity = Clamp01(static_cast<float>(opacityCutoffHeight - debugTextRow) / opacityCutoffHeight);
    labels.push_back({text, Vec2(0, textheight * (debugTextRow - 1)), colors::kWhite.WithAlpha(opacity)});
    --debugTextRow;
}

void OnScreenLog::Draw(Painter& painter) {
    const float size = static_cast<float>(textheight);
    const auto write = [&](const Label& label, Color color, float outline) {
        Vec2 pen = label.position + Vec2(0, Font::descent * size);
        for (const char32_t character : Utf8::Decode(label.text)) {
            painter.DrawGlyph(character, pen, size, color, outline);
            pen.x += Font::Advance(character) * size;
        }
    };
    for (const Label& label : labels) {
        // The outlined black copy must come first, so that the coloured text lies on top of it.
        write(label, colors::kBlack.WithAlpha(label.color.a), 2);
        write(label, label.color, 0);
    }
}

}  // namespace tarnwick
