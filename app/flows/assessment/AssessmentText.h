#pragma once
// The assessment screens' texts: app texts by id and discipline names as shown.

#include <string>

struct AssessmentText {
    // The app text of the id; "" when the table has none.
    static std::string get(const std::string& id);
    // First character kept, the rest lower case: "LISTENING" shows "Listening".
    static std::string displayName(const std::string& disciplineID);
};
