/*
 * Fills the table of script fonts at construction and answers lookups by font id. The bold and
 * regular lookups fall back to the default names, so an id missing from the table still yields a
 * font name.
 */
#include "app/data/FontDataDefs.h"

// The default names and the map are set up by their member initialisers before this body runs.
// Each entry lists display name, bold font and regular font in that order; all three are strings,
// so a swap would compile unnoticed.
FontDataDefs::FontDataDefs() {
    fonts.insertOrAssign("FONT_0", {"Proxima Default", "ProximaNova-Bold", "ProximaNova-Semibold"});
    fonts.insertOrAssign("FONT_1", {"Proxima Arabic", "ProximaNova-Bold-Arabic", "ProximaNova-Semibold-Arabic"});
    fonts.insertOrAssign("FONT_2",
                         {"Proxima ChineseKoreanJapenese", "ProximaNova-Bold-CJK", "ProximaNova-Semibold-CJK"});
    fonts.insertOrAssign("FONT_3", {"Proxima Ethiopic", "ProximaNova-Bold-Ethiopic", "ProximaNova-Semibold-Ethiopic"});
    fonts.insertOrAssign("FONT_4", {"Proxima Gujurati", "ProximaNova-Bold-Gujarati", "ProximaNova-Semibold-Gujarati"});
    fonts.insertOrAssign("FONT_5", {"Proxima Hindi", "ProximaNova-Bold-Hindi", "ProximaNova-Semibold-Hindi"});
    fonts.insertOrAssign("FONT_6", {"Proxima Khmer", "ProximaNova-Bold-Khmer", "ProximaNova-Semibold-Khmer"});
    fonts.insertOrAssign("FONT_7", {"Proxima Punjabi", "ProximaNova-Bold-Punjabi", "ProximaNova-Semibold-Punjabi"});
    fonts.insertOrAssign("FONT_8", {"Proxima Bengali", "ProximaNova-Bold-Bengali", "ProximaNova-Semibold-Bengali"});
    fonts.insertOrAssign("FONT_9", {"Proxima Tamil", "ProximaNova-Bold-Tamil", "ProximaNova-Semibold-Tamil"});
    fonts.insertOrAssign("FONT_10", {"Proxima Russian", "ProximaNova-Bold-Russian", "ProximaNova-Semibold-Russian"});
    fonts.insertOrAssign("FONT_11", {"Proxima Armenian", "ProximaNova-Bold-Armenian", "ProximaNova-Semibold-Armenian"});
    fonts.insertOrAssign("FONT_12", {"Proxima Georgian", "ProximaNova-Bold-Georgian", "ProximaNova-Semibold-Georgian"});
}

// An exact comparison, so an empty or unknown id counts as left-to-right.
bool FontDataDefs::isRTL(const std::string& fontID) const { return fontID == "FONT_1"; }

bool FontDataDefs::fontIsBold(const std::string& fontName) const {
    // Finds the default bold name anywhere in the text: "ProximaNova-Bold-Arabic" contains
    // "ProximaNova-Bold", but "ProximaNova-Semibold-Arabic" doesn't. A new bold font has to keep
    // that part in its name to be recognised.
    return !fontName.empty() && fontName.find(defaultBoldFontName) != std::string::npos;
}

std::string FontDataDefs::getBoldFont(const std::string& fontID) const {
    auto found = fonts.find(fontID);
    return found == fonts.end() ? defaultBoldFontName : found->second.boldFont;
}

std::string FontDataDefs::getRegularFont(const std::string& fontID) const {
    auto found = fonts.find(fontID);
    return found == fonts.end() ? defaultRegularFontName : found->second.regularFont;
}
