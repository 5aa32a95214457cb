#pragma once

namespace tarnwick {

/// Registers the templates that game/cursors/cursor_templates.h names.
void RegisterCursors();

}  // namespace tarnwick
