/*
 * Carries four values from its constructor to the JSON field list, without checking or changing
 * them.
 */
#pragma once
// The analytics properties of a recognised object.

#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

struct ScanObjectResultDataModel {
    // With no default constructor, a record cannot exist half filled; the by-value parameters are
    // moved, so temporaries are not copied again.
    ScanObjectResultDataModel(std::string fullText, std::vector<std::string> splitWords, std::string distinct_id,
                              std::string platform)
        : fullText(std::move(fullText)),
          splitWords(std::move(splitWords)),
          distinct_id(std::move(distinct_id)),
          platform(std::move(platform)) {}

    std::string fullText;
    std::vector<std::string> splitWords;
    std::string distinct_id;
    std::string platform;
    QUORVIA_JSON_FIELDS(ScanObjectResultDataModel, fullText, splitWords, distinct_id, platform)
};
