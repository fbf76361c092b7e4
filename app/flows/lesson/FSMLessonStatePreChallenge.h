#pragma once
// Decides what the learner does next: the word challenges of the plan word by word (a new word is
// introduced by its flash card), then the super challenges rank by rank, then a grammar lesson's
// items group by group (each group after its tip), and the results when nothing is left.

#include <memory>
#include <string>

#include "app/flows/lesson/FSMLessonState.h"
#include "app/flows/lesson/LessonEvents.h"

namespace engine {
class Button;
}  // namespace engine

class WordCarouselItemButtonPressEvent;

class FSMLessonStatePreChallenge : public FSMLessonState {
public:
    using FSMLessonState::FSMLessonState;
    void awake() override;
    void start() override;
    void update() override {}
    void destroy() override;

    // The word whose plan still has a pending challenge: at random, or in a phonics category the
    // first one holding a pending challenge of the lowest level. None when every plan is done.
    static std::shared_ptr<LessonProgressDataModel> pickWord(const LessonProgressMap& lessonProgress, bool phonics);
    // The first pending challenge of a word's plan; "" when none is.
    static std::string pickChallenge(const LessonProgressDataModel& progress);

private:
    void _setNextWord();
    void _setNextChallenge();
    void _setNextSuperChallenge();
    void _setNextGrammarChallenge();
    void _showFlashCard();
    void _showTip(const std::shared_ptr<LessonTipDataModel>& tipData);
    void _showScreen();
    void _goToChallenge();
    void _onLessonComplete();
    void _onContinue(const LessonStartEvent& eventData);
    void _onTipContinue(const LessonStartEvent& eventData);
    void _showVideo(const std::string& videoPath);
    void _onVideoContinue(const LessonStartEvent& eventData);
    void _onNoteButtonPress(const WordCarouselItemButtonPressEvent& eventData);
    void _playVideo(engine::Button* optionButton, const std::string& videoURL, bool sillyiOSFix);
    void _setWordAudio(bool play);
    void _setChallengeAudio(const std::string& file);

    std::shared_ptr<WordDataModel> _currentWordData;
    std::shared_ptr<LessonProgressDataModel> _validChallenges;
    std::string _selectedChallengeID;
    bool _showingFlashCard = false;
    bool _showingTip = false;
    bool _showingVideo = false;
};
