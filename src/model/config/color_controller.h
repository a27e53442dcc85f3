/*
 * Holds fixed colours as compile-time constants, plus one function that draws random pastels.
 * Color::bytes takes channels from 0 to 255, with a fourth number for alpha, while Popup2 gives
 * its channels directly on a scale from 0 to 1. Themes takes its text, wave, marker and
 * empty-symbol colours from here, so an edit to one of those also changes the themes built from
 * it. Several entries share a value but are separate constants, and changing one leaves its twins
 * as they were.
 */
#pragma once

#include "base/color.h"
#include "base/random.h"

namespace lt {

/// The colours that do not depend on the theme.
struct ColorController {
    static constexpr Color THEMEBGCOLORbeige = Color::bytes(250, 231, 194);
    static constexpr Color SmoothRED = Color::bytes(255, 90, 90);
    static constexpr Color SmoothOrange = Color::bytes(255, 128, 0);
    static constexpr Color ShadowCell = Color::bytes(255, 255, 255);

    static constexpr Color Popup1 = Color::bytes(255, 255, 255);
    static constexpr Color Popup2{0.851f, 0.9976535f, 1, 1};
    static constexpr Color Popup3 = Color::bytes(255, 235, 4);
    static constexpr Color Popup4 = Color::bytes(255, 0, 0);

    static constexpr Color AlphaMarkVowels = Color::bytes(255, 0, 0);
    static constexpr Color AlphaMarkLetter = Color::bytes(0, 255, 255);

    static constexpr Color TextDarkColor = Color::bytes(50, 50, 50);
    static constexpr Color TextLightColor = Color::bytes(200, 200, 200);
    // Spells TextLightColor as text: C8 hexadecimal is 200. The string and the Color are
    // independent constants, so a change to one must be repeated in the other, as with
    // TextDarkHexColor, where 32 hexadecimal is 50.
    static constexpr const char* TextLightHexColor = "#C8C8C8";
    static constexpr const char* TextDarkHexColor = "#323232";
    static constexpr Color TextLightColorHalf = Color::bytes(150, 150, 150, 127);
    // An alias, so it follows TextDarkColor; it has to stay below that constant, because a
    // constexpr initializer can only use members already declared.
    static constexpr Color DEFAULTTEXTCOLOR = TextDarkColor;

    static constexpr Color TIMEREnd = Color::bytes(255, 0, 0);
    static constexpr Color TIMERLeft = Color::bytes(255, 0, 0);

    // Alpha 0 makes the cell colour fully transparent, so the black in the other channels does not
    // show.
    static constexpr Color CELLClear = Color::bytes(0, 0, 0, 0);
    static constexpr Color CELLPath = Color::bytes(255, 244, 155);
    static constexpr Color CELLBlock = Color::bytes(0, 0, 0, 0);
    static constexpr Color CELLTarget = Color::bytes(241, 156, 187);
    static constexpr Color CELLInsert = Color::bytes(255, 255, 255);
    static constexpr const char* WORDLISTInsertLetter = "#af0000";
    static constexpr Color WORDLISTMark = Color::bytes(9, 140, 0);
    static constexpr Color WORDLISTColumnClear = Color::bytes(0, 0, 0, 0);
    // Alpha 58 of 255 is about 23 percent, which lets what lies beneath the grey show through.
    static constexpr Color WORDLISTColumnalternation = Color::bytes(169, 169, 169, 58);

    static constexpr Color WORDMARKERWhite = Color::bytes(255, 255, 255);
    static constexpr Color WORDMARKERRed = Color::bytes(255, 0, 0);
    static constexpr Color TEXTCELLInsertedLight = Color::bytes(200, 200, 200);
    static constexpr Color TEXTCELLInsertedDark = Color::bytes(200, 200, 200);

    static constexpr Color ADDWORDDenied = Color::bytes(230, 230, 230);
    static constexpr Color ADDWORDAccess = Color::bytes(255, 255, 255);
    static constexpr Color SlotFullClassic = Color::bytes(194, 255, 204);
    static constexpr Color SlotEmpty = Color::bytes(255, 255, 255);
    static constexpr Color SlotFullExt = Color::bytes(213, 253, 253);
    // plainTheme picks between this and TILEDWaveDark by the background's luminance; while both
    // hold the same value, that choice makes no visible difference.
    static constexpr Color TILEDWaveLight = Color::bytes(255, 255, 193);
    static constexpr Color TILEDWaveDark = Color::bytes(255, 255, 193);

    static constexpr Color CabinetDelete = Color::bytes(154, 154, 154);
    static constexpr Color CabinetNormal = Color::bytes(255, 255, 255);
    static constexpr Color PlayerInGame = Color::bytes(255, 255, 255);
    static constexpr Color PlayerEndGame = Color::bytes(154, 154, 154);
    static constexpr Color PlayerOutGame = Color::bytes(154, 154, 154, 100);

    static constexpr Color LightYellow = Color::bytes(255, 244, 128);
    static constexpr Color LightGray = Color::bytes(154, 154, 154);
    static constexpr Color LightGrayAlpha = Color::bytes(154, 154, 154, 100);
    static constexpr Color VeryLightGray = Color::bytes(200, 200, 200);
    static constexpr Color ExtraLightGray = Color::bytes(230, 230, 230);
    static constexpr Color SmoothGreen = Color::bytes(170, 255, 119);
    static constexpr Color SmoothMagenta = Color::bytes(241, 156, 187);
    static constexpr Color SmoothYellow = Color::bytes(255, 244, 155);
    static constexpr Color LightCyan = Color::bytes(115, 251, 234);
    static constexpr Color LightMagenta = Color::bytes(247, 166, 255);
    static constexpr Color LightTransparent = Color::bytes(255, 255, 255, 128);

    /// A new pastel at every call.
    static Color RandomSmoothColor() { return Color::fromHsv({randomFloat(0, 1), 0.35f, 1}); }
};

} // namespace lt
