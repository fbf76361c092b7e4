// The content media chains: which files are fetched, in which order, and what is reported.

#include <filesystem>
#include <system_error>

#include "app/data/DataDefsManager.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/services/CacheManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"

using engine::platform::Files;

namespace {

// Returns a reference into the shared definitions, so nothing is copied and each call reads the
// current folder names.
const CacheDataDefs& folders() { return DataDefsManager::instance().cacheDefs; }

// A refreshed file is fetched under this name and renamed over the cached copy once it is complete.
std::string refreshName(const std::string& fileName) { return fileName + ".refresh"; }

// Calling an empty std::function throws, so the optional callbacks of the chains go through this
// test.
void call(const std::function<void()>& callback) {
    if (callback) callback();
}

// The audio addresses of a lesson's sentence challenges, in the order they are fetched, one group per list.
std::vector<std::vector<std::string>> sentenceAudioGroups(const LessonDataModel& lesson) {
    // Each challenge list gives one group, even an empty one. A grammar lesson with super
    // challenges and both grammar parts has 5 + 3 + 3 = 11 groups; a lesson with neither has none.
    std::vector<std::vector<std::string>> groups;
    // Generic because the lists hold different challenge types that have an audioURL in common.
    // Null items are dropped, but an empty address is kept and later counts as a file of its own.
    auto addressesOf = [](const auto& items) {
        std::vector<std::string> addresses;
        for (const auto& item : items) {
            if (item) addresses.push_back(item->audioURL);
        }
        return addresses;
    };
    if (const auto& super = lesson.superChallengeData) {
        groups.push_back(addressesOf(super->sentenceChallenges));
        groups.push_back(addressesOf(super->sentenceAudioChallenges));
        groups.push_back(addressesOf(super->sentenceGapFillChallenges));
        groups.push_back(addressesOf(super->writingChallenges));
        groups.push_back(addressesOf(super->listeningComprehensionChallenges));
    }
    if (lesson.isGrammarLesson && lesson.grammarLessonData) {
        // The part without exceptions comes first. Either part may be missing and then adds no
        // groups.
        for (const auto& part : {lesson.grammarLessonData->nonExceptionData, lesson.grammarLessonData->exceptionData}) {
            if (!part) continue;
            groups.push_back(addressesOf(part->lettersSentenceChallenges));
            groups.push_back(addressesOf(part->wordsSentenceChallenges));
            groups.push_back(addressesOf(part->regularSentenceChallenges));
        }
    }
    return groups;
}

}  // namespace

// Downloads one file and, when refreshing, swaps it in only after it has arrived: "a.ogg" is
// fetched as "a.ogg.refresh" and then renamed to "a.ogg". The loaded flag is a reference to a
// variable of the caller, so this step must be awaited by a coroutine that keeps the variable
// alive. The flag is written only at the very end.
engine::Step LanguagesDownloadComponent::_fetchMedia(MediaKind kind, std::string url, std::string folder, bool refresh,
                                                     bool& loaded, std::string fileName) {
    CacheManager& cache = CacheManager::instance();
    // A name given by the caller takes precedence; otherwise it is derived from the address. Two
    // addresses that yield the same name share one cached file in a folder.
    if (fileName.empty()) fileName = CacheManager::getFileNamefromURL(url);
    const std::string fetchedName = refresh ? refreshName(fileName) : fileName;
    // May hold no path. The download is still attempted then, but the deleting and renaming around
    // it are left out.
    const auto fetchedPath = cache.contentFilePath(folder, fetchedName);
    // A leftover of an interrupted refresh must not be taken for a fresh copy.
    if (refresh && fetchedPath) Files::deleteFile(*fetchedPath);

    // Stays false unless a callback delivers media. The callbacks may capture it by reference
    // because this coroutine's frame remains in place while it awaits the download.
    bool arrived = false;
    switch (kind) {
        case MediaKind::Picture:
            co_await cache.downloadImage(url, folder, fetchedName, [&arrived](std::shared_ptr<engine::Texture> picture) {
                arrived = picture != nullptr;
            });
            break;
        case MediaKind::Audio:
            co_await cache.downloadAudio(url, folder, fetchedName, [&arrived](std::shared_ptr<engine::AudioClip> clip) {
                arrived = clip != nullptr;
            });
            break;
        case MediaKind::Video:
            co_await cache.downloadVideo(url, folder, fetchedName,
                                         [&arrived](std::shared_ptr<std::vector<uint8_t>> bytes) {
                                             arrived = bytes != nullptr;
                                         });
            break;
    }

    // Without refresh the file was fetched under its final name, so there is nothing to move or
    // tidy up.
    if (refresh && fetchedPath) {
        const auto cachedPath = cache.contentFilePath(folder, fileName);
        // The old copy is replaced only if the media arrived, the final path is known and the new
        // file is really on disk. Otherwise the temporary file is removed and the cached copy
        // stays as it was.
        if (arrived && cachedPath && Files::fileExists(*fetchedPath)) {
            std::error_code error;
            // The rename replaces an existing file of that name, so the old copy need not be
            // deleted first and there is no moment without one. The overload with an error code
            // does not throw; on failure the old copy is kept and the temporary one removed.
            std::filesystem::rename(*fetchedPath, *cachedPath, error);
            if (error) {
                engine::Debug::logWarning("LanguagesDownloadComponent: could not replace a cached file");
                Files::deleteFile(*fetchedPath);
            }
        } else {
            Files::deleteFile(*fetchedPath);
        }
    }
    // Tells whether the download delivered media, not whether the rename worked: after a failed
    // rename it is still true.
    loaded = arrived;
}

// ---- category photos, word pictures, tip icons, logo ----

void LanguagesDownloadComponent::startCategoryPhotosDownload(std::vector<std::string> categoryPhotoURLs,
                                                             Callback onPhotoDownloaded, Callback onSuccess,
                                                             Callback /*onFail*/) {
    // The coroutine takes its arguments by value, so the moved list and callbacks live in its
    // frame for as long as the chain runs. The other start methods rely on the same rule.
    startStep(_downloadCategoryPhotos(std::move(categoryPhotoURLs), std::move(onPhotoDownloaded), std::move(onSuccess)));
}

// The photo callback counts finished attempts, not successes: four addresses with one failure
// still give four calls. onSuccess then follows once, also for an empty list, and says only that
// the chain has ended.
engine::Step LanguagesDownloadComponent::_downloadCategoryPhotos(std::vector<std::string> urls,
                                                                 Callback onPhotoDownloaded, Callback onSuccess) {
    for (const std::string& url : urls) {
        bool loaded = false;
        co_await _fetchMedia(MediaKind::Picture, url, folders().wordPindletsCache, true, loaded);
        call(onPhotoDownloaded);
    }
    call(onSuccess);
}

void LanguagesDownloadComponent::startWordIconsDownload(std::shared_ptr<LessonDataMap> words, Callback onSuccess,
                                                        Callback onWordDownload) {
    startStep(_downloadWordIcons(std::move(words), std::move(onSuccess), std::move(onWordDownload)));
}

// Reports once per non-null word; tip icons are not counted. A null map leads straight to
// onSuccess.
engine::Step LanguagesDownloadComponent::_downloadWordIcons(std::shared_ptr<LessonDataMap> words, Callback onSuccess,
                                                            Callback onWordDownload) {
    if (words) {
        // The shared pointer in the frame keeps the map alive, but the loops hold iterators across
        // each await. Lessons and words must not be added or removed while the chain runs.
        for (const auto& [lessonID, lesson] : *words) {
            if (!lesson) continue;
            if (lesson->words) {
                for (const auto& [wordID, word] : *lesson->words) {
                    if (!word) continue;
                    // The photo is preferred and the icon is the substitute. If both are empty,
                    // the fetch is still tried with an empty address and the word is still
                    // reported, so the count matches the number of words.
                    const std::string& url = word->photoURL.empty() ? word->iconURL : word->photoURL;
                    bool loaded = false;
                    co_await _fetchMedia(MediaKind::Picture, url, folders().wordPindletsCache, true, loaded);
                    call(onWordDownload);
                }
            }
            std::vector<std::string> tipIcons;
            for (const auto& tip : lesson->tips) {
                if (tip && !tip->iconURL.empty()) tipIcons.push_back(tip->iconURL);
            }
            // Starts a separate step and does not wait for it. Tip icons load alongside the next
            // lesson's words, and onSuccess may come before they are finished.
            if (!tipIcons.empty()) startTipIconDownload(std::move(tipIcons));
        }
    }
    call(onSuccess);
}

void LanguagesDownloadComponent::startTipIconDownload(std::vector<std::string> items) {
    startStep(_downloadTipIcons(std::move(items)));
}

// Has no callbacks, so neither the end of the chain nor a failed icon is reported to the caller.
engine::Step LanguagesDownloadComponent::_downloadTipIcons(std::vector<std::string> items) {
    for (const std::string& url : items) {
        bool loaded = false;
        co_await _fetchMedia(MediaKind::Picture, url, folders().wordPindletsCache, true, loaded);
    }
}

void LanguagesDownloadComponent::startInstitutionLogoDownload(std::string institutionLogoURL) {
    startStep(_downloadInstitutionLogo(std::move(institutionLogoURL)));
}

// Not a refresh: the logo goes to the cache under its final name, in the same folder as the word
// pictures.
engine::Step LanguagesDownloadComponent::_downloadInstitutionLogo(std::string url) {
    bool loaded = false;
    co_await _fetchMedia(MediaKind::Picture, url, folders().wordPindletsCache, false, loaded);
}

// ---- audio ----

void LanguagesDownloadComponent::startWordAudioDownload(std::shared_ptr<LessonDataMap> words, Callback onSuccess,
                                                        Callback onWordDownload, bool /*downloadSourceAndTarget*/) {
    startStep(_downloadWordAudio(std::move(words), std::move(onSuccess), std::move(onWordDownload)));
}

// Progress is reported once per word, even when it has two audio files, and once per sentence
// address. A lesson with 10 words and 6 sentence addresses gives 16 calls, and a progress total
// has to be counted the same way.
engine::Step LanguagesDownloadComponent::_downloadWordAudio(std::shared_ptr<LessonDataMap> words, Callback onSuccess,
                                                            Callback onWordDownload) {
    // A copy, so all files of this chain go to the same folder even if the definitions change
    // while it is suspended.
    const std::string folder = folders().wordAudioCache;
    if (words) {
        for (const auto& [lessonID, lesson] : *words) {
            if (!lesson) continue;
            if (lesson->words) {
                for (const auto& [wordID, word] : *lesson->words) {
                    if (!word) continue;
                    bool loaded = false;
                    co_await _fetchMedia(MediaKind::Audio, word->audioURL, folder, true, loaded);
                    // The source-language audio is optional and, unlike the word's own audio, is
                    // not refreshed. Its result overwrites the flag, which is harmless as the flag
                    // is not read in this chain.
                    if (!word->sourceAudioURL.empty()) {
                        co_await _fetchMedia(MediaKind::Audio, word->sourceAudioURL, folder, false, loaded);
                    }
                    call(onWordDownload);
                }
            }
            // The groups are built once per lesson, and the loop keeps the returned list alive
            // across the awaits inside it. Sentence audio comes after all words of the same
            // lesson.
            for (const auto& group : sentenceAudioGroups(*lesson)) {
                for (const std::string& url : group) {
                    bool loaded = false;
                    co_await _fetchMedia(MediaKind::Audio, url, folder, false, loaded);
                    call(onWordDownload);
                }
            }
        }
    }
    call(onSuccess);
}

void LanguagesDownloadComponent::startConversationAudioDownload(std::vector<std::string> conversationURLs) {
    startStep(_downloadConversationAudio(std::move(conversationURLs)));
}

engine::Step LanguagesDownloadComponent::_downloadConversationAudio(std::vector<std::string> urls) {
    for (const std::string& url : urls) {
        bool loaded = false;
        co_await _fetchMedia(MediaKind::Audio, url, folders().wordAudioCache, true, loaded);
        // Waits for the next frame after each file, so files that finish at once do not all run
        // within a single frame.
        co_await engine::nextFrame();
    }
}

void LanguagesDownloadComponent::startDownloadLessonAudioInstructions(std::string categoryInstructionURL,
                                                                      std::vector<std::string> challengeIDs) {
    // Without a base address no file address can be formed, so no step is started.
    if (categoryInstructionURL.empty()) return;
    startStep(_downloadLessonAudioInstructions(std::move(categoryInstructionURL), std::move(challengeIDs)));
}

engine::Step LanguagesDownloadComponent::_downloadLessonAudioInstructions(std::string categoryInstructionURL,
                                                                          std::vector<std::string> challengeIDs) {
    const std::string folder = folders().audioInstructionsCache;
    for (const std::string& challengeID : challengeIDs) {
        // The name serves both as the end of the address and as the name in the cache: ID "intro"
        // gives "intro.ogg". The base address must bring its own final slash.
        const std::string fileName = challengeID + ".ogg";
        const auto cachedPath = CacheManager::instance().contentFilePath(folder, fileName);
        // Files already present are passed over, so running this again fetches only what is
        // missing. An ID for which the cache gives no path is skipped as well.
        if (!cachedPath || Files::fileExists(*cachedPath)) continue;
        bool loaded = false;
        // The name is passed explicitly so that the file is stored under exactly the name tested
        // above. A name derived from the address could differ, and the file would then be fetched
        // on every run.
        co_await _fetchMedia(MediaKind::Audio, categoryInstructionURL + fileName, folder, false, loaded, fileName);
        co_await engine::nextFrame();
    }
}

// ---- videos ----

void LanguagesDownloadComponent::startWordVideoDownload(std::shared_ptr<LessonDataMap> words, Callback onSuccess,
                                                        Callback onWordDownload) {
    startStep(_downloadWordVideos(std::move(words), std::move(onSuccess), std::move(onWordDownload)));
}

// Each non-null word is reported once, even if its video address is empty or the fetch fails.
// Lessons without words add nothing to the count.
engine::Step LanguagesDownloadComponent::_downloadWordVideos(std::shared_ptr<LessonDataMap> words, Callback onSuccess,
                                                             Callback onWordDownload) {
    if (words) {
        for (const auto& [lessonID, lesson] : *words) {
            if (!lesson || !lesson->words) continue;
            for (const auto& [wordID, word] : *lesson->words) {
                if (!word) continue;
                bool loaded = false;
                co_await _fetchMedia(MediaKind::Video, word->videoURL, folders().wordVideoCache, true, loaded);
                call(onWordDownload);
            }
        }
    }
    call(onSuccess);
}

void LanguagesDownloadComponent::startDownloadVideo(std::string url, std::string subfolder, std::string filename,
                                                    BytesCallback callback) {
    // Goes directly to the cache without the temporary name used by _fetchMedia, so the caller
    // alone decides folder and file name. The wrapper allows the callback to be empty.
    startStep(CacheManager::instance().downloadVideo(std::move(url), std::move(subfolder), std::move(filename),
                                                     [callback = std::move(callback)](auto bytes) {
                                                         if (callback) callback(std::move(bytes));
                                                     }));
}

// ---- assessment ----

void LanguagesDownloadComponent::startAssessmentAudioDownload(std::vector<std::string> items,
                                                              Callback onSingleAudioDownload,
                                                              AddressCallback onSingleAudioFail, Callback onComplete) {
    startStep(_downloadAssessmentAudio(std::move(items), std::move(onSingleAudioDownload), std::move(onSingleAudioFail),
                                       std::move(onComplete)));
}

// Here the flag is read, so each address ends in exactly one of the two reports. onComplete
// follows even if every address failed, so the caller has to note failures itself.
engine::Step LanguagesDownloadComponent::_downloadAssessmentAudio(std::vector<std::string> items,
                                                                  Callback onItemDownloaded,
                                                                  AddressCallback onItemFailed, Callback onComplete) {
    for (const std::string& url : items) {
        bool loaded = false;
        co_await _fetchMedia(MediaKind::Audio, url, folders().assessmentAudioCache, true, loaded);
        if (loaded) {
            call(onItemDownloaded);
        } else if (onItemFailed) {
            onItemFailed(url);
        }
    }
    call(onComplete);
}

void LanguagesDownloadComponent::startAssessmentImageDownload(std::vector<std::string> items,
                                                              Callback onSingleIconDownload,
                                                              AddressCallback onSingleIconFail, Callback onComplete) {
    startStep(_downloadAssessmentImage(std::move(items), std::move(onSingleIconDownload), std::move(onSingleIconFail),
                                       std::move(onComplete)));
}

// An address that arrives on the third attempt gives two failure reports and then one download
// report; one that never arrives gives six failures and no download. A failure report therefore
// does not mean that the address is finished. Attempts follow one another without a pause.
engine::Step LanguagesDownloadComponent::_downloadAssessmentImage(std::vector<std::string> items,
                                                                  Callback onItemDownloaded,
                                                                  AddressCallback onItemFailed, Callback onComplete) {
    for (const std::string& url : items) {
        // Every failed attempt is reported as a failure, the last one too; the chain then goes on.
        for (int32_t attempt = 1; attempt <= assessmentImageAttempts; ++attempt) {
            bool loaded = false;
            co_await _fetchMedia(MediaKind::Picture, url, folders().assessmentImageCache, true, loaded);
            if (loaded) {
                call(onItemDownloaded);
                // Leaves only the loop over the attempts; the chain goes on with the next address.
                break;
            }
            if (onItemFailed) onItemFailed(url);
        }
    }
    // Reached once every address has either arrived or used up its attempts, and also for an empty
    // list.
    call(onComplete);
}
