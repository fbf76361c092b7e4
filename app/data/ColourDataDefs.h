/*
 * Packs colours into four bytes and holds the app's palette as named fields filled from 0xRRGGBBAA
 * literals. A literal passes through `Colour32::fromHex` into bytes, and `toColor` turns those
 * bytes into the engine's floats from 0 to 1. The palette fields are ordinary members, so each
 * `ColourDataDefs` object carries its own changeable copy, and assigning a new object brings the
 * literals back.
 */
#pragma once
// The app's named colours, each its own field even where two names share a value.

#include <cstdint>

#include "engine/core/Math.h"

// A colour of four bytes: red, green, blue, alpha.
struct Colour32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    // Reads red from the highest byte down to alpha in the lowest, so the alpha digits can't be
    // left out. For example 0x10A0F3FF gives r 0x10, g 0xA0, b 0xF3 and a 0xFF, while 0x10A0F3
    // would give r 0, g 0x10, b 0xA0 and a 0xF3.
    static constexpr Colour32 fromHex(uint32_t rrggbbaa) {
        // Each cast keeps the lowest eight bits and so drops the channels above: 0x10A0F3FF >> 16
        // is 0x10A0, stored as 0xA0. The braces would reject the narrowing without the casts.
        return {static_cast<uint8_t>(rrggbbaa >> 24), static_cast<uint8_t>(rrggbbaa >> 16),
                static_cast<uint8_t>(rrggbbaa >> 8), static_cast<uint8_t>(rrggbbaa)};
    }
    // Dividing by a float keeps the fraction; whole-number division would turn each byte below 255
    // into 0. A byte of 100 becomes about 0.392, and 255 becomes exactly 1.
    constexpr engine::Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // Compares alpha too, so `appGrey` and `appOpaqueGrey` are unequal although their red, green
    // and blue match.
    constexpr bool operator==(const Colour32&) const = default;
};

struct ColourDataDefs {
    Colour32 fullWhite = Colour32::fromHex(0xFFFFFFFF);
    Colour32 fullBlack = Colour32::fromHex(0x000000FF);
    Colour32 invisible = Colour32::fromHex(0x00000000);
    Colour32 loginBlue = Colour32::fromHex(0x00AAD8FF);
    Colour32 appBGWhite = Colour32::fromHex(0xF3F5F4FF);
    Colour32 loginLightBlue = Colour32::fromHex(0x90D2FCFF);
    Colour32 loginErrorRed = Colour32::fromHex(0xD42323FF);
    Colour32 appBtnStrokeBlue = Colour32::fromHex(0x00ACF6FF);
    Colour32 appBlue = Colour32::fromHex(0x10A0F3FF);
    Colour32 appAdultBlue = Colour32::fromHex(0x36307BFF);
    Colour32 appAdultLight = Colour32::fromHex(0x7676C1FF);
    Colour32 appAdultLighter = Colour32::fromHex(0xD3D3EFFF);
    Colour32 appOrange = Colour32::fromHex(0xF9BA00FF);
    Colour32 appAccentOrange = Colour32::fromHex(0xF1C328FF);
    Colour32 appPremiumOrange = Colour32::fromHex(0xF7941DFF);
    Colour32 appHeaderGrey = Colour32::fromHex(0x46545AFF);
    Colour32 appGrey = Colour32::fromHex(0x747474FF);
    // Shares red, green and blue with `appGrey`; alpha 0x64 is 100 of 255, about 39 percent.
    Colour32 appOpaqueGrey = Colour32::fromHex(0x74747464);
    Colour32 appRed = Colour32::fromHex(0xE85858FF);
    Colour32 appGreen = Colour32::fromHex(0x76C513FF);
    Colour32 appPink = Colour32::fromHex(0xE85887FF);
    Colour32 appBrown = Colour32::fromHex(0xBC7402FF);
    Colour32 appDarkGrey = Colour32::fromHex(0x30505EFF);
    Colour32 grammarLessonPurple = Colour32::fromHex(0x9744E0FF);
    Colour32 tipRed = Colour32::fromHex(0xF5615AFF);
    Colour32 grammarOrange = Colour32::fromHex(0xF97E3AFF);
    Colour32 appRedV2 = Colour32::fromHex(0xE42100FF);
    Colour32 appGreenV2 = Colour32::fromHex(0x31C500FF);
    Colour32 spellingGreen = Colour32::fromHex(0x7CBB02FF);
    Colour32 altLessonSelector = Colour32::fromHex(0xF5FBFFFF);
    Colour32 wowBlue = Colour32::fromHex(0x10A0F3FF);
    Colour32 fluencyBlue = Colour32::fromHex(0x36307BFF);
    Colour32 phonicsGreen = Colour32::fromHex(0x7CBB02FF);
    Colour32 vocabPurple = Colour32::fromHex(0xD14CEFFF);
    Colour32 idiomYellow = Colour32::fromHex(0xF9BA00FF);
    Colour32 gameBaseGreen = Colour32::fromHex(0xA9D521FF);
    Colour32 gameFlashingGreen = Colour32::fromHex(0xC4E65DFF);
    Colour32 gameBaseRed = Colour32::fromHex(0xE85858FF);
    Colour32 gameFlashingRed = Colour32::fromHex(0xEA6969FF);
    Colour32 answerTileGrey = Colour32::fromHex(0xF7F7F7FF);
    Colour32 footerBarLightBlue = Colour32::fromHex(0xC1E5FCFF);
    Colour32 footerBarLightGrey = Colour32::fromHex(0xD1D1D1FF);
    Colour32 footerBarLightingBlue = Colour32::fromHex(0x77D2F9FF);
    Colour32 footerBarLightingGrey = Colour32::fromHex(0x8B8E8F64);
    Colour32 gameBalloonOrange = Colour32::fromHex(0xF7A001FF);
    Colour32 gameBalloonOrangeBorder = Colour32::fromHex(0xFFB94BFF);
    Colour32 gameTileText = Colour32::fromHex(0x506172FF);
    Colour32 gameTileWhiteText = Colour32::fromHex(0xFFFFFFFF);
    Colour32 gameTileGrey = Colour32::fromHex(0xF0F4F5FF);
    Colour32 gameTileSnowBlue = Colour32::fromHex(0x7CCEE0FF);
    Colour32 gameTileBlue = Colour32::fromHex(0x31A4F1FF);
    Colour32 gameTileRed = Colour32::fromHex(0xE85858FF);
    Colour32 gameTileGreen = Colour32::fromHex(0xA9D521FF);
    Colour32 gameTileGreyBorder = Colour32::fromHex(0xE8EEEEFF);
    Colour32 gameTileBlueBorder = Colour32::fromHex(0xE1EEFBFF);
    Colour32 gameTileRedBorder = Colour32::fromHex(0xFEE0E0FF);
    Colour32 gameTileGreenBorder = Colour32::fromHex(0xE8F2D9FF);
    Colour32 LJLearnWordsTestSpeechRed = Colour32::fromHex(0xE85858FF);
    // Alpha 0x32 is 50 of 255, about 20 percent.
    Colour32 disabledButtonColour = Colour32::fromHex(0x8C8C8C32);
    Colour32 speakingChallengeCorrect = Colour32::fromHex(0x93E22FFF);
    Colour32 anotherBloodyGrey = Colour32::fromHex(0xD2DBDDFF);
    Colour32 optionInactive = Colour32::fromHex(0xF1F1F866);
    Colour32 newAppOrange = Colour32::fromHex(0xFEB904FF);
    Colour32 newAppRed = Colour32::fromHex(0xF5615AFF);
    Colour32 newAppGrey = Colour32::fromHex(0x9A9CA7FF);
};
