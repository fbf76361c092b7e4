#pragma once
// The fonts of the app's scripts by font id (the `languageFont` of the content records); the bold
// and regular names are font resource names.

#include <string>

#include "engine/json/OrderedMap.h"

struct FontDataModel {
    FontDataModel(std::string fontName, std::string boldFont, std::string regularFont)
        : fontName(std::move(fontName)), boldFont(std::move(boldFont)), regularFont(std::move(regularFont)) {}

    std::string fontName;
    std::string boldFont;
    std::string regularFont;
};

class FontDataDefs {
public:
    FontDataDefs();

    std::string defaultFontID = "FONT_0";
    std::string defaultBoldFontName = "ProximaNova-Bold";
    std::string defaultRegularFontName = "ProximaNova-Semibold";
    engine::json::OrderedMap<FontDataModel> fonts;

    // Only the Arabic font's id is right-to-left.
    bool isRTL(const std::string& fontID) const;
    // Every bold name holds the default bold name; no regular name does.
    bool fontIsBold(const std::string& fontName) const;
    // The entry's font, or the default for an empty or unknown id.
    std::string getBoldFont(const std::string& fontID) const;
    std::string getRegularFont(const std::string& fontID) const;
};
