/*
 * Builds a canvas with a background and a picture, and puts the movie component and its video
 * player on the same root object. Update looks for input that ends the movie, while LateUpdate
 * hands the player's current texture to the picture and fits it. End of clip, playback error,
 * input and stop() all lead to finish(); destruction from elsewhere only clears the shared
 * reference in OnDestroy.
 */
#include "engine/video/FullScreenMovie.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

namespace {
Ref<FullScreenMovie>& current() {
    static Ref<FullScreenMovie> movie;
    return movie;
}

void stretch(RectTransform* rect) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    rect->anchoredPosition = {0, 0};
}
}  // namespace

GameObject* FullScreenMovie::play(const std::string& path, Color background, FullScreenMovieControlMode mode,
                                  std::function<void()> onFinished) {
    stop();
    GameObject* root = GameObject::createRect("FullScreenMovie");
    auto* canvas = root->addComponent<Canvas>();
    canvas->sortingOrder = 32767;
    canvas->overrideSorting = true;

    GameObject* back = GameObject::createRect("Background", root->transform());
    stretch(back->rectTransform());
    back->addComponent<Image>()->color = background;

    GameObject* picture = GameObject::createRect("Picture", root->transform());
    auto* raw = picture->addComponent<RawImage>();
    raw->color = Color::clear();  // until the first picture arrives

    auto* movie = root->addComponent<FullScreenMovie>();
    movie->mode = mode;
    movie->onFinished = std::move(onFinished);
    movie->_picture = raw;
    // Update ignores input in this frame and the next: a movie started in frame 100 can be ended
    // by a touch from frame 102 on.
    movie->_startFrame = Runtime::instance().frameCount();
    movie->_player = root->addComponent<VideoPlayer>();
    movie->_player->url = path;
    movie->_player->aspectRatio = VideoAspectRatio::FitInside;
    movie->_player->loopPointReached.addListener([](VideoPlayer& player) {
        if (auto* m = player.getComponent<FullScreenMovie>()) m->finish();
    });
    movie->_player->errorReceived.addListener([](VideoPlayer& player, const std::string&) {
        if (auto* m = player.getComponent<FullScreenMovie>()) m->finish();
    });
    movie->_player->play();
    current() = movie;
    return root;
}

bool FullScreenMovie::isPlaying() { return static_cast<bool>(current()); }

void FullScreenMovie::stop() {
    if (FullScreenMovie* movie = current().get()) movie->finish();
}

void FullScreenMovie::finish() {
    // Several endings can arrive for one movie, such as a touch and the end of the clip; only the
    // first gets through.
    if (_finished) return;
    _finished = true;
    if (current() == this) current() = nullptr;
    if (_player) _player->stop();
    destroy(gameObject());
    // Runs last, when current() no longer holds this movie, so the callback can start another one
    // without play() ending this one again.
    if (auto done = std::move(onFinished)) done();
}

void FullScreenMovie::Update() {
    // Only Hidden is treated differently here; the other modes all end on input.
    if (_finished || mode == FullScreenMovieControlMode::Hidden) return;
    // The touch that asked for the movie must not end it.
    if (Runtime::instance().frameCount() <= _startFrame + 1) return;
    bool touched = Input::getMouseButtonDown(0);
    for (const Touch& t : Input::touches()) touched |= t.phase == TouchPhase::Began;
    if (touched) finish();
}

void FullScreenMovie::LateUpdate() {
    if (_finished || !_player || !_picture) return;
    auto texture = _player->texture();
    // Until a frame exists the picture stays clear and the background shows.
    if (!texture || _player->frame() < 0) return;
    _picture->texture = texture;
    _picture->color = Color::white();
    // Fit inside the screen, keeping the picture's shape.
    const Rect area = rectTransform()->rect();
    const float w = static_cast<float>(std::max(texture->width(), 1));
    const float h = static_cast<float>(std::max(texture->height(), 1));
    // The smaller ratio keeps both sides inside: 640x480 in a 1920x1080 area gives min(3, 2.25),
    // so 1440x1080 with background left and right.
    const float scale = std::min(area.width / w, area.height / h);
    RectTransform* rect = _picture->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {w * scale, h * scale};
}

void FullScreenMovie::OnDestroy() {
    // The check spares a newer movie that has already taken the place of this one.
    if (current() == this) current() = nullptr;
}

}  // namespace engine
