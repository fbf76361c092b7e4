/*
 * Splitting, trimming, shortening, wrapping and reordering of UTF-8 text. Wherever a length or a
 * position counts for the reader, the work goes through Utf16; splitting and trimming look for
 * ASCII bytes, which never occur inside a multi-byte UTF-8 character. splitKeepingEmpty is the
 * base of both the line wrapping and the Gujarati reordering.
 */
#include "app/services/StringUtil.h"

#include "engine/text/CaseMapping.h"
#include "engine/text/InvariantFormat.h"
#include "engine/text/Utf16.h"

using engine::text::Utf16;

std::vector<GujaratiCorrector::GSUB> GujaratiCorrector::gsub;

std::vector<std::string> splitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest is added even when empty, so "a," gives "a" and "", and an empty text gives one
    // empty part. Callers can count on at least one part.
    parts.push_back(text.substr(start));
    return parts;
}

std::string StringUtil::toComma(int64_t value) {
    const std::string grouped = engine::text::InvariantFormat::grouped(value);
    return grouped.empty() ? "0" : grouped;
}

std::string StringUtil::truncateString(const std::string& fullString, int32_t finalSize) {
    // Below three characters there is no room for the ellipsis: the text stays whole.
    if (finalSize < 3 || Utf16::length(fullString) <= finalSize) return fullString;
    // The three dots count towards the limit: "Hello world" with finalSize 8 becomes "Hello...".
    return Utf16::substring(fullString, 0, std::max(finalSize - 3, 0)) + "...";
}

std::string StringUtil::toUpperFirst(const std::string& value) {
    if (value.empty()) return value;
    return engine::text::CaseMapping::toUpperInvariant(Utf16::substring(value, 0, 1)) + Utf16::substring(value, 1);
}

std::string StringUtil::trim(const std::string& value) {
    const char* space = " \t\n\r\f\v";
    const size_t first = value.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return value.substr(first, value.find_last_not_of(space) - first + 1);
}

std::string StringUtil::reverse(const std::string& value) { return Utf16::reverse(trim(value)); }

std::string StringUtil::stripStartAndEndSpace(const std::string& str) {
    std::string out = str;
    if (!out.empty() && out.front() == ' ') out.erase(0, 1);
    // Tests again for empty, because a text of one space has already lost it above.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string TextWrap::setText(const std::string& input, int32_t lineLength) {
    std::string out;
    for (const std::string& line : splitKeepingEmpty(input, '\n')) {
        std::string current;
        for (const std::string& word : splitKeepingEmpty(line, ' ')) {
            std::string candidate = current + " " + word;
            // With lineLength 4, "ab cd" first gives " ab"; " ab cd" is 6 long, so " ab" is
            // written out and "cd" starts the next line. That line's leading space goes straight
            // to the output and is not counted in its length.
            if (Utf16::length(candidate) > lineLength) {
                out += current + "\n ";
                candidate = word;
            }
            current = candidate;
        }
        out += current + "\n";
    }
    return out;
}

std::string GujaratiCorrector::Correct(const std::string& text) {
    constexpr char16_t ra = 0x0AB0;
    constexpr char16_t vowelSignI = 0x0ABF;
    std::string out;
    bool first = true;
    for (const std::string& word : splitKeepingEmpty(text, ' ')) {
        std::u16string units = Utf16::fromUtf8(word);
        // Written as i + 1 < size, since size - 1 would wrap round for the empty words that double
        // spaces produce.
        for (size_t i = 0; i + 1 < units.size(); ++i) {
            if (units[i] == ra && units[i + 1] == vowelSignI) {
                std::swap(units[i], units[i + 1]);
                // Steps over the RA just moved back, so it is not compared with the unit after it
                // and swapped a second time.
                ++i;
            }
        }
        if (!first) out += ' ';
        out += Utf16::toUtf8(units);
        first = false;
    }
    return out;
}
