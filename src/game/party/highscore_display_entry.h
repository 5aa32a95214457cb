#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/services/user_info.h"

namespace tarnwick {

class Text;

/// One row of a list of best times. With a button and a box collider on its object, a press shows its users' options.
class HighscoreDisplayEntry : public Component {
public:
    using Users = std::optional<std::vector<UserInfo>>;

    Ref<Text> rankText;
    Ref<GameObject> nameBox;
    Ref<Text> timeText;
    Template ugcNameTagPrefab;

    /// "01:23.46", or dashes for exactly 0.
    static std::string GetTimeString(float time);

    /// Rank 0 and an empty time are left out.
    void Initialize(int rank, const std::string& time, Color textColor, Users rowUsers, bool inComputer);
    void InsertTextInNameBox(const std::string& str, Color textColor);
    void OnClick();

private:
    void LateUpdate() override;
    void AddNameTags(Color textColor);
    void RefreshClickArea();

    Users users;
    bool shownInComputer = false;
    bool hasUsersFromPlatform = false;
    int refreshColliderSizeIn = 0;  // frames
};

}  // namespace tarnwick
