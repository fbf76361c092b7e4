#pragma once

// "Scene_Settings": account, audio, actions, class joining and account deletion.
void registerSettingsScene();

namespace engine {
class Transform;
}
class AudioSettings;
class JoinClassComponent;
class JoinClassSuccessComponent;

namespace social {
// The card with the music and sound-effect switches; the two labels are its "MusicLabel" and "SFXLabel".
AudioSettings* makeAudioCard(engine::Transform* parent);
// The classroom-code form and its success screen, hidden, over `parent`.
JoinClassComponent* makeJoinClassPanel(engine::Transform* parent);
JoinClassSuccessComponent* makeJoinClassSuccess(engine::Transform* parent);
}  // namespace social
