#pragma once

#include <any>

#include "game/core/ui_window_id.h"
#include "game/frame/ui_element_base.h"

namespace tarnwick {

/// A window of UIComponent. It is made from the template "UI/<its id's name>" at its first opening, and then kept.
class UIWindowBase : public UIElementBase {
public:
    virtual UIGroupId GroupId() const = 0;
    virtual UIWindowId WindowId() const = 0;

    /// Once, with the data of the first opening. An override calls this first.
    virtual void OnInit(const std::any& data);
    /// At every opening, also of a window that is open.
    virtual void OnOpen(const std::any& /*data*/) {}
    virtual void OnClose() {}

    void Close();

protected:
    /// Data of another type counts as none, and gives a blank record.
    template <class Record>
    static Record RecordOf(const std::any& data) {
        const auto* record = std::any_cast<Record>(&data);
        return record ? *record : Record{};
    }
};

}  // namespace tarnwick
