/*
 * Gives tests one list in which callbacks from several components and entries pushed by the tests
 * themselves keep their common order. It lives as long as the process and nothing here empties it,
 * so a test has to clear it first.
 */
#pragma once
// A component that writes each engine callback it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace enginetest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

class Recorder : public engine::Component {
public:
    Recorder() = default;
    explicit Recorder(std::string label) : label(std::move(label)) {}
    std::string label;

    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }

private:
    // An Awake on label First becomes First:Awake.
    void note(const char* what) { journal().push_back(label + ":" + what); }
};

}  // namespace enginetest
