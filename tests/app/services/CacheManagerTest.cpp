#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "tests/app/data/StoreTestFixture.h"

namespace {

// Steps have to be started on a component; this one adds no behaviour of its own that could affect
// the result.
struct StepRunner : engine::Component {};

}  // namespace

// A fragment is dropped before the name is chosen, but a query forces a hash: apple.png#top stays
// apple.png, while apple.png?v=3#top becomes a hash ending in .png.
TEST(CacheFileNames, LastSegmentWhenSafeElseAHashWithItsExtension) {
    struct Case {
        std::string url;
        std::string name;  // "" for a hashed name
        std::string extension;
    };
    // An encoded slash, a colon, a backslash or a newline in the last segment also forces a hash,
    // though the extension survives. A segment that is empty, "." or ".." has no extension to
    // keep. In the last row the slash before the query leaves the segment empty, so the x.png
    // ahead of it lends nothing.
    const std::vector<Case> cases = {
        {"https://cdn.example/words/apple.png", "apple.png", ""},
        {"https://cdn.example/words/apple.png?v=3#top", "", ".png"},
        {"https://cdn.example/words/apple.png#top", "apple.png", ""},
        {"apple.ogg", "apple.ogg", ""},
        {"https://cdn.example/words/", "", ""},
        {"https://cdn.example/words/..", "", ""},
        {"https://cdn.example/words/.", "", ""},
        {"https://cdn.example/a%2F..%2Fsecret.jpg", "", ".jpg"},
        {"https://cdn.example/C:evil.mp4", "", ".mp4"},
        {"https://cdn.example/a\\..\\b.ogg", "", ".ogg"},
        {std::string("https://cdn.example/a\nb.png"), "", ".png"},
        {"https://cdn.example/words/x.png/?q=1", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string name = CacheManager::getFileNamefromURL(c.url);
        // Hashed names must pass the same check as kept ones, since both are used as file names in
        // the cache.
        EXPECT_TRUE(CacheManager::isSafeFileName(name));
        if (!c.name.empty()) {
            EXPECT_EQ(name, c.name);
        } else {
            // The hash part is 16 characters, so the .jpg row expects 20 in total. Its digits are
            // not compared; only the length and the ending are fixed here.
            EXPECT_EQ(name.size(), 16 + c.extension.size()) << name;
            EXPECT_TRUE(name.ends_with(c.extension)) << name;
        }
    }
    // Same safe segment, one file; different unsafe addresses, different files.
    EXPECT_EQ(CacheManager::getFileNamefromURL("https://a.example/x/w.png"),
              CacheManager::getFileNamefromURL("https://b.example/y/w.png"));
    // Both addresses have an empty last segment, so the hash has to cover more than that segment
    // or the two would share one file.
    EXPECT_NE(CacheManager::getFileNamefromURL("https://a.example/x/"),
              CacheManager::getFileNamefromURL("https://b.example/y/"));
    // A refreshed medium ("?v=") is a file of its own, never the old copy.
    EXPECT_NE(CacheManager::getFileNamefromURL("https://a.example/x/w.png?v=1"),
              CacheManager::getFileNamefromURL("https://a.example/x/w.png?v=2"));
    // The plain address keeps w.png while the versioned one is hashed, so neither can overwrite
    // the other.
    EXPECT_NE(CacheManager::getFileNamefromURL("https://a.example/x/w.png?v=1"),
              CacheManager::getFileNamefromURL("https://a.example/x/w.png"));
}

using CacheFiles = StoreTest;

// Folder and file name are both checked, and a bad one gives nullopt rather than a corrected path.
// The parts are joined without adding a separator, so the folder value has to bring its own
// slashes. userPhotoPath is different: it adds the slash and .png itself.
TEST_F(CacheFiles, PathsStayInsideTheCache) {
    auto& cache = CacheManager::instance();
    const std::string pindlets = DataDefsManager::instance().cacheDefs.wordPindletsCache;
    EXPECT_EQ(cache.contentFilePath(pindlets, "a.png"), dataFolder + pindlets + "a.png");
    EXPECT_EQ(cache.contentFilePath(pindlets, "../../x.png"), std::nullopt);
    EXPECT_EQ(cache.contentFilePath("/../../", "x.png"), std::nullopt);
    EXPECT_EQ(cache.contentFilePath(pindlets, ""), std::nullopt);
    EXPECT_EQ(cache.userPhotoPath("user-1"), dataFolder + "/user-1.png");
    EXPECT_EQ(cache.userPhotoPath("../user-1"), std::nullopt);
    EXPECT_EQ(cache.userPhotoPath(""), std::nullopt);

    // getUserImage makes no callback at all when it has no picture, neither for an unknown user
    // nor for a refused name. getImageFromCache below reports a miss by calling back with null, so
    // callers cannot treat the two alike.
    int32_t calls = 0;
    cache.getUserImage("nobody", [&](auto) { ++calls; });
    cache.getUserImage("../../etc/x", [&](auto) { ++calls; });
    EXPECT_EQ(calls, 0);
    // Starts as a real texture so that the null check further down proves the callback stored
    // null.
    std::shared_ptr<engine::Texture> got = std::make_shared<engine::Texture>(1, 1);
    cache.getImageFromCache("", pindlets, "missing.png", [&](auto picture) {
        ++calls;
        got = picture;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(cache.getHandheldVideoType(true), 2);
    EXPECT_EQ(cache.getHandheldVideoType(false), 2);
}

class CacheFetches : public StoreTest {
protected:
    // The base set-up comes first because the rest builds on it, and the harness exists before the
    // runner that it will step.
    void SetUp() override {
        StoreTest::SetUp();
        harness = std::make_unique<engine::testing::Harness>();
        LanguageDataManager::instance().startSession();
        runner = engine::GameObject::create("Runner")->addComponent<StepRunner>();
        folder = DataDefsManager::instance().cacheDefs.wordVideoCache;
    }
    // Takes things down in the reverse order of SetUp: the harness goes while the base fixture's
    // state still stands.
    void TearDown() override {
        harness.reset();
        StoreTest::TearDown();
    }
    // Runs a step to its end, for at most 200 frames. A step that never finishes therefore fails
    // the expectation instead of hanging the test run.
    void run(engine::Step step) {
        auto handle = runner->startStep(std::move(step));
        for (int i = 0; i < 200 && handle.isRunning(); ++i) harness->step();
        EXPECT_FALSE(handle.isRunning());
    }

    // Held by pointer so that it can be created after the base set-up and destroyed before the
    // base tear-down.
    std::unique_ptr<engine::testing::Harness> harness;
    StepRunner* runner = nullptr;
    std::string folder;
};

TEST_F(CacheFetches, AVideoIsFetchedOnceThenReadFromTheCache) {
    write(path("source/clip.mp4"), "video-bytes");
    const std::string url = "file://" + path("source/clip.mp4");
    auto& cache = CacheManager::instance();
    std::vector<std::string> reports;
    auto report = [&](std::shared_ptr<std::vector<uint8_t>> bytes) {
        reports.push_back(bytes ? std::string(bytes->begin(), bytes->end()) : "<none>");
    };
    run(cache.downloadVideo(url, folder, "clip.mp4", report));
    EXPECT_EQ(read(dataFolder + folder + "clip.mp4"), "video-bytes");

    // With the source gone, the second report can only come from the cached file.
    engine::platform::Files::deleteFile(path("source/clip.mp4"));
    run(cache.downloadVideo(url, folder, "clip.mp4", report));
    EXPECT_EQ(reports, (std::vector<std::string>{"video-bytes", "video-bytes"}));
}

TEST_F(CacheFetches, EmptyAddressesAndEmptyVideosReportNothing) {
    auto& cache = CacheManager::instance();
    write(path("source/empty.mp4"), "");
    int32_t reports = 0;
    int32_t nothing = 0;
    // Two counters are needed: reports shows that the callback ran, nothing that it was handed
    // null. A non-null pointer to an empty buffer would add 0 to nothing and fail the test.
    run(cache.downloadVideo("", folder, "x.mp4", [&](auto bytes) { ++reports, nothing += !bytes; }));
    run(cache.downloadImage("", folder, "x.png", [&](auto picture) { ++reports, nothing += !picture; }));
    run(cache.downloadAudio("", folder, "x.ogg", [&](auto clip) { ++reports, nothing += !clip; }));
    // This source exists but holds zero bytes. That counts as no video: the callback gets null and
    // no empty file is left to be served later.
    run(cache.downloadVideo("file://" + path("source/empty.mp4"), folder, "empty.mp4",
                            [&](auto bytes) { ++reports, nothing += !bytes; }));
    EXPECT_EQ(reports, 4);
    EXPECT_EQ(nothing, 4);
    EXPECT_FALSE(exists(dataFolder + folder + "empty.mp4"));
}

TEST_F(CacheFetches, AFailedCacheWriteStillReportsTheMediaOnce) {
    write(path("source/clip.mp4"), "video-bytes");
    // Takes away the folder the clip would be stored in. Caching is secondary here: the caller
    // must still get the bytes, and only once.
    engine::platform::Files::deleteTree(dataFolder + folder);
    int32_t reports = 0;
    std::string got;
    run(CacheManager::instance().downloadVideo("file://" + path("source/clip.mp4"), folder, "clip.mp4",
                                               [&](auto bytes) {
                                                   ++reports;
                                                   if (bytes) got.assign(bytes->begin(), bytes->end());
                                               }));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(got, "video-bytes");
}

TEST_F(CacheFetches, AnUnsafeFileNameIsNeverWrittenOutsideTheCache) {
    write(path("source/clip.mp4"), "video-bytes");
    int32_t reports = 0;
    // The unsafe name costs the caller the cached copy, not the media: the bytes are still
    // reported. Only non-null results are counted.
    run(CacheManager::instance().downloadVideo("file://" + path("source/clip.mp4"), folder, "../../../escaped.mp4",
                                               [&](auto bytes) { reports += bytes ? 1 : 0; }));
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(exists(path("escaped.mp4")));
}

TEST_F(CacheFetches, PicturesAreStoredAsJpegOnlyForJpgAddresses) {
    engine::Texture picture(4, 4);
    picture.fill(engine::Color{1, 0, 0, 1});
    // Both sources hold PNG data, so a JPEG in the cache can only result from re-encoding chosen
    // by the .jpg address. Neither the content nor the cached name decides: a.png ends up holding
    // a JPEG.
    write(path("source/pic.jpg"), picture.encodeToPNG());
    write(path("source/pic.png"), picture.encodeToPNG());
    const std::string pindlets = DataDefsManager::instance().cacheDefs.wordPindletsCache;
    auto& cache = CacheManager::instance();
    int32_t pictures = 0;
    // The conditional applies to the whole && expression, so a null picture adds 0.
    auto count = [&](std::shared_ptr<engine::Texture> got) { pictures += got && got->width() == 4 ? 1 : 0; };
    run(cache.downloadImage("file://" + path("source/pic.jpg"), pindlets, "a.png", count));
    run(cache.downloadImage("file://" + path("source/pic.png"), pindlets, "b.png", count));
    EXPECT_EQ(pictures, 2);
    // FF D8 opens a JPEG file, and 89 followed by "PNG" opens a PNG file.
    EXPECT_TRUE(read(dataFolder + pindlets + "a.png").starts_with("\xFF\xD8"));
    EXPECT_TRUE(read(dataFolder + pindlets + "b.png").starts_with("\x89PNG"));

    // No step is run here: a cached picture is handed over before the call returns. The b.png
    // stored above is found by the address's last segment, though it was fetched from elsewhere.
    cache.getPhotoOrImageFromCache("https://cdn.example/x/b.png", pindlets, count);
    EXPECT_EQ(pictures, 3);
    // A refreshed address is another file: the old copy is not handed out for it.
    cache.getPhotoOrImageFromCache("https://cdn.example/x/b.png?v=1", pindlets, count);
    // count ignores null, so this holds whether a miss calls back with null or not at all.
    EXPECT_EQ(pictures, 3);
}

TEST_F(CacheFetches, AudioIsDecodedCachedAndAnUndecodableFileReportsNothing) {
    // A 16-bit mono WAV of two samples.
    const std::string wav("RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x80\x3e\0\0\0\x7d\0\0\x02\0\x10\0data\x04\0\0\0\0\x40\0\xc0", 48);
    write(path("source/word.wav"), wav);
    write(path("source/noise.ogg"), "not audio");
    auto& cache = CacheManager::instance();
    std::shared_ptr<engine::AudioClip> clip;
    run(cache.downloadAudio("file://" + path("source/word.wav"), folder, "word.wav", [&](auto c) { clip = c; }));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency(), 16000);
    EXPECT_EQ(clip->samples(), 2);
    // Audio is cached as the bytes that were fetched, not encoded again from the decoded clip.
    EXPECT_EQ(read(dataFolder + folder + "word.wav"), wav);

    // bad is null from the start, so only this counter shows that the callback really ran.
    int32_t reports = 0;
    std::shared_ptr<engine::AudioClip> bad;
    run(cache.downloadAudio("file://" + path("source/noise.ogg"), folder, "noise.ogg", [&](auto c) {
        ++reports;
        bad = c;
    }));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(bad, nullptr);
    // Data that cannot be decoded must not be stored, or later requests would find it in the
    // cache.
    EXPECT_FALSE(exists(dataFolder + folder + "noise.ogg"));
}
