#pragma once
// Holds the data of one search result row.

#include "app/data/models/LessonSideDataModels.h"
#include "engine/core/Component.h"

class SearchResultComponent : public engine::Component {
public:
    SearchResultDataModel wordData;
};
