#pragma once
// Small text functions shared by the screens. Lengths count UTF-16 units, as the screens' limits do.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class StringUtil {
public:
    // Digits grouped by three with ","; "0" for zero.
    static std::string toComma(int64_t value);
    // The first finalSize - 3 characters and "..." when the text is longer than finalSize.
    static std::string truncateString(const std::string& fullString, int32_t finalSize);
    static std::string toUpperFirst(const std::string& value);
    // Trimmed, then reversed; a surrogate pair stays one character.
    static std::string reverse(const std::string& value);
    // Removes one space at the start and one at the end, when there.
    static std::string stripStartAndEndSpace(const std::string& str);
    // White space removed at both ends.
    static std::string trim(const std::string& value);
};

class TextWrap {
public:
    // Every output line starts with a space, and the result ends with "\n".
    static std::string setText(const std::string& input, int32_t lineLength);
};

class GujaratiCorrector {
public:
    struct GSUB {
        std::string source;
        std::string dest;
    };
    static std::vector<GSUB> gsub;

    // Puts the vowel sign I before a preceding RA, in display order.
    static std::string Correct(const std::string& text);
};

// A scene component with no behaviour of its own.
class BrowserInteractions : public engine::Component {};

// Splits at every occurrence of `separator`, keeping empty parts.
std::vector<std::string> splitKeepingEmpty(const std::string& text, char separator);
