#pragma once

namespace tarnwick {

/// The backdrops that the blank level can take.
enum class BackgroundType {
    None,
    BlueSky,
    BlueSkyWithClouds,
    Sunset,
    Forest,
    NightSky,
    CityScape,
    Farm,
    Windmill,
    Paper,
    PaperPink,
    PaperOrange,
    PaperGreen,
    PaperBlue,
    BlackWhite,
    MountainCastle,
    FinalExplosion,
};

}  // namespace tarnwick
