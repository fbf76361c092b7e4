#pragma once
// The wire game's pieces: caps dragged from the left wires, plugs on the right ends that judge a
// dropped cap by word ids, the wire curve, the sparks and two small records.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class LineRenderer;
}  // namespace engine

class WordIDStorage : public engine::Component {
public:
    std::string wordIDLeft = "";
    std::string wordIDRight = "";
    float x = 0;
    float y = 0;
};

class Matched : public engine::Component {
public:
    bool matched = false;
};

// Drags its own wire's cap; a wrong drop costs time once.
class SceneObjectInstanceDragAndDrop : public engine::Component {
public:
    engine::Ref<engine::GameObject> cap;
    engine::Ref<engine::GameObject> p1;
    engine::Ref<engine::GameObject> target;
    bool isMouseDrag = false;
    bool startGame = false;
    engine::Ref<engine::Camera> gameCam;
    engine::Vector3 origPos;
    int32_t tmpWire = 0, tmpLine = 0, tmpCap = 0, tmpCopper = 0;
    engine::Vector3 offset;

    void Start() override;
    void Update() override;
    void MatchCheck();
    bool capMatched() const;

private:
    void _saveOrders();
    void _restoreOrders();
    // Set by a press on this wire's cap, until its release is handled.
    bool _pressed = false;
};

// On the wire screen: tells the plugs whether a cap is being dragged.
class SceneObjectDragAndDrop : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> cap;
    int32_t capNo = -1;
    bool isMouseDrag = false;
    void Update() override;
};

// A right end's plug: a cap whose word id matches connects, any other is a wrong choice.
class WireConnect : public engine::Component {
public:
    bool drag = false;
    bool connect = false;
    engine::Ref<WordIDStorage> leftSide;
    engine::Ref<WordIDStorage> rightSide;
    engine::Ref<engine::GameObject> cap;
    int32_t totalScore = 0;
    engine::Ref<engine::GameObject> wire02;
    engine::Ref<engine::GameObject> wordChopR;
    engine::Ref<engine::GameObject> sparksBig;
    static inline bool answersCorrect = false;
    static inline bool wrongChoice = false;
    static inline int32_t order = -10;
    static inline engine::Ref<engine::GameObject> mainColl;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void _connect();
    bool _holds(engine::GameObject* contact) const;
    bool _connected = false;
};

// Sparks at the cap while it is being moved.
class Spark : public engine::Component {
public:
    engine::Ref<engine::GameObject> sparks;
    static inline engine::Vector3 current;
    void Start() override;
    void Update() override;
};

// The wire: a cubic Bezier curve through its control points, drawn as a line.
class Bezier : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> controlPoints;
    engine::Ref<engine::LineRenderer> lineRenderer;
    int32_t curveCount = 1;
    int32_t SEGMENT_COUNT = 900;
    int32_t layerOrder = 0;

    void Start() override;
    void Update() override;
    static engine::Vector3 point(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
};
