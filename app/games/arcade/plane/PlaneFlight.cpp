/*
 * Flies the planes that carry the words, judges taps on them and keeps new ones coming.
 * MuddledWordsComponent launches the opening planes and PlaneCounter sends later ones from its
 * edge volumes; both build them through makePlane. A tap goes from MuddledWordsComponent::Update
 * to the plane's onTapped, which compares the banner with the answer that Initialise stored. Lane
 * flags in PlaneSpawnMarkerComp tie arrivals to departures: sending a plane shuts its lane and
 * freeLane opens it. The static input_active and gamePaused are shared with the pause handler.
 */
#include "app/games/arcade/plane/PlaneFlight.h"

#include <algorithm>
#include <cmath>

#include "app/data/DataDefsManager.h"
#include "app/data/UserDataManager.h"
#include "app/framework/Shuffle.h"
#include "app/games/arcade/flow/ArcadeTap.h"
#include "app/games/arcade/plane/FSMPlane.h"
#include "app/games/arcade/plane/PlaneTemplates.h"
#include "app/games/engine/GameSceneTools.h"
#include "app/services/TranslationTextUtil.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene3d/SpriteRenderer.h"
#include "engine/scene3d/TextMesh.h"
#include "engine/text/Utf16.h"

namespace {

constexpr const char* kScene = "PlaneGame_Mobile(Clone)";
constexpr const char* kPlane = "Templates/GameEngine/GameUI/Plane/Plane00";

float dt() { return static_cast<float>(engine::Time::deltaTime()); }

// The flight component behind a collider, or null unless the object has the tag "Player" as well.
// The edge volumes use it to tell planes from clouds and other things that drift in.
PlaneFlightComponent* flightOf(engine::Collider* collider) {
    engine::GameObject* object = collider ? collider->gameObject() : nullptr;
    return object && object->compareTag("Player") ? object->getComponent<PlaneFlightComponent>() : nullptr;
}

void freeLane(engine::GameObject* plane) {
    auto* person = plane ? plane->getComponent<Person>() : nullptr;
    PlaneSpawnMarkerComp* markers = PlaneSpawnMarkerComp::Instance();
    // Lanes outside 0 to 3 have no flag and are ignored, which also keeps the index inside the
    // array.
    if (person && markers && person->lane >= 0 && person->lane < 4) markers->exit[static_cast<size_t>(person->lane)] = true;
}

engine::GameObject* planeGame() { return engine::GameObject::find(kScene); }

}  // namespace

// Spawn markers.

void PlaneSpawnDelayStart::Start() {
    for (const char* name : {"PlaneSpawnL00", "PlaneSpawnL02", "PlaneSpawnR01"}) {
        if (engine::GameObject* marker = GameSceneTools::child(gameObject(), name)) marker->setActive(true);
    }
}

// The round's planes.

void MuddledWordsComponent::Start() {
    // The leading colons reach the function above, which the member of the same name would
    // otherwise hide.
    planeGame = ::planeGame();
    // The list of spellings must be filled within this delay: the opening launch is not tried
    // again.
    invoke("DelayedStart", 0.8, [this] { _startPlanes(); });
}

void MuddledWordsComponent::_startPlanes() {
    engine::GameObject* scene = planeGame.get();
    if (!scene || muddledWord.empty()) return;
    struct Start {
        const char* marker;
        float x;
        bool left;
    };
    // Two planes enter from the left at x = -28 and two from the right at x = 35, each flying
    // towards the other side. The marker supplies only height and depth.
    for (const Start& start : {Start{"PlaneSpawnL00", -28, false}, Start{"PlaneSpawnL01", -28, false},
                               Start{"PlaneSpawnR03", 35, true}, Start{"PlaneSpawnR02", 35, true}}) {
        engine::GameObject* marker = nullptr;
        for (engine::GameObject* object : scene->subtree()) {
            // The search goes on after a match, so the last object of that name counts. Without
            // one the plane starts at height and depth 0.
            if (object->name == start.marker) marker = object;
        }
        engine::Vector3 position = marker ? marker->transform()->localPosition() : engine::Vector3{};
        position.x = start.x;
        // The running count serves as the lane number, so these planes also open a lane through
        // freeLane when they leave.
        makePlane(position, start.left, countPlanes++, anyVariant());
    }
}

std::string MuddledWordsComponent::anyVariant() const {
    if (muddledWord.empty()) return "";
    // random leaves out its upper bound, so a list of 4 gives the indexes 0 to 3.
    return muddledWord[static_cast<size_t>(Shuffle::random(0, static_cast<int32_t>(muddledWord.size())))];
}

// Short words get more width per character: 3 characters give -390, 4 give -400 and 9 give -900.
// The sign mirrors the banner, and makePlane takes the absolute value where it needs a length.
float MuddledWordsComponent::bannerScaleX(int32_t characters) {
    return static_cast<float>(characters) * (characters < 4 ? -130.0f : -100.0f);
}

engine::GameObject* MuddledWordsComponent::makePlane(engine::Vector3 position, bool flyingLeft, int32_t lane,
                                                     const std::string& word) {
    engine::GameObject* scene = planeGame.get();
    engine::GameObject* plane = GameSceneTools::instantiate(kPlane, scene ? scene->transform() : nullptr);
    if (!plane) return nullptr;
    flyer = plane;
    plane->transform()->setLocalPosition(position);
    if (auto* person = plane->getComponent<Person>()) person->lane = lane;
    // The sign of the art's x scale is the only record of the direction: flyingLeft reads it back
    // and Update steers by it. Changing that scale elsewhere would turn the plane round.
    const float side = flyingLeft ? -1.0f : 1.0f;
    if (engine::GameObject* art = GameSceneTools::child(plane, "Art")) art->transform()->setLocalScale({side, 1, 1});
    if (auto* picture = GameSceneTools::child(plane, "Art/Picture")) {
        picture->getComponent<engine::SpriteRenderer>()->sprite = planePicture(Shuffle::random(0, 3));
    }
    // The banner trails behind the body, as long as the word needs.
    const float scaleX = bannerScaleX(engine::text::Utf16::length(word));
    const float bannerLength = std::abs(scaleX) * PlaneLayout::bannerUnit;
    // Puts the banner's front end exactly at the body's tail. If the half body were 2 and the
    // banner 6 long, the centre would be -5 and the banner would reach from -8 to -2.
    const float bannerCentre = -(PlaneLayout::bodyHalf + bannerLength / 2);
    for (const char* path : {"Art/Banner", "Art/Edge"}) {
        if (engine::GameObject* part = GameSceneTools::child(plane, path)) {
            part->transform()->setLocalPosition({bannerCentre, 0, part->transform()->localPosition().z});
        }
    }
    if (engine::GameObject* banner = GameSceneTools::child(plane, "Art/Banner")) banner->transform()->setLocalScale({scaleX, 1, 1});
    // The scale is negative, so taking 20 away makes the edge longer than the banner: -400 becomes
    // -420. With the extra height it shows as a rim all round.
    if (engine::GameObject* edge = GameSceneTools::child(plane, "Art/Edge")) edge->transform()->setLocalScale({scaleX - 20, 1.15f, 1});
    if (engine::TextMesh* text = plane->getComponentInChildren<engine::TextMesh>(true)) {
        text->text = word;
        text->anchor = engine::TextAnchor::MiddleCenter;
        text->alignment = engine::TextAlignment::Center;
        TranslationTextUtil::setFont(text, TranslationTextUtil::Type::Target, "");
        // The text is not mirrored with the picture: it reads the right way in both directions.
        text->transform()->setLocalPosition({side * bannerCentre, 0, text->transform()->localPosition().z});
    }
    if (auto* box = plane->getComponent<engine::BoxCollider>()) {
        // One box covers body and banner, from -(bodyHalf + bannerLength) to bodyHalf. It sits on
        // the plane itself and not on the mirrored art, so `side` has to flip it by hand.
        box->setCenter({side * -bannerLength / 2, 0, 0});
        box->setSize({2 * PlaneLayout::bodyHalf + bannerLength, PlaneLayout::bannerHeight * 1.2f, 1});
    }
    return plane;
}

void MuddledWordsComponent::Update() {
    engine::Vector2 at;
    // The position is filled in by pressed, so `at` has a meaning only past this line.
    if (!PlaneFlightComponent::input_active || !ArcadeTap::pressed(at)) return;
    // Every layer except the decor's, so that a cloud in front of a plane does not catch the tap.
    // For a layer 3 the shift gives 8, and the complement clears just that bit.
    const int32_t planes = ~(1 << PlaneLayout::decorLayer);
    engine::GameObject* hit = ArcadeTap::pick(at, planes);
    if (!hit || !hit->compareTag("Player")) return;
    if (auto* flight = hit->getComponent<PlaneFlightComponent>()) flight->onTapped();
}

// One plane.

float PlaneFlightComponent::_drawSpeed() const {
    GameEngine* engine = GameEngine::Instance();
    const float roundSpeed = engine ? static_cast<float>(engine->round_speed) : 0;
    return static_cast<float>(Shuffle::random(6, 10)) * (1 + roundSpeed * 0.125f);
}

void PlaneFlightComponent::Start() {
    speed = tmpSpeed = _drawSpeed();
    // The speed is drawn a second time after the delay, so a plane may change pace once. tmpSpeed
    // has to be set along with speed, because Update copies it over speed on each unpaused frame.
    invoke("StartingGame", 0.8, [this] {
        gameStarted = true;
        speed = tmpSpeed = _drawSpeed();
    });
}

bool PlaneFlightComponent::flyingLeft() const {
    engine::GameObject* art = GameSceneTools::child(gameObject(), "Art");
    return art && art->transform()->localScale().x < 0;
}

engine::TextMesh* PlaneFlightComponent::label() const { return gameObject()->getComponentInChildren<engine::TextMesh>(true); }

void PlaneFlightComponent::Update() {
    // Leaving here also stops the timer, so a pause right after the right answer holds back the
    // end of the round.
    if (gamePaused) return;
    speed = tmpSpeed;
    // The timer runs only after a right answer, so the round ends a little over 1 s after the tap.
    // Resetting both fields before endRound keeps later frames from ending it again.
    if (timer > 1) {
        timer = 0;
        correct = false;
        if (FSMPlaneComponent* flow = FSMPlaneComponent::find()) flow->endRound();
        return;
    }
    if (correct) timer += dt();
    engine::Vector3 position = transform()->localPosition();
    // Speed is in local units per second: at 10, a frame of 0.02 s moves the plane by 0.2.
    position.x += (flyingLeft() ? -1.0f : 1.0f) * speed * dt();
    transform()->setLocalPosition(position);
}

// The decision rests on the banner's text alone, so any plane with the right spelling wins,
// whichever one it is. A second win is kept out by input_active, a second penalty on the same
// plane by _judgedWrong.
void PlaneFlightComponent::onTapped() {
    engine::TextMesh* text = label();
    if (!text) return;
    if (text->text == FSMPlaneStateInit::rightAnswer) {
        _right();
    } else if (!_judgedWrong) {
        _wrong();
    }
}

void PlaneFlightComponent::_right() {
    // Starts the end-of-round timer in Update and keeps DestroySceneObject from removing this
    // plane before the timer runs out.
    correct = true;
    input_active = false;
    // Stays set for the rest of the plane's life, so the pause handler can tell that the round is
    // won.
    correctAnswerPicked = true;
    label()->color = engine::Color::white();
    // Started ahead of the engine check, so the banner flashes even when there is no engine to
    // score with.
    startStep(_flash(true));
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    if (FSMPlaneComponent* flow = FSMPlaneComponent::find()) engine->playWordSound(flow->controller().model().wordID);
    engine->playSound("GameCorrect");
    const GameData& tuning = FSMPlaneStateInit::game_data;
    engine->addTime(static_cast<float>(tuning.correct));
    totalScore += tuning.points;
    engine->current_max_score = tuning.points;
    engine->updateScore();
    engine->sendGameRoundCompleteEvent(static_cast<float>(totalScore));
}

// Costs time but leaves input open, so the learner can go on to tap another plane.
void PlaneFlightComponent::_wrong() {
    // One penalty per plane: its flash and removal are already under way after the first.
    _judgedWrong = true;
    label()->color = engine::Color::white();
    GameEngine* engine = GameEngine::Instance();
    if (engine) {
        engine->removeTime(static_cast<float>(FSMPlaneStateInit::game_data.incorrect));
        engine->playSound("Incorrect");
    }
    startStep(_flash(false));
}

// Runs beside Update, so the plane flies on while it flashes. The five colours fall at 0, 0.1,
// 0.2, 0.3 and 0.4 s and end on the flashing one. A right plane keeps that colour; a wrong one is
// removed 4 s later, about 4.4 s after the tap.
engine::Step PlaneFlightComponent::_flash(bool right) {
    const ColourDataDefs& colours = DataDefsManager::instance().colourDefs;
    const Colour32 flashing = right ? colours.gameFlashingGreen : colours.gameFlashingRed;
    const Colour32 base = right ? colours.gameBaseGreen : colours.gameBaseRed;
    const bool wrong = !right;
    const auto paint = [this](Colour32 colour) {
        for (const char* path : {"Art/Banner", "Art/Edge"}) {
            engine::GameObject* part = GameSceneTools::child(gameObject(), path);
            if (auto* sprite = part ? part->getComponent<engine::SpriteRenderer>() : nullptr) sprite->color = colour.toColor();
        }
    };
    const Colour32 sequence[] = {flashing, base, flashing, base, flashing};
    for (size_t i = 0; i < std::size(sequence); ++i) {
        if (i > 0) co_await engine::seconds(0.1);
        paint(sequence[i]);
    }
    if (!wrong) co_return;
    co_await engine::seconds(4);
    // Has to come before the removal, since the lane number is read from the plane's own Person
    // component.
    freeLane(gameObject());
    engine::destroy(gameObject());
}

// Edge volumes.

void PlaneCounter::Start() {
    wrongCounter = 0;
    count = 0;
    planeGame = ::planeGame();
    muddledWords = engine::GameObject::find("muddledWords");
    muddledCom = muddledWords ? muddledWords->getComponent<MuddledWordsComponent>() : nullptr;
}

void PlaneCounter::OnTriggerEnter(engine::Collider* other) {
    // The lane opens before a new plane is sent, so the lane just left can be drawn again straight
    // away.
    if (flightOf(other)) freeLane(other->gameObject());
    if (gameObject()->name == "ShredderR") _sendFromRight();
    if (gameObject()->name == "ShredderL") _sendFromLeft();
}

void PlaneCounter::_sendFromRight() {
    MuddledWordsComponent* words = muddledCom.get();
    PlaneSpawnMarkerComp* markers = PlaneSpawnMarkerComp::Instance();
    // Four spellings and four spawn points are required because the code below uses fixed indexes
    // and lanes 0 to 3.
    if (!words || !markers || words->muddledWord.size() < 4 || spawnPR.size() < 4) return;
    const int32_t lane = Shuffle::random(0, 4);
    // When the drawn lane is still taken, no plane is sent this time; no other lane is tried.
    if (!markers->exit[static_cast<size_t>(lane)]) return;
    // A 0 means a banner drawn from the whole list, otherwise a chance of 1 in 4. Lane 0 draws
    // from 1 to 3 once wrongCounter is above 0, so it can no longer get one.
    rightOrWrong = lane == 0 && wrongCounter > 0 ? Shuffle::random(1, 4) : Shuffle::random(0, 4);
    std::string word;
    if (rightOrWrong == 0) {
        wrongCounter += 1;
        word = words->anyVariant();
    } else {
        // After a few random banners the right one comes for certain.
        const int32_t enough = lane == 2 ? 3 : 2;
        // Below the limit the draw covers indexes 0 to 2, so index 2 already has a chance of 1 in
        // 3. The spelling at index 3 appears only through anyVariant.
        word = wrongCounter >= enough ? words->muddledWord[2] : words->muddledWord[static_cast<size_t>(Shuffle::random(0, 3))];
    }
    engine::GameObject* from = spawnPR[static_cast<size_t>(lane)].get();
    if (!from) return;
    words->makePlane(from->transform()->localPosition(), true, lane, word);
    // Shut only once a plane has been requested; the early returns above leave the lane open for
    // the next try.
    markers->exit[static_cast<size_t>(lane)] = false;
}

void PlaneCounter::_sendFromLeft() {
    MuddledWordsComponent* words = muddledCom.get();
    PlaneSpawnMarkerComp* markers = PlaneSpawnMarkerComp::Instance();
    if (!words || !markers || words->muddledWord.empty() || spawnPL.size() < 4) return;
    // Once wrongCounter is above 0, lane 0 is left out and the draw covers 1 to 3.
    const int32_t lane = wrongCounter > 0 ? Shuffle::random(1, 4) : Shuffle::random(0, 4);
    if (!markers->exit[static_cast<size_t>(lane)]) return;
    engine::GameObject* from = spawnPL[static_cast<size_t>(lane)].get();
    if (!from) return;
    words->makePlane(from->transform()->localPosition(), false, lane, words->anyVariant());
    // Planes from both sides share the same four flags, so this also keeps the right side from
    // using the lane.
    markers->exit[static_cast<size_t>(lane)] = false;
}

void DestroySceneObject::OnTriggerEnter(engine::Collider* other) {
    PlaneFlightComponent* flight = flightOf(other);
    // The plane with the right answer must survive the edge, because its own Update counts down to
    // the end of the round.
    if (flight && !flight->correct) engine::destroy(other->gameObject());
}

void PlanePlaySound::OnTriggerEnter(engine::Collider* other) {
    if (!flightOf(other)) return;
    engine::GameObject* scene = ::planeGame();
    engine::GameObject* sound = GameSceneTools::instantiate("Games/Plane/planeSound0_", scene ? scene->transform() : nullptr);
    if (sound && !UserDataManager::instance().canPlaySFX()) {
        // Silenced at once; a copy that never plays never removes itself, so it goes when a played
        // one would.
        sound->setActive(false);
        auto* source = sound->getComponent<engine::AudioSource>();
        // A clip of 2 s is removed after 3 s, the same delay that DestroyAudio uses.
        engine::destroy(sound, (source && source->clip() ? source->clip()->length() : 0) + 1);
    }
}

void CloudEater::OnTriggerEnter(engine::Collider* other) {
    // The match is on the copy's full name, so renaming the cloud template means changing this
    // text as well.
    if (other && other->gameObject()->name == "cloudV1(Clone)") engine::destroy(other->gameObject());
}

// Decor.

void PlaneCloudSpawn::Start() {
    // Both times are drawn once, so a spawner keeps a steady rhythm of its own.
    const float first = Shuffle::random(tmp0, tmp1, 40);
    const float every = Shuffle::random(tmp2, tmp3, 40);
    invokeRepeating("CloudSpawn", first, every, [this] { _spawn(); });
}

void PlaneCloudSpawn::_spawn() {
    engine::GameObject* scene = ::planeGame();
    engine::GameObject* cloud = GameSceneTools::instantiate("Games/Plane/cloudV1", scene ? scene->transform() : nullptr);
    if (!cloud) return;
    cloud1 = cloud;
    // The cloud is a child of the scene, so the spawner's world position is converted into the
    // scene's local space before it is used as a local position.
    engine::Vector3 position = scene ? scene->transform()->inverseTransformPoint(transform()->position()) : engine::Vector3{};
    auto* sprite = cloud->getComponent<engine::SpriteRenderer>();
    // An even choice between the two sorting orders; the order then decides size, depth and alpha
    // below.
    const int32_t order = depth[static_cast<size_t>(Shuffle::random(0, 2))];
    if (sprite) sprite->sortingOrder = order;
    if (order == depth[0]) {
        // Far clouds: smaller and fainter together.
        const float s = Shuffle::random(0.1f, 1.0f, 90);
        cloud->transform()->setLocalScale({s, s, s});
        position.z = 1.5f;
        if (sprite) sprite->color = {1, 1, 1, s};
    } else {
        cloud->transform()->setLocalScale({1, 1, 1});
        // Full-size clouds stand 2 units away from the faint ones in depth.
        position.z = -0.5f;
    }
    cloud->transform()->setLocalPosition(position);
}

void PlaneCloudComponent::Update() {
    PlaneCloudSpawn* spawner = PlaneCloudSpawn::Instance();
    if (PlaneFlightComponent::gamePaused) {
        if (spawner) spawner->rand = 0;
        return;
    }
    // Drawn again each frame as 2 or 3, so a cloud drifts a little unevenly, at about 2.5 units
    // per second on average.
    const auto v = static_cast<float>(Shuffle::random(2, 4));
    if (spawner) spawner->rand = v;
    transform()->translate({v * dt() * transform()->parent()->lossyScale().x, 0, 0});
}

void PlaneBirdMovement::Update() {
    // The step grows with the parent's scale, so the bird's pace matches the size of the scene
    // around it. An object without a parent counts as scale 1.
    const engine::Vector3 scale = transform()->parent() ? transform()->parent()->lossyScale() : engine::Vector3{1, 1, 1};
    transform()->translate({speed * dt() * scale.x, speed * dt() * scale.y, 0});
}

void PlaneComponent::Update() {
    engine::Vector3 local = transform()->localPosition();
    // Here speed is the distance for each Update call, not for each second.
    local.x += speed;
    transform()->setLocalPosition(local);
    const engine::Vector3 world = transform()->position();
    // Planes below world height 0 wrap from left to right and those above it from right to left.
    // The limits are tested on the local x, while the jump sets the world x and keeps height and
    // depth.
    if (local.x < -15 && world.y < 0) transform()->setPosition({24.8f, world.y, world.z});
    if (local.x > 30 && world.y > 0) transform()->setPosition({-9.8f, world.y, world.z});
}
