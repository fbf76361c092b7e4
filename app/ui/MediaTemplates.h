#pragma once
// Builders of the kit's media widgets, for the screens that place them: the long-audio player with
// its play button and seek bar, and the video panel.

namespace engine {
class Transform;
}

class AudioPlayerComponent;
class VideoPanelComponent;

namespace MediaTemplates {

// A player stretched over `holder` as its first child: a play/pause button on the left, then the track
// with its fill and the draggable handle, and a hidden caption "Slider/Notice" over the track.
AudioPlayerComponent* makeAudioPlayer(engine::Transform* holder);

// A hidden panel over the whole of `parent`: a dimmed backdrop, the picture ("VideoPlayer", fitted to the
// video's height) and a close button ("CloseButton") that ends the video.
VideoPanelComponent* makeVideoPanel(engine::Transform* parent);

}  // namespace MediaTemplates
