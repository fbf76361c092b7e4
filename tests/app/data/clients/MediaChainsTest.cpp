// The media chains of the content client, and the audio and video download components, against media
// that the local server serves from memory.

#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "app/data/AudioDownloadComponent.h"
#include "app/data/LanguagesDownloadComponent.h"
#include "app/data/VideoDownloadComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "tests/app/data/clients/ClientTestFixture.h"

namespace clienttest {
namespace {

using Strings = std::vector<std::string>;
using quorvia::server::Reply;

// Starts and ends with a slash: url() puts it straight after the base address, and cutting its
// length off a request path leaves the bare file name.
constexpr const char* mediaRoot = "/chain-media/";

// A mono 16-bit WAV of `samples` silent samples.
std::string wav(int32_t samples) {
    // Appends the low byte first, as WAV wants its numbers: 8000 is 0x1F40, so with four bytes it
    // becomes 40 1F 00 00.
    auto le = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // Two bytes a sample: wav(100) carries 200 data bytes after a header of 44, 244 bytes in all.
    const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    std::string out = "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's header make 36, so wav(100) writes 236 here.
    le(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    le(out, 16, 4);
    // Format 1 is plain PCM; the 1 after it is the channel count.
    le(out, 1, 2);
    le(out, 1, 2);
    le(out, 8000, 4);
    // Bytes per second, which must agree with the fields around it: 8000 samples of 2 bytes.
    // Change the rate, the channels or the bit depth and this value and the block size below
    // change too.
    le(out, 16000, 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out += "data";
    le(out, dataBytes, 4);
    out.append(dataBytes, '\0');
    return out;
}

// Files by name: ".png" a picture, ".wav" and ".ogg" a sound, ".mp4" some bytes that change with
// `version`; a name holding "missing" is never there, and a name can be made to fail a few times.
struct MediaFiles {
    // serve() holds this for its whole run, so counting down a failure and choosing the reply
    // belong to one request.
    std::mutex mutex;
    std::string png;
    int32_t version = 1;
    // How many more 503 replies a name gives before it is served; a name that is absent or at 0 is
    // served at once.
    std::map<std::string, int32_t> failuresLeft;

    Reply serve(const std::string& name) {
        std::lock_guard lock(mutex);
        // Tested before the failure count, so a "missing" name answers 404 whatever failuresLeft
        // holds for it.
        if (name.find("missing") != std::string::npos) return Reply::error(404, "not found");
        if (auto found = failuresLeft.find(name); found != failuresLeft.end() && found->second > 0) {
            --found->second;
            return Reply::error(503, "busy");
        }
        if (name.ends_with(".png")) return Reply{200, png, "image/png"};
        // The length shows the version: version 1 gives 100 samples, version 2 gives 200. An
        // ".ogg" name gets the same WAV bytes.
        if (name.ends_with(".wav") || name.ends_with(".ogg")) return Reply{200, wav(100 * version), "audio/wav"};
        return Reply{200, video(), "video/mp4"};
    }
    // Takes no lock itself: serve() calls it with the mutex already held, and locking a std::mutex
    // twice on one thread is not allowed.
    std::string video() const { return "video-" + std::to_string(version); }
};

// One instance for the whole program, shared by the route and the tests, so what a test changes
// stays until SetUp resets it.
MediaFiles& media() {
    static MediaFiles files;
    return files;
}

class MediaChains : public ClientTest {
public:
    // The route is added once for the suite and looks into media() at each request, so a test can
    // change the files without touching the route.
    static void SetUpTestSuite() {
        ClientTest::SetUpTestSuite();
        media().png = engine::Texture(2, 2).encodeToPNG();
        server->addPrefixRoute(quorvia::server::Method::Get, mediaRoot, [](const ReceivedRequest& request) {
            return media().serve(request.path.substr(std::string(mediaRoot).size()));
        });
    }

protected:
    // Puts the shared files back to version 1 with no failures pending; otherwise the outcome of a
    // test would depend on those run before it.
    void SetUp() override {
        ClientTest::SetUp();
        {
            std::lock_guard lock(media().mutex);
            media().version = 1;
            media().failuresLeft.clear();
        }
        content = addClient<LanguagesDownloadComponent>();
    }

    // With an empty name this is the address of the media folder itself, which the instructions
    // test passes as its base address.
    static std::string url(const std::string& name) { return server->baseAddress() + mediaRoot + name; }
    // The media files asked for, in order.
    static Strings fetched() {
        // Built from what reached the server, not from what it served, so failed tries and retries
        // are listed too. Requests outside the media folder are left out.
        Strings names;
        for (const auto& request : server->recorder().requests()) {
            if (request.path.starts_with(mediaRoot)) names.push_back(request.path.substr(std::string(mediaRoot).size()));
        }
        return names;
    }
    // Joined without adding a separator, so the data folder and the cache folder must each bring
    // their own.
    std::string cached(const std::string& folder, const std::string& name) const { return dataFolder + folder + name; }
    const CacheDataDefs& folders() const { return DataDefsManager::instance().cacheDefs; }

    // The word starts with no media address set here; a test fills in just the ones whose download
    // it wants to see.
    static std::shared_ptr<WordDataModel> word(const std::string& id) {
        return std::make_shared<WordDataModel>(id, "target-" + id);
    }
    // The lessons are keyed by their id, so lessons in one list need different ids to be kept side
    // by side. The tests expect downloads in the order of the list.
    static std::shared_ptr<LessonDataMap> lessons(std::initializer_list<std::shared_ptr<LessonDataModel>> list) {
        auto map = std::make_shared<LessonDataMap>();
        for (const auto& lesson : list) map->insertOrAssign(lesson->lessonID, lesson);
        return map;
    }
    static std::shared_ptr<LessonDataModel> lesson(const std::string& id,
                                                   std::initializer_list<std::shared_ptr<WordDataModel>> words) {
        auto made = std::make_shared<LessonDataModel>();
        made->lessonID = id;
        for (const auto& w : words) made->words->insertOrAssign(w->wordID, w);
        return made;
    }

    LanguagesDownloadComponent* content = nullptr;
};

// w1 has both addresses and must ask for the photo alone, w2 falls back to its icon, and w3 gets a
// 404 yet still counts as a finished word. Three words and the final "done" make the four reports
// waited for.
TEST_F(MediaChains, WordPicturesTakeThePhotoElseTheIconAndAFailedFileStillAdvances) {
    auto both = word("w1");
    both->photoURL = url("photo1.png");
    both->iconURL = url("icon1.png");
    auto iconOnly = word("w2");
    iconOnly->iconURL = url("icon2.png");
    auto failing = word("w3");
    failing->photoURL = url("missing-photo3.png");
    auto first = lesson("L1", {both, iconOnly, failing});
    auto tip = std::make_shared<LessonTipDataModel>();
    tip->iconURL = url("tip1.png");
    // The second tip has no icon address and must cause no request; the count of four files below,
    // three for words and one for a tip, depends on that.
    first->tips = {tip, std::make_shared<LessonTipDataModel>()};

    Reports reports;
    content->startWordIconsDownload(lessons({first}), reports.mark("done"), reports.mark("word"));
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 4; }));
    // Tip icons download on their own after the words, with no report of their own.
    EXPECT_TRUE(driveUntil([&] { return exists(cached(folders().wordPindletsCache, "tip1.png")); }));
    // Leaves time for a surplus report or request to turn up before the exact comparisons.
    settle();
    EXPECT_EQ(reports.calls, (Strings{"word", "word", "word", "done"}));
    const Strings asked = fetched();
    EXPECT_EQ(Strings(asked.begin(), asked.begin() + 3), (Strings{"photo1.png", "icon2.png", "missing-photo3.png"}));
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked.back(), "tip1.png");
    for (const char* name : {"photo1.png", "icon2.png", "tip1.png"}) {
        EXPECT_TRUE(exists(cached(folders().wordPindletsCache, name))) << name;
    }
    // A failed fetch must not leave an empty or partial file behind that a later run could take
    // for a cached picture.
    EXPECT_FALSE(exists(cached(folders().wordPindletsCache, "missing-photo3.png")));
}

// Five files but four item reports: two words, one sentence and one grammar sentence, with both
// files of w1 counting as a single item. The 404 for w2 does not hold up what follows.
TEST_F(MediaChains, WordAudioFetchesSourceAudioAndSentencesWithOneReportEach) {
    auto twoFiles = word("w1");
    twoFiles->audioURL = url("w1.wav");
    twoFiles->sourceAudioURL = url("w1-source.wav");
    auto oneFile = word("w2");
    oneFile->audioURL = url("missing-w2.wav");
    auto first = lesson("L1", {twoFiles, oneFile});
    auto sentence = std::make_shared<LessonSuperChallengeSentenceData>();
    sentence->audioURL = url("sentence1.wav");
    first->superChallengeData->sentenceChallenges = {sentence};
    // Grammar audio belongs to grammar lessons only.
    auto grammarItem = std::make_shared<LessonSuperChallengeSentenceData>();
    grammarItem->audioURL = url("grammar1.wav");
    // Set on a lesson without the grammar flag, so grammar1.wav must stay out of the exact list of
    // fetched files below.
    first->grammarLessonData->nonExceptionData->regularSentenceChallenges = {grammarItem};
    auto grammar = lesson("L2", {});
    grammar->isGrammarLesson = true;
    auto grammarOwn = std::make_shared<LessonSuperChallengeSentenceData>();
    grammarOwn->audioURL = url("grammar2.wav");
    // Placed among the exceptions, while the unflagged lesson has its sentence among the
    // non-exceptions.
    grammar->grammarLessonData->exceptionData->regularSentenceChallenges = {grammarOwn};

    Reports reports;
    content->startWordAudioDownload(lessons({first, grammar}), reports.mark("done"), reports.mark("item"), true);
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 5; }));
    EXPECT_EQ(reports.calls, (Strings{"item", "item", "item", "item", "done"}));
    EXPECT_EQ(fetched(), (Strings{"w1.wav", "w1-source.wav", "missing-w2.wav", "sentence1.wav", "grammar2.wav"}));
    for (const char* name : {"w1.wav", "w1-source.wav", "sentence1.wav", "grammar2.wav"}) {
        EXPECT_TRUE(exists(cached(folders().wordAudioCache, name))) << name;
    }
}

// Runs the same refresh three times over one cached file: with a 500, with a transfer that is
// stopped, and with a good reply. Just the last may change the file.
TEST_F(MediaChains, ARefreshReplacesTheCachedFileOnlyWhenTheFetchSucceeded) {
    const std::string file = cached(folders().wordVideoCache, "clip.mp4");
    // Text the server never sends, since its videos read "video-1" or "video-2", so an overwrite
    // by any reply would show.
    write(file, "old-video");
    auto clip = word("w1");
    clip->videoURL = url("clip.mp4");
    auto words = lessons({lesson("L1", {clip})});

    for (const auto& failure : {Fault::error(500, "down"), Fault::stall()}) {
        // Faults are keyed by the path on the server, not by the full address that the word
        // carries.
        server->faults().setNext(std::string(mediaRoot) + "clip.mp4", failure);
        Reports reports;
        content->startWordVideoDownload(words, reports.mark("done"), reports.mark("word"));
        // A stalled request never finishes by itself, so this round ends by stopping the chain and
        // expects silence, while the 500 still reports the word and the end.
        if (failure.kind == quorvia::server::FaultKind::Stall) {
            // Interrupted half-way: the cached copy stays as well.
            ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount(std::string(mediaRoot) + "clip.mp4") == 1; }));
            content->stopAllSteps();
            settle();
            EXPECT_TRUE(reports.calls.empty());
        } else {
            ASSERT_TRUE(driveUntil([&] { return reports.size() == 2; }));
            EXPECT_EQ(reports.calls, (Strings{"word", "done"}));
        }
        EXPECT_EQ(read(file), "old-video");
        // The side file used during a refresh must be gone after a failure and after a stop, as
        // well as after a success.
        EXPECT_FALSE(exists(file + ".refresh"));
    }

    // Makes the server send "video-2", which tells a newly fetched file from both the old copy and
    // version 1.
    media().version = 2;
    Reports reports;
    content->startWordVideoDownload(words, reports.mark("done"), reports.mark("word"));
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 2; }));
    EXPECT_EQ(read(file), "video-2");
    EXPECT_FALSE(exists(file + ".refresh"));
}

TEST_F(MediaChains, AssessmentPicturesAreTriedSixTimesAndEveryFailureIsReported) {
    {
        std::lock_guard lock(media().mutex);
        // Two failures let the third try succeed, while 1000 is far beyond the six tries, so
        // never.png uses them all up.
        media().failuresLeft["flaky.png"] = 2;
        media().failuresLeft["never.png"] = 1000;
    }
    Strings calls;
    content->startAssessmentImageDownload(
        {url("flaky.png"), url("never.png"), url("good.png")}, [&] { calls.push_back("loaded"); },
        [&](const std::string& address) { calls.push_back("failed " + address.substr(address.rfind('/') + 1)); },
        [&] { calls.push_back("complete"); });
    // Waits for the last call by its text instead of by a count, so a wrong number of tries shows
    // up in the comparison below with the whole list.
    ASSERT_TRUE(driveUntil([&] { return !calls.empty() && calls.back() == "complete"; }, 20));
    Strings expected = {"failed flaky.png", "failed flaky.png", "loaded"};
    for (int i = 0; i < LanguagesDownloadComponent::assessmentImageAttempts; ++i) expected.push_back("failed never.png");
    // This "loaded" belongs to good.png: a picture whose tries are used up gets no such call, and
    // the chain moves on to the next one.
    expected.insert(expected.end(), {"loaded", "complete"});
    EXPECT_EQ(calls, expected);
    // Three requests for flaky.png, six for never.png and one for good.png. The six is written
    // out, so changing the component's constant makes this line fail.
    EXPECT_EQ(fetched().size(), 3u + 6u + 1u);
    EXPECT_TRUE(exists(cached(folders().assessmentImageCache, "good.png")));
}

// Unlike the pictures, a missing sound gets one try: the whole run is three calls, "loaded", one
// failure and "complete". The stale copy shows that a cached file does not prevent a fetch.
TEST_F(MediaChains, AssessmentAudioIsFetchedAnewAndAFailureIsReportedOnce) {
    write(cached(folders().assessmentAudioCache, "item1.wav"), "stale");
    Strings calls;
    content->startAssessmentAudioDownload(
        {url("item1.wav"), url("missing-item2.wav")}, [&] { calls.push_back("loaded"); },
        [&](const std::string& address) { calls.push_back("failed " + address.substr(address.rfind('/') + 1)); },
        [&] { calls.push_back("complete"); });
    ASSERT_TRUE(driveUntil([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls, (Strings{"loaded", "failed missing-item2.wav", "complete"}));
    EXPECT_EQ(read(cached(folders().assessmentAudioCache, "item1.wav")), wav(100));

    calls.clear();
    // Checked without driving any frames, so the completion must come inside the call itself; the
    // other two callbacks may be null here.
    content->startAssessmentAudioDownload({}, nullptr, nullptr, [&] { calls.push_back("complete"); });
    EXPECT_EQ(calls, (Strings{"complete"})) << "an empty list completes at once";
}

// Three names, one request: CHALLENGE_3 has no base address, CHALLENGE_1 is already cached, and
// CHALLENGE_2 is fetched with ".ogg" added to its name.
TEST_F(MediaChains, InstructionsSkipCachedFilesAndNeedAnAddress) {
    write(cached(folders().audioInstructionsCache, "CHALLENGE_1.ogg"), "cached");
    content->startDownloadLessonAudioInstructions("", {"CHALLENGE_3"});
    content->startDownloadLessonAudioInstructions(url(""), {"CHALLENGE_1", "CHALLENGE_2"});
    // These downloads take no callback, so the arrival of the file is the sign that the work is
    // done.
    ASSERT_TRUE(driveUntil([&] { return exists(cached(folders().audioInstructionsCache, "CHALLENGE_2.ogg")); }));
    settle();
    EXPECT_EQ(fetched(), (Strings{"CHALLENGE_2.ogg"}));
    EXPECT_EQ(read(cached(folders().audioInstructionsCache, "CHALLENGE_1.ogg")), "cached");
}

TEST_F(MediaChains, StoppingTheComponentEndsEveryChainWithoutFurtherCallbacks) {
    // Holds the category chain at its second photo: a.png has been reported, and c.png must never
    // be.
    server->faults().setNext(std::string(mediaRoot) + "b.png", Fault::stall());
    Reports reports;
    content->startCategoryPhotosDownload({url("a.png"), url("b.png"), url("c.png")}, reports.mark("photo"),
                                         reports.mark("done"), reports.mark("fail"));
    Strings assessment;
    // A second kind of chain, busy with failing tries at the moment of the stop, to show that the
    // stop reaches both.
    content->startAssessmentImageDownload({url("missing-x.png")}, [&] { assessment.push_back("loaded"); },
                                          [&](const std::string&) { assessment.push_back("failed"); },
                                          [&] { assessment.push_back("complete"); });
    ASSERT_TRUE(driveUntil([&] { return server->faults().heldCount(std::string(mediaRoot) + "b.png") == 1; }));
    content->stopAllSteps();
    // How many tries have failed by now depends on timing, so the test compares with this count
    // instead of a fixed number.
    const size_t assessmentCalls = assessment.size();
    settle();
    EXPECT_EQ(reports.calls, (Strings{"photo"}));
    EXPECT_EQ(assessment.size(), assessmentCalls);
    EXPECT_TRUE(std::find(assessment.begin(), assessment.end(), "complete") == assessment.end());
}

// A photo that fails is still reported as "photo" and does not trigger "fail": two files and the
// end give three reports.
TEST_F(MediaChains, CategoryPhotosReportEveryFileAndAnEmptyListEndsAtOnce) {
    Reports reports;
    content->startCategoryPhotosDownload({url("a.png"), url("missing-b.png")}, reports.mark("photo"),
                                         reports.mark("done"), reports.mark("fail"));
    ASSERT_TRUE(driveUntil([&] { return reports.size() == 3; }));
    EXPECT_EQ(reports.calls, (Strings{"photo", "photo", "done"}));

    Reports empty;
    content->startCategoryPhotosDownload({}, empty.mark("photo"), empty.mark("done"), empty.mark("fail"));
    content->startWordIconsDownload(std::make_shared<LessonDataMap>(), empty.mark("done"), empty.mark("word"));
    // No frame is driven after the two starts, so both chains must report their end before they
    // return.
    EXPECT_EQ(empty.calls, (Strings{"done", "done"}));
}

// ---- the audio and video components ----

TEST_F(MediaChains, AudioIsDownloadedOnceThenServedFromTheDevice) {
    auto* audio = addClient<AudioDownloadComponent>();
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    auto collect = [&](std::shared_ptr<engine::AudioClip> clip) { clips.push_back(std::move(clip)); };
    audio->downloadAudio(url("hello.wav"), folders().wordAudioCache, collect);
    // The first file has to be on the device before the second request starts, or that one would
    // go to the server as well.
    ASSERT_TRUE(driveUntil([&] { return clips.size() == 1; }));
    audio->downloadAudio(url("hello.wav"), folders().wordAudioCache, collect);
    audio->downloadAudio(url("missing-hello.wav"), folders().wordAudioCache, collect);
    ASSERT_TRUE(driveUntil([&] { return clips.size() == 3; }));
    ASSERT_NE(clips[0], nullptr);
    ASSERT_NE(clips[1], nullptr);
    // 100 samples is the length for version 1, so the clip from the device was really decoded.
    EXPECT_EQ(clips[1]->samples(), 100);
    EXPECT_EQ(clips[2], nullptr);
    // hello.wav was wanted twice and appears once; a failed download hands over a null clip.
    EXPECT_EQ(fetched(), (Strings{"hello.wav", "missing-hello.wav"}));
}

TEST_F(MediaChains, AVideoDownloadReportsItsOwnRequestWhateverTheOutcome) {
    auto* video = addClient<VideoDownloadComponent>();
    // Empty until a callback runs, so a callback that never came cannot pass for an outcome.
    std::optional<engine::net::Outcome> videoOutcome, iconOutcome;
    size_t iconBytes = 0;
    int32_t calls = 0;
    bool slotHeld = false;
    video->startStep(video->startVideoDownload(url("missing-clip.mp4"), [&](const engine::net::Request& request) {
        ++calls;
        videoOutcome = request.outcome();
        // Has to be read inside the callback: the component still holds the request at this point
        // and lets go of it afterwards, as the last check shows.
        slotHeld = video->webRequestVideo.get() == &request;
    }));
    video->startStep(video->startVideoIconDownload(url("icon.png"), [&](const engine::net::Request& request) {
        ++calls;
        iconOutcome = request.outcome();
        iconBytes = request.bytes().size();
    }));
    ASSERT_TRUE(driveUntil([&] { return calls == 2; }));
    settle();
    EXPECT_EQ(calls, 2);
    // The 404 is an answer from the server, hence a protocol error and not a connection error. The
    // icon request beside it must keep its own success.
    EXPECT_EQ(videoOutcome, engine::net::Outcome::ProtocolError);
    EXPECT_EQ(iconOutcome, engine::net::Outcome::Success);
    EXPECT_EQ(iconBytes, media().png.size());
    EXPECT_TRUE(slotHeld);
    EXPECT_EQ(video->webRequestVideo, nullptr);
}

}  // namespace
}  // namespace clienttest
