#pragma once
// Builders of the widgets that the social scenes share and that other scenes carry: the screen's
// header, a vertical scroll list, the sign-out button with its confirmation dialog, the statistics
// panel, the report card and the profile photo panel.

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class InputField;
class Transform;
}  // namespace engine
class AddPhotoPanelComponent;
class FooterBarComponent;
class SliderButton;
class FSMLeaderboardsComponent;
class LeaderboardStats;
class SignOutButton;
class UserReportProfileComponent;

namespace social {

struct Header {
    engine::GameObject* root = nullptr;
    engine::Button* back = nullptr;
    engine::Button* translate = nullptr;
};
// The blue bar at the top with a back arrow, the title and a translate button on the right.
Header makeHeader(engine::Transform* parent, const std::string& title, float height = 140);

// A vertical list over the rectangle of `name`; returns its content, which grows with its rows.
engine::GameObject* makeScrollList(const std::string& name, engine::Transform* parent);

// The sign-out button; its dialog is built under `dialogParent` (the screen's canvas) and hidden.
SignOutButton* makeSignOutButton(engine::Transform* parent, engine::Transform* dialogParent);

// A "My Stats" card with its four rows.
LeaderboardStats* makeStatsPanel(const std::string& name, engine::Transform* parent, bool withTitles);

// The learner's report card: the language band, the avatar and name, and the four figures below.
UserReportProfileComponent* makeReportCard(const std::string& name, engine::Transform* parent);

// The profile photo panel, hidden, stretched over `parent` (the screen's canvas).
AddPhotoPanelComponent* makeAddPhotoPanel(engine::Transform* parent);

// A labelled input field with the "ValidIcon" and "InvalidIcon" children.
engine::InputField* makeField(const std::string& name, engine::Transform* parent);

// The friends leaderboard panel over `parent`, with its own friends client, its table, filter,
// loading and offline panels; its dialogs (messages, add friend, add failed) go under `dialogParent`.
// `type` is a `FSMLeaderboardsComponent::LeaderBoardTypes` value.
FSMLeaderboardsComponent* makeFriendsLeaderboard(engine::Transform* parent, engine::Transform* dialogParent, int type);
// The add-friend dialog with its e-mail and social-network sources and its fail notice, for a board
// whose add button lives elsewhere; hidden until that button shows `board->addFriendsPopUp`.
void addFriendDialogs(FSMLeaderboardsComponent* board, engine::Transform* dialogParent);

// The footer bar along the bottom with the home, profile, scan and change-language options.
FooterBarComponent* makeFooterBar(engine::Transform* parent);

// An on/off slider, `Style::touchTarget` tall.
SliderButton* makeSliderButton(const std::string& name, engine::Transform* parent);

// A copy of the standard pop-up under `canvas` with the two texts; any button closes it.
void showPopup(engine::Transform* canvas, const std::string& header, const std::string& body,
               std::function<void()> onClose = {});

// A row button with a left-aligned label child "Text".
engine::Button* makeActionRow(const std::string& name, engine::Transform* parent, char32_t glyph);

}  // namespace social
