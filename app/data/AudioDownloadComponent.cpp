/*
 * Fetches an audio clip through `CacheManager` as a step of this component, with the cached file's
 * name taken from the address; an empty callback is allowed and skipped.
 */
#include "app/data/AudioDownloadComponent.h"

#include "app/services/CacheManager.h"

void AudioDownloadComponent::downloadAudio(const std::string& URL, const std::string& subfolder,
                                           AudioCallback audioDownloaded) {
    startStep(CacheManager::instance().downloadAudio(
        URL, subfolder, CacheManager::getFileNamefromURL(URL),
        [audioDownloaded = std::move(audioDownloaded)](std::shared_ptr<engine::AudioClip> clip) {
            if (audioDownloaded) audioDownloaded(std::move(clip));
        }));
}
