/*
 * Drives a writing exercise as a chain of callbacks and coroutine steps. The word's clip is
 * downloaded and played, its last picture is turned into a guide, and the learner then traces,
 * draws freely and sends the drawing for a score. _stage decides which continue button is current,
 * _draw is the active surface, and _canContinue lets a section slide. _hasTransitioned tells the
 * first picture of a clip from the later ones. A result ends in onAnswer, while a zero score or an
 * error leads back to another attempt without leaving the drawing section.
 */
#include "app/challenges/HandwritingChallengeComponent.h"

#include <algorithm>
#include <cctype>

#include "app/challenges/ChallengeSupport.h"
#include "app/challenges/HandwritingPredictionDataModel.h"
#include "app/data/DataDefsManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/UserDataManager.h"
#include "app/data/UserDownloadComponent.h"
#include "app/services/CacheManager.h"
#include "app/ui/Style.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/video/FullScreenMovie.h"
#include "engine/video/VideoPlayer.h"

namespace {
// Seconds for which the play button stays hidden and the continue button disabled after a clip is
// started.
constexpr double kPlayButtonPause = 2.0;
// Distance per second: a section 750 wide slides past in about 0.16 seconds.
constexpr float kSlideSpeed = 4800;
// Limit for a colour channel that runs from 0 to 1, so about 0.61.
constexpr float kGuideThreshold = 155.0f / 255.0f;
// The learner's ink is black like the guide's strokes: the guide is drawn faint so both show.
constexpr engine::Color kFaintGuide{1, 1, 1, 0.25f};
}  // namespace

using PressEvent = PopUpDialogControllerOption::PressEvent;
using TovikLibs::Generic::EventsDispatcher;

// True only when both strings are the same letter apart from case and that letter is c or o. "O"
// and "o" match, while "A" and "a" do not, nor do "c" and "o".
bool HandwritingChallengeComponent::AreLettersEquivalents(const std::string& rhs, const std::string& lhs) {
    const std::string a = engine::text::CaseMapping::toLowerInvariant(rhs);
    const std::string b = engine::text::CaseMapping::toLowerInvariant(lhs);
    return a == b && (a == "c" || a == "o");
}

std::shared_ptr<engine::Texture> HandwritingChallengeComponent::makeTracingGuide(const engine::Texture& frame) {
    auto guide = std::make_shared<engine::Texture>(frame.width(), frame.height());
    // This is a copy of the pixels, so the frame itself stays unchanged.
    auto pixels = frame.getPixels();
    for (auto& pixel : pixels) {
        // Only the red channel is compared. White paper (1.0) is cleared and a black stroke (0.0)
        // keeps its colour and opacity.
        if (pixel.r > kGuideThreshold) pixel = engine::Color::clear();
    }
    guide->setPixels(pixels);
    guide->apply();
    return guide;
}

// Both images share one guide texture and differ only in tint, faint under the learner's ink and
// full strength beside the result. Changing the pixels of one would therefore change the other.
void HandwritingChallengeComponent::applyTracingGuide(const engine::Texture& lastFrame) {
    _canContinue = true;
    _hasTransitioned = false;
    const auto guide = makeTracingGuide(lastFrame);
    if (tracingImg) {
        tracingImg->texture = guide;
        tracingImg->color = kFaintGuide;
    }
    if (exampleImg) {
        exampleImg->texture = guide;
        exampleImg->color = engine::Color::white();
    }
    EnableContinueBtn();
}

// Maps the stage to its button. The result may be null when that button is not assigned, so
// callers must check it.
engine::Button* HandwritingChallengeComponent::_currentButton() const {
    switch (_stage) {
        case Stage::Video: return videoContinueBtn.get();
        case Stage::Trace: return tracingContinueBtn.get();
        case Stage::Draw: return drawingContinueBtn.get();
    }
    return nullptr;
}

// Acts on the button of the current stage only. Code that changes _stage must do so before calling
// this, or it would switch the button of the section just left.
void HandwritingChallengeComponent::SetCurrentContinueBtnInteractable(bool isInteractable) {
    auto* button = _currentButton();
    if (!button) return;
    button->interactable = isInteractable;
    if (auto* image = button->getComponent<engine::Image>()) {
        image->color = isInteractable ? btnInteractableColour : btnNonInteractableColour;
    }
}

// Replaces whatever the button did before, so that rewiring never stacks two actions on one click.
// A null action leaves the button without any, which ShowFeedback uses to block a second upload.
void HandwritingChallengeComponent::_setButtonClick(engine::Button* button,
                                                    void (HandwritingChallengeComponent::*action)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    if (!action) return;
    engine::Ref<HandwritingChallengeComponent> self(this);
    button->onClick.addListener([self, action] {
        // The component is tested at the time of the click, not when the listener is added.
        if (self) (self.get()->*action)();
    });
}

// Needs a child named "Text" that carries a Text component; without it the label is left as it is.
void HandwritingChallengeComponent::_setLabel(engine::Button* button, const std::string& textID) {
    if (!button) return;
    if (auto* label = button->transform()->find("Text")) {
        if (auto* text = label->gameObject()->getComponent<engine::Text>()) text->setText(ChallengeSupport::text(textID));
    }
}

// Resets the panels, picks the prompts and wires the buttons before the clip is requested. The
// video and tracing buttons move on to the next section, while the drawing button starts the
// upload.
void HandwritingChallengeComponent::initChallenge(const std::vector<std::shared_ptr<WordDataModel>>& options,
                                                  OptionTypes optionType, const std::string& iconURL, bool help,
                                                  bool showInstructionAudio, bool localise) {
    BaseLessonChallengeComponent::initChallenge(options, optionType, iconURL, help, showInstructionAudio, localise);
    if (resultsComp) resultsComp->gameObject()->setActive(false);
    if (playVideoBtn) playVideoBtn->setActive(false);
    // The character to write is taken from the question text, after the base class has run its own
    // init. It later goes along with the upload, and is empty if there is no question text.
    letter_ = questionText ? questionText->text() : std::string{};
    if (videoTaskText) videoTaskText->setText(ChallengeSupport::text("LChallenge37PromptVideo"));
    // Only the first byte decides: "7" gets the number prompts, "a" the letter prompts. The cast
    // matters because std::isdigit is undefined for negative values, which bytes of non-ASCII
    // letters can be where char is signed.
    const bool digit = !letter_.empty() && std::isdigit(static_cast<unsigned char>(letter_.front()));
    if (tracingTaskText) {
        tracingTaskText->setText(ChallengeSupport::text(digit ? "LChallenge37PromptTracingNumber" : "LChallenge37PromptTracing"));
    }
    if (drawingTaskText) {
        drawingTaskText->setText(ChallengeSupport::text(digit ? "LChallenge37PromptDrawingNumber" : "LChallenge37PromptDrawing"));
    }
    SetCurrentContinueBtnInteractable(false);
    _setButtonClick(videoContinueBtn.get(), &HandwritingChallengeComponent::_startSectionTransition);
    _setButtonClick(tracingContinueBtn.get(), &HandwritingChallengeComponent::_startSectionTransition);
    _setButtonClick(drawingContinueBtn.get(), &HandwritingChallengeComponent::_startComparison);
    for (auto* button : {videoContinueBtn.get(), tracingContinueBtn.get(), drawingContinueBtn.get()}) {
        _setLabel(button, "unlocalisedContinue");
    }
    engine::Ref<HandwritingChallengeComponent> self(this);
    for (const auto& audio : audioBtns) {
        if (!audio) continue;
        audio->onClick.addListener(this, "onPlayAudio", [self] {
            if (self) self->onPlayAudio();
        });
    }
    // Comes after the buttons are disabled and wired: when there is no clip, _startVideo enables
    // the continue button at once, and a later disabling would leave the learner stuck.
    _startVideo();
    UIThemeComponent::applyForAdultEducation(uiThemeComponent.get());
}

// ---- video ----

void HandwritingChallengeComponent::_startVideo() {
    // The clip belongs to the first option. An empty list, another variant type or a null word all
    // give an empty URL.
    const auto* word = _options.empty() ? nullptr : std::get_if<std::shared_ptr<WordDataModel>>(&_options.front());
    const std::string url = word && *word ? (*word)->videoURL : std::string{};
    const std::string folder = DataDefsManager::instance().cacheDefs.wordVideoCache;
    const std::string file = CacheManager::getFileNamefromURL(url);
    // The parts are joined without separators, so the cache location and the folder must bring
    // their own slashes.
    _vidPath = CacheManager::instance().cacheLocation + folder + file;
    auto* downloads = engine::GameObject::findObjectOfType<LanguagesDownloadComponent>();
    if (!downloads || url.empty()) {
        // Without a video there is nothing to wait for: the learner goes on to the tracing.
        if (!downloads && !url.empty()) {
            // A URL with no downloader is handled like a failed download, so the learner gets the
            // pop-up with its choice to retry or go on.
            _onVideo(nullptr);
            return;
        }
        _canContinue = true;
        SetCurrentContinueBtnInteractable(true);
        return;
    }
    engine::Ref<HandwritingChallengeComponent> self(this);
    // The bytes only tell whether the download worked; playback reads the file at _vidPath.
    downloads->startDownloadVideo(url, folder, file, [self](std::shared_ptr<std::vector<uint8_t>> bytes) {
        if (self) self->_onVideo(std::move(bytes));
    });
}

void HandwritingChallengeComponent::_onVideo(std::shared_ptr<std::vector<uint8_t>> bytes) {
    // A null pointer and an empty buffer both count as failure.
    if (bytes && !bytes->empty()) {
        if (playVideoBtn) playVideoBtn->setActive(true);
        startStep(_hideVideoPlayBtnTemporarily());
        // The panel is moved far away instead of being deactivated, because it has to keep playing
        // to deliver the last picture.
        if (videoPlayer) videoPlayer->gameObject()->rectTransform()->anchoredPosition = {0, 10000};
        _playVideo(_vidPath);
        return;
    }
    _showPopUp("errorGenericHeader", "LChallenge37PromptVideoLoadingError");
    if (videoPlayer) videoPlayer->gameObject()->setActive(false);
    if (popUp && popUp->uiOKButton) _setLabel(popUp->uiOKButton.get(), "LSpeakingChallengeRetry");
    // Each failure registers the handler once, and the handler removes itself when a button is
    // pressed, so repeated retries do not pile up calls.
    if (popUp && popUp->eventsDispatcher()) {
        popUp->eventsDispatcher()->listenerAdd(
            EventsDispatcher::Callback<PressEvent>(this, &HandwritingChallengeComponent::_onVideoPopUpButtonPress));
    }
}

// Shared by the video and the upload errors. Old click listeners on the OK button are dropped; the
// answer arrives through the pop-up's dispatcher, to which each caller adds its own handler.
void HandwritingChallengeComponent::_showPopUp(const std::string& headerID, const std::string& bodyID) {
    if (!popUp) return;
    popUp->gameObject()->setActive(true);
    popUp->transform()->setAsLastSibling();
    if (popUp->uiOKButton) popUp->uiOKButton->onClick.removeAllListeners();
    popUp->setText(ChallengeSupport::text(headerID), ChallengeSupport::text(bodyID));
}

// Runs only after _onVideo has registered it, which requires a pop-up and a dispatcher, so neither
// is checked again. Cancel goes on without a clip, and any other button starts the download again.
void HandwritingChallengeComponent::_onVideoPopUpButtonPress(const PressEvent& e) {
    popUp->eventsDispatcher()->listenerRemove(
        EventsDispatcher::Callback<PressEvent>(this, &HandwritingChallengeComponent::_onVideoPopUpButtonPress));
    popUp->gameObject()->setActive(false);
    if (e.buttonID == PopUpDialogControllerOption::EnumButons::Cancel) {
        // On to the tracing, without a guide: one slide, so the section shown is the stage set up.
        _canContinue = true;
        if (tracingImg) {
            tracingImg->texture.reset();
            // Without its picture the guide would cover the paper and the learner's ink.
            tracingImg->color = engine::Color::clear();
        }
        startStep(_transitionSections(false));
        return;
    }
    _startVideo();
}

// Gives a newly started clip two seconds before it can be replayed or skipped by button. The
// second half runs after the wait, on whichever stage is current by then.
engine::Step HandwritingChallengeComponent::_hideVideoPlayBtnTemporarily() {
    if (playVideoBtn) playVideoBtn->setActive(false);
    SetCurrentContinueBtnInteractable(false);
    co_await engine::seconds(kPlayButtonPause);
    if (playVideoBtn) playVideoBtn->setActive(true);
    SetCurrentContinueBtnInteractable(true);
}

// Replays the clip already on disk, without another download. _playVideo attaches the listeners
// again, since _takeGuide removed them after the previous run.
void HandwritingChallengeComponent::PlayVideo() {
    startStep(_hideVideoPlayBtnTemporarily());
    _playVideo(_vidPath);
}

// The engine's player sits two levels below the panel; a gap at any level gives null.
engine::VideoPlayer* HandwritingChallengeComponent::_panelPlayer() const {
    return videoPlayer && videoPlayer->videoPlayer ? videoPlayer->videoPlayer->videoPlayer.get() : nullptr;
}

void HandwritingChallengeComponent::_playVideo(const std::string& path) {
    if (!videoPlayer || path.empty()) return;
    // Makes the next picture to arrive count as the first of this run.
    _hasTransitioned = false;
    videoPlayer->gameObject()->setActive(true);
    videoPlayer->showVideo("file://" + path, false);
    auto* player = _panelPlayer();
    if (!player) return;
    // Requests an event per picture, on which _onReadyFrame depends.
    player->sendFrameReadyEvents = true;
    engine::Ref<HandwritingChallengeComponent> self(this);
    // Registered under this object and a name; _takeGuide must use the same pair to remove it.
    player->frameReady.addListener(this, "_onReadyFrame", [self](engine::VideoPlayer& source, int64_t frame) {
        if (self) self->_onReadyFrame(source, frame);
    });
    // A clip whose count of pictures was only estimated may end before the picture counted last.
    player->loopPointReached.addListener(this, "_onVideoEnd", [self](engine::VideoPlayer& source) {
        // An end reported before the first picture, or after the guide was taken, is ignored,
        // because the flag is false in both cases.
        if (self && self->_hasTransitioned) self->_takeGuide(source);
    });
    // A file that does not play leaves the learner a way on, without a guide.
    player->errorReceived.addListener(this, "_onVideoError", [self](engine::VideoPlayer&, const std::string&) {
        if (!self) return;
        self->_canContinue = true;
        self->SetCurrentContinueBtnInteractable(true);
    });
}

// Works in two phases. The first picture sends the hidden player close to the end and opens the
// full-screen film; later ones are skipped until the last, which becomes the guide. In a clip of
// 100 pictures it jumps to 90, passes over 90 to 98 and takes 99.
void HandwritingChallengeComponent::_onReadyFrame(engine::VideoPlayer& source, int64_t frameIndex) {
    if (!_hasTransitioned) {
        // The learner watches full screen while the hidden panel runs on to the last picture.
        _canContinue = true;
        _hasTransitioned = true;
        // Clips shorter than ten pictures restart at 0 rather than at a negative index: 6 - 10
        // gives -4, raised to 0.
        source.setFrame(std::max<int64_t>(0, source.frameCount() - 10));
        engine::FullScreenMovie::play("file://" + _vidPath, UserDataManager::instance().getVideoBGColour().toColor(),
                                      engine::FullScreenMovieControlMode::CancelOnInput);
        SetCurrentContinueBtnInteractable(true);
        return;
    }
    // Indices start at 0, so the last picture is the count less one.
    if (frameIndex < source.frameCount() - 1) return;
    _takeGuide(source);
}

// Ends the hidden run, reached by the last picture or by the end of the clip, whichever comes
// first. The listeners go before the video is ended, so nothing it still reports can take the
// guide twice.
void HandwritingChallengeComponent::_takeGuide(engine::VideoPlayer& source) {
    _canContinue = true;
    _hasTransitioned = false;
    source.frameReady.removeListener(this, "_onReadyFrame");
    source.loopPointReached.removeListener(this, "_onVideoEnd");
    source.errorReceived.removeListener(this, "_onVideoError");
    // The picture is copied into the guide before endVideo closes the playback. If the player has
    // no texture, the learner still goes on, only without a new guide.
    if (auto frame = source.texture()) applyTracingGuide(*frame);
    if (videoPlayer) videoPlayer->endVideo();
    SetCurrentContinueBtnInteractable(true);
}

// ---- sections ----

void HandwritingChallengeComponent::_startSectionTransition() {
    // Must happen before the slide, while _draw is still the tracing surface; _initDrawing
    // replaces it afterwards.
    if (_stage == Stage::Trace) clearDrawn();
    startStep(_transitionSections(false));
}

// Slides the sections one width to the left and then sets up the next stage. When _canContinue is
// false the slide is left out, but after a short wait the stage still advances. With
// moveTwoSections, this run only slides and starts a second one, which slides again and does the
// stage set-up.
engine::Step HandwritingChallengeComponent::_transitionSections(bool moveTwoSections) {
    if (_canContinue) {
        // Held false while the sections move, so that another run cannot start a second slide from
        // a position in between.
        _canContinue = false;
        co_await engine::endOfFrame();
        // Falls back to 750 when no panel gives the width.
        const float width = aspectFitPanel ? aspectFitPanel->rect().width : 750.0f;
        engine::Transform* video = videoContainer ? videoContainer->transform() : nullptr;
        if (video) {
            const float destX = video->localPosition().x - width;
            while (true) {
                const float step = -kSlideSpeed * static_cast<float>(engine::Time::deltaTime());
                const auto v = video->localPosition();
                // Stops before the step that would reach or pass the target. With a width of 750
                // at 60 frames per second each step is -80: nine steps reach -720, and the tenth
                // would give -800, so the loop ends there.
                if (v.x + step <= destX) break;
                for (auto* section : {videoContainer.get(), tracingContainer.get(), drawingContainer.get()}) {
                    if (!section) continue;
                    const auto p = section->transform()->localPosition();
                    section->transform()->setLocalPosition({p.x + step, p.y, p.z});
                }
                co_await engine::nextFrame();
            }
            const float y = video->localPosition().y;
            // The remaining distance is covered by setting exact positions, so frame timing leaves
            // no error to add up over two slides. After the second slide the video stands at
            // -1500, the tracing at -750 and the drawing at 0.
            video->setLocalPosition({destX, y, 0});
            if (tracingContainer) tracingContainer->transform()->setLocalPosition({destX + width, y, 0});
            if (drawingContainer) drawingContainer->transform()->setLocalPosition({destX + 2 * width, y, 0});
        }
        _canContinue = true;
        if (moveTwoSections) startStep(_transitionSections(false));
    } else {
        co_await engine::nextFrame();
    }
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    if (moveTwoSections) co_return;
    // One run advances at most one stage, and in the drawing stage there is nothing further to set
    // up.
    if (_stage == Stage::Video) {
        _initTracing(false);
    } else if (_stage == Stage::Trace) {
        _initDrawing();
    }
}

void HandwritingChallengeComponent::_initTracing(bool dontPlayAudio) {
    // Set first, so that the call below disables the tracing button and not the video button.
    _stage = Stage::Trace;
    // The search includes inactive children, so a surface that is switched off is found as well.
    _draw = tracingContainer ? tracingContainer->getComponentInChildren<DrawPortraitComponent>(true) : nullptr;
    if (_draw) _draw->Init(this);
    SetCurrentContinueBtnInteractable(false);
    if (!dontPlayAudio) onPlayAudio();
}

void HandwritingChallengeComponent::_initDrawing() {
    _stage = Stage::Draw;
    // The tracing surface is switched off before _draw points to the new one; afterwards there
    // would be no reference left here to do it with.
    if (_draw) _draw->setEnabled(false);
    _draw = drawingContainer ? drawingContainer->getComponentInChildren<DrawPortraitComponent>(true) : nullptr;
    if (_draw) _draw->Init(this);
    SetCurrentContinueBtnInteractable(false);
    clearDrawn();
    onPlayAudio();
}

// Empties the surface and disables the continue button together, so a cleared sheet cannot be sent
// on.
void HandwritingChallengeComponent::clearDrawn() {
    if (_draw) _draw->Clear();
    SetCurrentContinueBtnInteractable(false);
}

// ---- upload and result ----

void HandwritingChallengeComponent::_startComparison() {
    if (continueButton) continueButton->onClick.removeAllListeners();
    startStep(_sendImage());
}

// Does nothing without a surface or a texture. The PNG is made before the wait, so it holds the
// drawing as it was when the button was pressed.
engine::Step HandwritingChallengeComponent::_sendImage() {
    if (!_draw || !_draw->texture2D) co_return;
    const std::string png = _draw->texture2D->encodeToPNG();
    const auto drawn = _draw->texture2D;
    co_await engine::endOfFrame();
    uploadForRecognition(std::vector<uint8_t>(png.begin(), png.end()), drawn);
}

// Has three ends: a readable accuracy leads to ShowFeedback, while a missing upload service, a
// failed request or a reply without an accuracy all lead to ShowResultsError.
void HandwritingChallengeComponent::uploadForRecognition(const std::vector<uint8_t>& png,
                                                         const std::shared_ptr<engine::Texture>& drawn) {
    auto* uploads = engine::GameObject::findObjectOfType<UserDownloadComponent>();
    if (!uploads) {
        ShowResultsError();
        return;
    }
    engine::Ref<HandwritingChallengeComponent> self(this);
    uploads->uploadChallengeImage(
        png, uploadFileName, letter_, uploadType,
        [self, drawn](const std::string& reply) {
            if (!self) return;
            const auto accuracy = HandwritingReply::readAccuracy(reply);
            if (!accuracy) {
                self->ShowResultsError();
                return;
            }
            self->ShowFeedback(drawn, *accuracy);
        },
        [self] {
            if (self) self->ShowResultsError();
        });
}

void HandwritingChallengeComponent::ShowResultsError() {
    _showPopUp("LQuitHeader", "LChallenge37PromptResultsError");
    // The flag keeps a single registration even if the error is shown again before a button is
    // pressed; otherwise one press would start several uploads.
    if (popUp && popUp->eventsDispatcher() && !_popUpListening) {
        _popUpListening = true;
        popUp->eventsDispatcher()->listenerAdd(
            EventsDispatcher::Callback<PressEvent>(this, &HandwritingChallengeComponent::_onResultsPopUpButtonPress));
    }
}

void HandwritingChallengeComponent::_onResultsPopUpButtonPress(const PressEvent& e) {
    // Flag and listener are cleared together before the choice is handled, so an upload that fails
    // again can register anew.
    _popUpListening = false;
    popUp->eventsDispatcher()->listenerRemove(
        EventsDispatcher::Callback<PressEvent>(this, &HandwritingChallengeComponent::_onResultsPopUpButtonPress));
    popUp->gameObject()->setActive(false);
    if (e.buttonID == PopUpDialogControllerOption::EnumButons::OK) {
        // The surface was not cleared, so this sends the same drawing again.
        _startComparison();
        return;
    }
    // The upload took the drawing button's listener: give it back, so the learner can send again.
    _setButtonClick(drawingContinueBtn.get(), &HandwritingChallengeComponent::_startComparison);
}

// Shows the sent drawing on both the shrinking panel and the result panel. The button loses its
// action until the animation ends and gives it a new one, depending on the accuracy.
void HandwritingChallengeComponent::ShowFeedback(const std::shared_ptr<engine::Texture>& drawnImgTexture,
                                                 float accuracy) {
    if (drawnImg) drawnImg->texture = drawnImgTexture;
    if (drawingPanelImg) drawingPanelImg->texture = drawnImgTexture;
    _setButtonClick(drawingContinueBtn.get(), nullptr);
    if (drawingContainer) {
        if (auto* tryAgain = drawingContainer->transform()->find("TryAgainText")) tryAgain->gameObject()->setActive(false);
    }
    startStep(_playResultsAnim(accuracy));
}

// Shrinks the drawing away over one second, lets the drawn and the example picture pop up in turn,
// then fills in the result and reports the answer. Reporting comes last, because onResult enables
// the button that has been rewired here.
engine::Step HandwritingChallengeComponent::_playResultsAnim(float accuracy) {
    engine::Transform* drawingPanel = drawingPanelImg ? drawingPanelImg->transform() : nullptr;
    float drawnScale = 1;
    if (drawingTaskText && drawingTaskText->transform()->parent()) {
        drawingTaskText->transform()->parent()->gameObject()->setActive(false);
    }
    while (drawnScale > 0 && drawingPanel) {
        co_await engine::endOfFrame();
        drawnScale -= static_cast<float>(engine::Time::deltaTime());
        // The last step can pass zero, for example 0.01 - 0.016, and a negative scale would mirror
        // the panel.
        drawingPanel->setLocalScale({std::max(drawnScale, 0.0f), std::max(drawnScale, 0.0f), 1});
    }
    if (drawingPanel) drawingPanel->gameObject()->setActive(false);
    drawnScale = 0;
    float exampleScale = 0;
    bool drawnGrowing = true, exampleGrowing = true;
    // Grows by 2 per second up to 1.2, then shrinks by 1 per second until it is no longer above 1.
    // One picture therefore takes about 0.6 + 0.2 seconds, at any frame rate.
    auto advance = [](float& scale, bool& growing) {
        const auto dt = static_cast<float>(engine::Time::deltaTime());
        if (growing) {
            scale += 2 * dt;
            if (scale >= 1.2f) growing = false;
        } else if (scale > 1) {
            scale -= dt;
        }
    };
    while (true) {
        co_await engine::endOfFrame();
        advance(drawnScale, drawnGrowing);
        // The example starts when the drawing is half grown, about 0.25 seconds later. The drawing
        // never falls below 0.5 again, so once started the example keeps moving, and since it
        // finishes last it alone ends the loop.
        if (drawnScale >= 0.5f) advance(exampleScale, exampleGrowing);
        if (!exampleGrowing && exampleScale <= 1) {
            // Sets the final size exactly, since the last shrinking step may land a little under
            // 1, such as 0.99.
            if (drawnImgPanel) drawnImgPanel->setLocalScale({1, 1, 1});
            if (exampleImgPanel) exampleImgPanel->setLocalScale({1, 1, 1});
            break;
        }
        if (drawnImgPanel) drawnImgPanel->setLocalScale({drawnScale, drawnScale, 1});
        if (exampleImgPanel) exampleImgPanel->setLocalScale({exampleScale, exampleScale, 1});
    }
    if (resultsComp) resultsComp->gameObject()->setActive(true);
    // A negative accuracy is no success: it counts, and shows, as none.
    if (!(accuracy > 0)) accuracy = 0;
    // Stored before onAnswer is called, because onResult computes the reported score from it.
    _accuracy = accuracy;
    std::string answer;
    if (accuracy != 0) {
        const auto* word = _options.empty() ? nullptr : std::get_if<std::shared_ptr<WordDataModel>>(&_options.front());
        answer = word && *word ? (*word)->wordID : std::string{};
        _setButtonClick(drawingContinueBtn.get(), &HandwritingChallengeComponent::onChallengeEnd);
        // Halves round to the even number: 0.87 shows as 87, and 0.125 gives 12.5 and shows as 12.
        const int32_t percent = engine::text::roundHalfEvenToInt32(static_cast<double>(accuracy) * 100.0);
        if (resultsText1) {
            resultsText1->setText(ChallengeSupport::text("LHandwritingGreatWork"));
            resultsText1->gameObject()->setActive(true);
        }
        if (resultsText2) {
            std::string line = ChallengeSupport::text("LHandwritingScore");
            const std::string marker = "{ACCURACY}";
            // A translation without the marker is shown unchanged.
            if (auto at = line.find(marker); at != std::string::npos) line.replace(at, marker.size(), std::to_string(percent));
            resultsText2->setText(line);
            resultsText2->gameObject()->setActive(true);
        }
    } else {
        _setLabel(drawingContinueBtn.get(), "LChallenge37PromptTryAgainUnlocalised");
        // With no accuracy the same button starts a new attempt instead of ending the challenge,
        // and the answer stays empty.
        _setButtonClick(drawingContinueBtn.get(), &HandwritingChallengeComponent::_retryDrawing);
    }
    if (resultsComp) resultsComp->showResults(accuracy);
    onAnswer(LessonChallengeAnswerEvent(_createAnswerList(answer), 0, 1));
}

// Lets one answer through per attempt; _retryDrawing clears the flag for the next. The other two
// values of the event are always passed on as 0 and 1, whatever came in.
void HandwritingChallengeComponent::onAnswer(const LessonChallengeAnswerEvent& eventData) {
    if (_answered) return;
    BaseLessonChallengeComponent::onAnswer(LessonChallengeAnswerEvent(eventData.answerWordIDs, 0, 1));
    _answered = true;
}

void HandwritingChallengeComponent::onResult(const std::string& correctWord, const std::string& displayText,
                                             bool correct) {
    BaseLessonChallengeComponent::onResult(correctWord, displayText, correct);
    onEnableContinue(correctWord);
    // Enabled for right and wrong results alike, because the button either ends the challenge or
    // offers the retry.
    if (drawingContinueBtn) {
        if (auto* image = drawingContinueBtn->getComponent<engine::Image>()) image->color = btnInteractableColour;
        drawingContinueBtn->interactable = true;
    }
    // Reported as a percentage with the same rounding as the result text, so the two agree: 0.87
    // gives 87 in both.
    LessonChallengeReportScoreEvent score(engine::text::roundHalfEvenToInt32(static_cast<double>(_accuracy) * 100.0));
    onReportScore(score);
}

// Undoes what ShowFeedback and _playResultsAnim changed, so the next attempt starts from the same
// layout. Anything newly hidden, scaled or relabelled in those two needs its counterpart here.
void HandwritingChallengeComponent::_retryDrawing() {
    if (drawingTaskText && drawingTaskText->transform()->parent()) {
        drawingTaskText->transform()->parent()->gameObject()->setActive(true);
    }
    if (resultsText1) resultsText1->gameObject()->setActive(false);
    if (resultsText2) resultsText2->gameObject()->setActive(false);
    // Without this, onAnswer would drop the result of the new attempt.
    _answered = false;
    _setLabel(drawingContinueBtn.get(), "GContinue");
    _setButtonClick(drawingContinueBtn.get(), &HandwritingChallengeComponent::_startComparison);
    SetCurrentContinueBtnInteractable(false);
    if (drawingContainer) {
        if (auto* tryAgain = drawingContainer->transform()->find("TryAgainText")) tryAgain->gameObject()->setActive(true);
    }
    // Both result pictures go back to zero size, from which the next animation lets them grow.
    if (exampleImgPanel) exampleImgPanel->setLocalScale({0, 0, 0});
    if (drawnImgPanel) drawnImgPanel->setLocalScale({0, 0, 0});
    if (resultsComp) resultsComp->gameObject()->setActive(false);
    if (drawingPanelImg) {
        drawingPanelImg->gameObject()->setActive(true);
        drawingPanelImg->transform()->setLocalScale({1, 1, 1});
        // Releases the drawing that was sent, so it does not reappear on the restored panel.
        drawingPanelImg->texture.reset();
    }
    onChallengeEvent(LessonChallengeEvent(DataDefsManager::instance().analyticsDefs.mixpanel.lessonHandwritingChallengeRetryEvent, {}));
    if (_draw) _draw->Clear();
}

// Also the drawing button's action after a successful result. The continue button's listeners are
// removed before the base class ends the challenge, so pressing it again cannot trigger them.
void HandwritingChallengeComponent::onChallengeEnd() {
    if (continueButton) continueButton->onClick.removeAllListeners();
    BaseLessonChallengeComponent::onChallengeEnd();
}
