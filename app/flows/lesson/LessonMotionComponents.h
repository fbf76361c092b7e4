/*
 * Public fields hold the settings, and Update turns them into a transform on every frame; the
 * fitting component has no Update and acts when it is called. Settings are read afresh on each
 * update, so a setter takes effect on the next one without a restart. The two LessonMotion
 * functions are the arithmetic that the moving components share.
 */
#pragma once
// Small per-frame motions of the motivation pop-up: a move between two local positions, a turn
// about z, a pulse of the scale (each in ping-pong or once mode), and a scale that fits a rectangle
// to its parent on request.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace LessonMotion {
// Between 0 and 1 and back with a period of 2.
float pingPong(float t);
// u is held between 0 and 1, so the result stays within the span from a to b.
float lerp(float a, float b, float u);
}  // namespace LessonMotion

// Moves in local space; the two distances are end positions, not lengths.
class MoveTo : public engine::Component {
public:
    // A full swing there and back takes 2 / _Speed seconds in ping-pong mode, and a once run takes
    // 1 / _Speed seconds.
    float _Speed = 0;
    engine::Vector3 _MaxDistance{0, 0, 0};
    engine::Vector3 _MinDistance{0, 0, 0};
    // The three axis flags count only while _allAxis is false, and they can be combined.
    bool _justXAxis = false;
    bool _justYAxis = false;
    bool _justZAxis = false;
    bool _allAxis = true;
    bool _PingPong = true;
    // Read only when _PingPong is false. If this is false too, the object rests at the end of its
    // run.
    bool _LoopNonePingPong = true;
    // Compared with _CurrentTime, which has already reached 1 when the run ends, so a delay of 1
    // or less restarts on the next update.
    float _DelayBetweenLoops = 0;
    float _CurrentTime = 0;

    void Update() override;

    void SetSpeed(float value) { _Speed = value; }
    void SetMinDistance(engine::Vector3 value) { _MinDistance = value; }
    void SetMaxDistance(engine::Vector3 value) { _MaxDistance = value; }
    void SetJustXAccess(bool value) { _justXAxis = value; }
    void SetJustYAccess(bool value) { _justYAxis = value; }
    void SetJustZAccess(bool value) { _justZAxis = value; }
    void SetAllAxis(bool value) { _allAxis = value; }
    void SetPingPong(bool value) { _PingPong = value; }
    void SetLoopNonePingPong(bool value) { _LoopNonePingPong = value; }
    void SetDelayBetweenLoops(float value) { _DelayBetweenLoops = value; }
    float GetSpeed() const { return _Speed; }
    engine::Vector3 GetMinDistance() const { return _MinDistance; }
    engine::Vector3 GetMaxDistance() const { return _MaxDistance; }
    bool GetJustXAxis() const { return _justXAxis; }
    bool GetJustYAxis() const { return _justYAxis; }
    bool GetJustZAxis() const { return _justZAxis; }
    bool GetAllAxis() const { return _allAxis; }
    bool GetPingPong() const { return _PingPong; }
    bool GetLoopNonePingPong() const { return _LoopNonePingPong; }
    float GetDelayBetweenLoops() const { return _DelayBetweenLoops; }

private:
    void _apply(engine::Vector3 value);
};

// Writes the whole local rotation with x and y at 0, so a tilt set elsewhere is lost.
class Rotate : public engine::Component {
public:
    // The angle added per second when turning continuously, otherwise the rate of the swing
    // between _MinRotate and _MaxRotate.
    float _Speed = 0;
    bool _ContinuousRotate = true;
    float _MaxRotate = 0;
    float _MinRotate = 0;

    void Update() override;

    void SetSpeed(float value) { _Speed = value; }
    void SetMinRotate(float value) { _MinRotate = value; }
    void SetMaxRotate(float value) { _MaxRotate = value; }
    void SetContinuousRotate(bool value) { _ContinuousRotate = value; }
    float GetSpeed() const { return _Speed; }
    float GetMinRotate() const { return _MinRotate; }
    float GetMaxRotate() const { return _MaxRotate; }
    bool GetContinuousRotate() const { return _ContinuousRotate; }

private:
    // Starts at 0 rather than at the object's own rotation. A switch from swinging to continuous
    // turning goes on from the last angle.
    float _angle = 0;
};

// The axis flags shape only the ping-pong; a once run scales x, y and z alike.
class ScalePingPong : public engine::Component {
public:
    // Changing this during a ping-pong makes the size jump, because the phase is time multiplied
    // by speed: at time 10, going from 1 to 1.1 moves the phase from 10 to 11, from the smallest
    // size to the largest.
    float _Speed = 0;
    float _MaxSize = 0;
    float _MinSize = 0;
    bool _PingPong = true;
    bool _JustXAxisPingPong = true;
    bool _JustYAxisPingPong = false;
    bool _JustZAxisPingPong = false;
    bool _AllAxisPingPong = false;
    bool _LoopNonePingPong = true;
    float _DelayBetweenLoops = 0;
    float _CurrentTime = 0;

    void Update() override;

    void SetSpeed(float value) { _Speed = value; }
    void SetMinSize(float value) { _MinSize = value; }
    void SetMaxSize(float value) { _MaxSize = value; }
    void SetPingPong(bool value) { _PingPong = value; }
    void SetLoopNonePingPong(bool value) { _LoopNonePingPong = value; }
    void SetDelayBetweenLoop(float value) { _DelayBetweenLoops = value; }
    void SetJustXAxisPingPong(bool value) { _JustXAxisPingPong = value; }
    void SetJustYAxisPingPong(bool value) { _JustYAxisPingPong = value; }
    void SetJustZAxisPingPong(bool value) { _JustZAxisPingPong = value; }
    void SetAllAxisPingPong(bool value) { _AllAxisPingPong = value; }
    float GetSpeed() const { return _Speed; }
    float GetMinSize() const { return _MinSize; }
    float GetMaxSize() const { return _MaxSize; }
    bool GetPingPong() const { return _PingPong; }
    bool GetLoopNonePingPong() const { return _LoopNonePingPong; }
    float GetDelayLoopTime() const { return _DelayBetweenLoops; }
    bool GetJustXAxisPingPong() const { return _JustXAxisPingPong; }
    bool GetJustYAxisPingPong() const { return _JustYAxisPingPong; }
    bool GetJustZAxisPingPong() const { return _JustZAxisPingPong; }
    bool GetAllAxisPingPong() const { return _AllAxisPingPong; }
};

// The scale is worked out once per call, so a later change of either rectangle's size needs
// another call.
class MotivationScaleToFit : public engine::Component {
public:
    enum class FitMode : int32_t { Smallest = 0, Largest = 1 };
    FitMode _fitMode = FitMode::Smallest;

    void CalculateAndApplyScaling();
};
